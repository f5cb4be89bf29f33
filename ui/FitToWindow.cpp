// SPDX-License-Identifier: GPL-3.0-or-later
// "Fit to Window": the scale that fills a window of any size, and which fixed sizes fit a screen.
#include "ui/FitToWindow.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/Twips.h"

namespace ui {

WindowScale FitScale(QSize area) {
  const double across = area.width() / (static_cast<double>(LayoutWidthTwips) / twips::PerPixel);
  const double down = area.height() / (static_cast<double>(LayoutHeightTwips) / twips::PerPixel);
  const double factor = std::max(SmallestFitFactor, std::min(across, down));
  // The origin from the extent the factor really gives, rounded down as the layout is.
  const QSize used = WindowScale::Fitted(factor, {}).Extent(LayoutWidthTwips, LayoutHeightTwips);
  const QPoint origin(std::max(0, (area.width() - used.width()) / 2),
                      std::max(0, (area.height() - used.height()) / 2));
  return WindowScale::Fitted(factor, origin);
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
