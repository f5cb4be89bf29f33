// SPDX-License-Identifier: GPL-3.0-or-later
// "Fit to Window": the scale that fills a window of any size, and which fixed sizes fit a screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include "ui/WindowScale.h"

class QScreen;
class QWidget;

namespace ui {

// The client area's layout, in twips: everything the window shows below its menu bar.
inline constexpr int LayoutWidthTwips = 3750;
inline constexpr int LayoutHeightTwips = 5520;
// A fitted window is never smaller than the layout at this factor, where the smallest text
// is still legible.
inline constexpr double SmallestFitFactor = 0.75;

// The scale that shows the whole layout as large as `area` allows, its shape kept (so every
// square stays square and every text keeps its proportions) and centred across the spare
// width or height. Never below SmallestFitFactor.
WindowScale FitScale(QSize area);

// Whether a window fixed at `size`, with a menu bar `menuBarHeight` pixels high above the
// layout and a window-system frame of `frame` around both, lies wholly inside `available`.
bool SizeFits(WindowSize size, int menuBarHeight, const QMargins& frame, const QRect& available);

// The same on `screen`'s free area (its size in the desktop's own pixels, so at the present
// desktop scale); false without a screen.
bool SizeFitsScreen(WindowSize size, const QScreen* screen, int menuBarHeight,
                    const QMargins& frame);

// What the window system's frame adds on each side of `window`, caption included; none
// before the window has been framed.
QMargins FrameMarginsOf(const QWidget& window);

}  // namespace ui
