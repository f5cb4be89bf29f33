// SPDX-License-Identifier: GPL-3.0-or-later
// The window's three sizes and the conversion of its twips layout to pixels at each of them.
#include "ui/WindowScale.h"

#include <cmath>

#include "ui/Twips.h"

namespace ui {

int WindowScale::Pixels(int twips) const {
  // Whole-number arithmetic, so that Normal gives twips::Pixels to the pixel.
  return twips * Halves() / (2 * twips::PerPixel);
}

QPoint WindowScale::Point(int left, int top) const {
  return {Pixels(left), Pixels(top)};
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

}  // namespace ui
