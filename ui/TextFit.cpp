// SPDX-License-Identifier: GPL-3.0-or-later
// A text's font shrunk only as far as its room needs, where a language's words are longer.
#include "ui/TextFit.h"

#include <QFontInfo>

namespace ui {

QFont ShrunkToFit(const QFont& base, const std::function<bool(const QFont&)>& fits) {
  if (fits(base)) return base;
  QFont font = base;
  for (int pixels = QFontInfo(base).pixelSize() - 1; pixels >= MinimumPixelSize; --pixels) {
    font.setPixelSize(pixels);
    if (fits(font)) return font;
  }
  return font;
}

}  // namespace ui
