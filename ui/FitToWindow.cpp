// SPDX-License-Identifier: GPL-3.0-or-later
// "Fit to Window": the scale that fills a window of any size, and which fixed sizes fit a screen.
#include "ui/FitToWindow.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/Twips.h"

namespace ui {

namespace {

// The factor at which a layout of `width` x `height` twips just fills `area` along one side.
double FillingFactor(QSize area, int width, int height) {
  const double across = area.width() / (static_cast<double>(width) / twips::PerPixel);
  const double down = area.height() / (static_cast<double>(height) / twips::PerPixel);
  return std::min(across, down);
}

// The layout of `width` x `height` twips at `factor`, centred in `area`.
WindowScale Centred(QSize area, double factor, int width, int height) {
  // The origin from the extent the factor really gives, rounded down as the layout is.
  const QSize used = WindowScale::Fitted(factor, {}).Extent(width, height);
  const QPoint origin(std::max(0, (area.width() - used.width()) / 2),
                      std::max(0, (area.height() - used.height()) / 2));
  return WindowScale::Fitted(factor, origin);
}

}  // namespace

QPoint PanelShiftTwips(PanelPlace place) {
  // Below the board the panel's corner is at (45, 3660); beside it, at (45 + 3660 + 45, 30).
  return place == PanelPlace::Beside ? QPoint(3705, -3630) : QPoint();
}

WindowScale FitScale(QSize area) {
  const double factor =
      std::max(SmallestFitFactor, FillingFactor(area, LayoutWidthTwips, LayoutHeightTwips));
  return Centred(area, factor, LayoutWidthTwips, LayoutHeightTwips);
}

FittedLayout FitLayout(QSize area) {
  const double below = FillingFactor(area, LayoutWidthTwips, LayoutHeightTwips);
  const double beside = FillingFactor(area, WideLayoutWidthTwips, WideLayoutHeightTwips);
  // The board has the same share of both layouts, so the larger factor is the larger board.
  if (beside > below && beside >= SmallestFitFactor) {
    return {Centred(area, beside, WideLayoutWidthTwips, WideLayoutHeightTwips), PanelPlace::Beside};
  }
  return {FitScale(area), PanelPlace::Below};
}

bool SizeFits(WindowSize size, int menuBarHeight, const QMargins& frame, const QRect& available) {
  const QSize client = WindowScale(size).Extent(LayoutWidthTwips, LayoutHeightTwips);
  const QSize outer(client.width() + frame.left() + frame.right(),
                    client.height() + menuBarHeight + frame.top() + frame.bottom());
  return outer.width() <= available.width() && outer.height() <= available.height();
}

bool SizeFitsScreen(WindowSize size, const QScreen* screen, int menuBarHeight,
                    const QMargins& frame) {
  return screen != nullptr && SizeFits(size, menuBarHeight, frame, screen->availableGeometry());
}

QMargins FrameMarginsOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace ui
