// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes so that it lies wholly on the screen's free area.
#pragma once

#include <QPoint>
#include <QRect>

namespace ui {

// The top-left corner for a window whose outer frame is `frame` (its caption and borders
// included), moved as little as it must to lie inside `available` (the screen without its
// panels). A window wider or taller than `available` is put against its left or top edge,
// so that its caption and menus stay reachable.
QPoint PlaceOnScreen(const QRect& frame, const QRect& available);

}  // namespace ui
