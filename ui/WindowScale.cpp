// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes and the conversion of its twips layout to pixels at each of them.
#include "ui/WindowScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/Twips.h"

namespace ui {

WindowScale WindowScale::Fitted(double factor, QPoint origin) {
  WindowScale scale;
  scale.steps_ = std::max(1, static_cast<int>(std::floor(factor * StepsPerUnit)));
  scale.fitted_ = true;
  scale.origin_ = origin;
  for (WindowSize size : {WindowSize::Large, WindowSize::Largest}) {
    if (scale.steps_ >= StepsOf(size)) scale.size_ = size;
  }
  return scale;
}

int WindowScale::Pixels(int twips) const {
  // Whole-number arithmetic, so that Normal gives twips::Pixels to the pixel.
  return static_cast<int>(static_cast<int64_t>(twips) * steps_ /
                          (static_cast<int64_t>(StepsPerUnit) * twips::PerPixel));
}

QPoint WindowScale::Point(int left, int top) const {
  return origin_ + QPoint(Pixels(left), Pixels(top));
}

QSize WindowScale::Extent(int width, int height) const {
  return {Pixels(width), Pixels(height)};
}

QRect WindowScale::Rect(int left, int top, int width, int height) const {
  return {Point(left, top), Extent(width, height)};
}

int WindowScale::FontPixels(double points) const {
  return static_cast<int>(std::lround(points * 96.0 / 72.0 * Factor()));
}

int WindowScale::LineWidth() const {
  return std::max(1, steps_ / StepsPerUnit);
}

}  // namespace ui
