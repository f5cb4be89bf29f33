// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a score into the room its label has on the panel, shrinking its font only if it must.
#include "ui/ScoreFit.h"

#include <QFontMetrics>
#include <QLabel>

namespace ui {

void ShowScoreInRoom(QLabel& label, const QString& text, const QFont& base, const ScoreRoom& room) {
  const int width = room.right - room.topLeft.x() + 1;
  QFont font = base;
  label.setText(text);
  label.setFont(font);
  // A label's size hint follows its font, so the loop measures exactly what will be shown.
  while (label.sizeHint().width() > width && font.pixelSize() > 1) {
    font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
  }
  const int drop = QFontMetrics(base).ascent() - QFontMetrics(font).ascent();
  label.move(room.topLeft + QPoint(0, drop));
  label.adjustSize();
}

}  // namespace ui
