// SPDX-License-Identifier: GPL-3.0-or-later
// A label a screen reader reads as what it is (its accessible name) and what it says.
#include "ui/ReadableLabel.h"

#include <QFontMetrics>
#include <algorithm>

namespace ui {

// Works out where each character of the label is drawn from the text, font, margins and alignment
// of the moment; nothing is kept between calls, so the boxes follow any change to the label.
ReadableLabel::ReadableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QRect ReadableLabel::CharacterRect(int offset) const {
  const QString shown = text();
  if (offset < 0 || offset >= shown.size()) return {};
  const QStringList lines = shown.split(QLatin1Char('\n'));
  const QFontMetrics metrics = fontMetrics();
  const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const int lineHeight = metrics.lineSpacing();
  const auto block = static_cast<int>(lines.size()) * lineHeight;
  const Qt::Alignment align = alignment();
  int top = room.top();
  if (align & Qt::AlignBottom) {
    // QRect::bottom() is the last row inside the rectangle, so one is added to reach its edge.
    top = room.bottom() + 1 - block;
  } else if (!(align & Qt::AlignTop)) {
    top = room.top() + (room.height() - block) / 2;
  }
  int start = 0;
  for (int index = 0; index < lines.size(); ++index) {
    const QString& line = lines[index];
    const auto end = start + static_cast<int>(line.size());
    // The bound is inclusive, so a break belongs to the line it ends: in "ab\ncd" offset 2 is the
    // break, and offset 3 starts the next line.
    if (offset <= end) {
      const int width = std::min(metrics.horizontalAdvance(line), room.width());
      int left = room.left();
      if (align & Qt::AlignHCenter) {
        left = room.left() + (room.width() - width) / 2;
      } else if (align & Qt::AlignRight) {
        left = room.right() + 1 - width;
      }
      // Measured as part of the line, as it is drawn, kerning and all.
      const int column = offset - start;
      // Capped at the line's clipped width, so characters past the room get empty boxes at its
      // edge.
      const int x = left + std::min(metrics.horizontalAdvance(line.left(column)), width);
      const int next = left + std::min(metrics.horizontalAdvance(line.left(column + 1)), width);
      return {x, top + index * lineHeight, column < line.size() ? next - x : 0, lineHeight};
    }
    start = end + 1;
  }
  return {};
}

}  // namespace ui
