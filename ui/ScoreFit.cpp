// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a score into the room its label has on the panel, shrinking its font only if it must.
#include "ui/ScoreFit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Where the label's text is drawn from: the left of its contents, the line centred down them
// (at their top for a label sized to its text), on the baseline.
QPoint TextOrigin(const QLabel& label, const QFontMetrics& metrics) {
  const QRect contents = label.contentsRect();
  return label.pos() +
         QPoint(contents.left(),
                contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent());
}

// The pixel rows and columns that glyphs bounded by `box` (in fractions of a pixel, from the
// text's origin) cover, wholly or in part.
QRect PixelsCovered(const QRectF& box) {
  const QPoint first(static_cast<int>(std::floor(box.left())),
                     static_cast<int>(std::floor(box.top())));
  const QPoint last(static_cast<int>(std::ceil(box.right())) - 1,
                    static_cast<int>(std::ceil(box.bottom())) - 1);
  return {first, last};
}

}  // namespace

QRect TextInk(const QLabel& label) {
  return PixelsCovered(QFontMetricsF(label.font()).tightBoundingRect(label.text()))
      .translated(TextOrigin(label, QFontMetrics(label.font())));
}

ScoreRoom RoomBetween(QPoint topLeft, std::initializer_list<QRect> before, int taken,
                      int insideTop) {
  int textLeft = topLeft.x();
  for (const QRect& caption : before)
    textLeft = std::max(textLeft, caption.right() + 1 + CaptionGap);
  return {topLeft, taken - 1 - CaptionGap, textLeft, insideTop + CaptionGap};
}

void ShowScoreInRoom(QLabel& label, const QString& text, const QFont& base, const ScoreRoom& room) {
  const int width = room.right - room.topLeft.x() + 1;
  QFont font = base;
  label.setText(text);
  // The text starts where its first digit's ink, past that digit's own bearing, stands at
  // textLeft.
  const auto setFont = [&] {
    label.setFont(font);
    const int bearing =
        std::max(0, PixelsCovered(QFontMetricsF(font).tightBoundingRect(text)).left());
    label.setContentsMargins(std::max(0, room.textLeft - bearing - room.topLeft.x()), 0, 0, 0);
  };
  setFont();
  // A label's size hint follows its font and margins, so the loop measures exactly what
  // will be shown.
  while (label.sizeHint().width() > width && font.pixelSize() > 1) {
    font.setPixelSize(font.pixelSize() - 1);
    setFont();
  }
  const QFontMetrics metrics(font);
  int drop = QFontMetrics(base).ascent() - metrics.ascent();
  // The digits' top, for the label at its corner moved down by `drop`.
  const int inkTop = room.topLeft.y() + drop + metrics.ascent() +
                     PixelsCovered(QFontMetricsF(font).tightBoundingRect(text)).top();
  if (inkTop < room.inkTop) drop += room.inkTop - inkTop;
  label.move(room.topLeft + QPoint(0, drop));
  label.adjustSize();
}

}  // namespace ui
