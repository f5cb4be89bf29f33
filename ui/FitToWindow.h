// SPDX-License-Identifier: GPL-3.0-or-later
// "Fit to Window": the scale that fills a window of any size, and which fixed sizes fit a screen.
#pragma once

#include <QMargins>
#include <QPoint>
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

// Where the black panel (the scores, the status panel and the feedback strip) stands: below
// the board, as in the fixed window, or on its right, level with its top, in a fitted window
// wide enough that the board is larger so.
enum class PanelPlace { Below, Beside };
// The layout with the panel beside the board, in twips: the board's margins kept, and the
// panel as far right of the board as the board is from the window's left edge.
inline constexpr int WideLayoutWidthTwips = 7455;
inline constexpr int WideLayoutHeightTwips = 3660;
// How far every control of the panel moves, in twips, from its place below the board.
QPoint PanelShiftTwips(PanelPlace place);

// A fitted layout: its scale and origin, and where its panel stands.
struct FittedLayout {
  WindowScale scale;
  PanelPlace panel = PanelPlace::Below;
};

// The layout that shows the board as large as `area` allows: the panel below the board or
// beside it, whichever gives the larger board, the whole kept in shape (so every square stays
// square and every text keeps its proportions) and centred across the spare width or height.
// Never below SmallestFitFactor; below it, the panel stays below the board.
FittedLayout FitLayout(QSize area);

// The scale that shows the layout with the panel below the board as large as `area` allows,
// centred in it; FitLayout's when it keeps the panel below.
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
