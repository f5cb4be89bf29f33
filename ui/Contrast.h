// SPDX-License-Identifier: GPL-3.0-or-later
// How far apart two colours read on a screen, and a text colour that reads on a background.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace ui {

// The relative luminance of a screen colour, 0 for black to 1 for white.
inline double Luminance(const QColor& c) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The contrast ratio of two colours, 1:1 for the same to 21:1 for black and white.
inline double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What ordinary text needs to be read easily.
inline constexpr double ReadableContrast = 4.5;

// `wanted` where it reads on `background`, else the first of `fallbacks` that does, else the
// last of them: a colour fixed for a light desktop gives way on a dark one.
inline QColor ReadableOn(const QColor& wanted, const QColor& background,
                         std::initializer_list<QColor> fallbacks) {
  if (ContrastRatio(wanted, background) >= ReadableContrast) return wanted;
  for (const QColor& other : fallbacks) {
    if (ContrastRatio(other, background) >= ReadableContrast) return other;
  }
  return fallbacks.size() == 0 ? wanted : *(fallbacks.end() - 1);
}

}  // namespace ui
