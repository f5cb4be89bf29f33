// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes and the conversion of its twips layout to pixels at each of them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Normal is the window as it was laid out; Large and Largest are 1.5 and 2 times as big.
enum class WindowSize { Normal, Large, Largest };

// Turns the layout's twips, font points and one-pixel lines into pixels at one window size,
// or, fitted, at any factor with the layout's corner at an origin of its own (so that a
// window of another shape shows it centred). At Normal every figure is exactly what
// twips::Pixels and the fonts' own sizes give, so the window at Normal is the window as it
// always was. Positions and sizes are rounded down separately, as twips::Rect does.
class WindowScale {
 public:
  constexpr WindowScale() = default;
  constexpr explicit WindowScale(WindowSize size) : size_(size), steps_(StepsOf(size)) {}
  // The layout at `factor` (at least 1/1024), its top-left corner at `origin`; Which() is
  // then the largest of the three sizes not larger than it (Normal below 1).
  static WindowScale Fitted(double factor, QPoint origin);

  constexpr WindowSize Which() const { return size_; }
  constexpr bool IsFitted() const { return fitted_; }
  // 1, 1.5 or 2 for the three sizes; a multiple of 1/1024 when fitted.
  constexpr double Factor() const { return steps_ / static_cast<double>(StepsPerUnit); }
  QPoint Origin() const { return origin_; }

  int Pixels(int twips) const;
  // Points and rectangles are placed from the origin; extents are only scaled.
  QPoint Point(int left, int top) const;
  QSize Extent(int width, int height) const;
  QRect Rect(int left, int top, int width, int height) const;
  // The pixel size of a font of `points` at 96 dots per inch, scaled.
  int FontPixels(double points) const;
  // The width of a line drawn one pixel wide at Normal: the whole part of the factor, at
  // least 1 (1, 1 and 2 for the three sizes), so that lines stay crisp.
  int LineWidth() const;

  friend constexpr bool operator==(const WindowScale&, const WindowScale&) = default;

 private:
  // The factor in 1024ths keeps the arithmetic in whole numbers: 1024, 1536 or 2048 for the
  // three sizes, so that their figures are exactly those of halves.
  static constexpr int StepsPerUnit = 1024;
  static constexpr int StepsOf(WindowSize size) {
    return size == WindowSize::Normal ? 1024 : size == WindowSize::Large ? 1536 : 2048;
  }

  WindowSize size_ = WindowSize::Normal;
  int steps_ = StepsPerUnit;
  bool fitted_ = false;
  QPoint origin_;
};

}  // namespace ui
