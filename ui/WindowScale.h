// SPDX-License-Identifier: GPL-3.0-or-later
// The window's three sizes and the conversion of its twips layout to pixels at each of them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Normal is the window as it was laid out; Large and Largest are 1.5 and 2 times as big.
enum class WindowSize { Normal, Large, Largest };

// Turns the layout's twips, font points and one-pixel lines into pixels at one window size.
// At Normal every figure is exactly what twips::Pixels and the fonts' own sizes give, so the
// window at Normal is the window as it always was. Positions and sizes are rounded down
// separately, as twips::Rect does.
class WindowScale {
 public:
  constexpr WindowScale() = default;
  constexpr explicit WindowScale(WindowSize size) : size_(size) {}

  constexpr WindowSize Which() const { return size_; }
  // 1, 1.5 or 2.
  constexpr double Factor() const { return Halves() / 2.0; }

  int Pixels(int twips) const;
  QPoint Point(int left, int top) const;
  QSize Extent(int width, int height) const;
  QRect Rect(int left, int top, int width, int height) const;
  // The pixel size of a font of `points` at 96 dots per inch, scaled.
  int FontPixels(double points) const;
  // The width of a line drawn one pixel wide at Normal: 1, 1 and 2, so that lines stay crisp.
  int LineWidth() const { return size_ == WindowSize::Largest ? 2 : 1; }

  friend constexpr bool operator==(WindowScale, WindowScale) = default;

 private:
  // The factor in halves keeps the arithmetic in whole numbers: 2, 3 or 4.
  constexpr int Halves() const {
    return size_ == WindowSize::Normal ? 2 : size_ == WindowSize::Large ? 3 : 4;
  }

  WindowSize size_ = WindowSize::Normal;
};

}  // namespace ui
