// SPDX-License-Identifier: GPL-3.0-or-later
// Where a side window goes beside the window it belongs to, on the screen's free area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace help {

// The gap left between the two windows' frames.
inline constexpr int BesideGap = 8;

// The top-left corner of the frame of a window `frame` large that belongs beside the window
// whose frame is `owner`, inside `available` (the screen without its panels): on the right
// of it where the screen has room for it there, else on its left, else wherever it covers
// the least of the owner (against the screen's edge on the side with more room), level with
// the owner's top as far as the screen allows. A window larger than the free area starts at
// its left or top edge.
QPoint PlaceBeside(const QRect& owner, QSize frame, const QRect& available);

}  // namespace help
