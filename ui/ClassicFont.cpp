// The window's fonts: the classic MS Sans Serif sizes, drawn with the nearest face at hand.
#include "ui/ClassicFont.h"

#include <cmath>

namespace ui {

QFont ClassicFont(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

}  // namespace ui
