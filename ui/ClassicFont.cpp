// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts: the classic MS Sans Serif sizes, drawn with the nearest face at hand.
#include "ui/ClassicFont.h"

namespace ui {

QFont ClassicFont(double points, bool bold, WindowScale scale) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(scale.FontPixels(points));
  font.setBold(bold);
  return font;
}

}  // namespace ui
