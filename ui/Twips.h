// SPDX-License-Identifier: GPL-3.0-or-later
// Converts the windows' design measures, kept in twips, to device-independent pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui::twips {

// The window was laid out at 96 dots per inch, where one pixel is 15 twips; Qt's own
// high-DPI scaling takes it from there on larger screens.
inline constexpr int PerPixel = 15;

constexpr int Pixels(int twips) {
  return twips / PerPixel;
}

inline QPoint Point(int left, int top) {
  return {Pixels(left), Pixels(top)};
}

inline QSize Size(int width, int height) {
  return {Pixels(width), Pixels(height)};
}

inline QRect Rect(int left, int top, int width, int height) {
  return {Point(left, top), Size(width, height)};
}

}  // namespace ui::twips
