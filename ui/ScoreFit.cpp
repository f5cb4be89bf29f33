// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a score into the room its label has on the panel, shrinking its font only if it must.
#include "ui/ScoreFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace ui {

ScoreRoom RoomBetween(QPoint topLeft, std::initializer_list<QRect> before, int taken) {
  int textLeft = topLeft.x();
  for (const QRect& caption : before) textLeft = std::max(textLeft, caption.right() + 2);
  return {topLeft, taken - 2, textLeft};
}

void ShowScoreInRoom(QLabel& label, const QString& text, const QFont& base, const ScoreRoom& room) {
  const int width = room.right - room.topLeft.x() + 1;
  label.setContentsMargins(std::max(0, room.textLeft - room.topLeft.x()), 0, 0, 0);
  QFont font = base;
  label.setText(text);
  label.setFont(font);
  // A label's size hint follows its font and margins, so the loop measures exactly what
  // will be shown.
  while (label.sizeHint().width() > width && font.pixelSize() > 1) {
    font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
  }
  const int drop = QFontMetrics(base).ascent() - QFontMetrics(font).ascent();
  label.move(room.topLeft + QPoint(0, drop));
  label.adjustSize();
}

}  // namespace ui
