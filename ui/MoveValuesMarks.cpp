// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's values drawn on the board's legal squares, and their tips.
#include "ui/MoveValuesMarks.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "presenter/MoveValueTexts.h"
#include "ui/Accessibility.h"
#include "ui/MoveValuesCoach.h"
#include "ui/SquareGeometry.h"

namespace ui {

namespace {

QFont ValueFont(int pixels) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(std::max(1, pixels));
  font.setBold(true);
  return font;
}

QString TextOf(const search::CoachValue& v) {
  return QString::fromStdString(engine::MoveValueText(v.discs));
}

// The largest text in which `text` fits `width` pixels and half of `height`.
int FittingPixels(const QString& text, int width, int height) {
  int pixels = std::max(1, height / 2);
  while (pixels > 1 && QFontMetrics(ValueFont(pixels)).horizontalAdvance(text) > width) --pixels;
  return pixels;
}

// One size for every value on the board: the largest in which each fits its square.
int BoardTextPixels(const SquareGeometry& view, const MoveValuesCoach& coach) {
  const QRect square = view.SquarePixels(1, 1);
  int pixels = std::max(1, square.height() / 2);
  // Clear of the box's edge, and of the frame of exact values.
  const int margin = coach.Values().exact ? 4 + 2 * std::max(2, (square.height() - 2) / 8) : 4;
  for (const search::CoachValue& v : coach.Values().moves)
    pixels = std::min(pixels, FittingPixels(TextOf(v), square.width() - margin, square.height()));
  return pixels;
}

void Box(QPainter& painter, const QRect& box, const search::CoachValue& v, int textPixels) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(v.best ? MoveValuesMarks::BestColour : MoveValuesMarks::OtherColour);
  const double corner = std::min(2.0, box.width() / 6.0);
  painter.drawRoundedRect(box, corner, corner);
  if (v.exact) {
    // A solid frame inside the box, a few pixels wide, that no blending can pale.
    const int rim = std::max(2, box.height() / 8);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(MoveValuesMarks::ExactRimColour);
    const QRect inner = box.adjusted(rim, rim, -rim, -rim);
    for (const QRect& side : {QRect(box.left(), box.top(), box.width(), rim),
                              QRect(box.left(), inner.bottom() + 1, box.width(), rim),
                              QRect(box.left(), inner.top(), rim, inner.height()),
                              QRect(inner.right() + 1, inner.top(), rim, inner.height())})
      painter.drawRect(side);
    painter.restore();
  }
  if (textPixels <= 0) return;
  painter.setPen(Qt::white);
  painter.setFont(ValueFont(textPixels));
  painter.drawText(box, Qt::AlignCenter, TextOf(v));
}

}  // namespace

bool MoveValuesMarks::ValuesFitSquares(const SquareGeometry& view, const MoveValuesCoach& coach) {
  return BoardTextPixels(view, coach) >= SmallestText;
}

void MoveValuesMarks::Paint(QPainter& painter, const SquareGeometry& view,
                            const MoveValuesCoach& coach, std::optional<engine::Square> pointed,
                            std::optional<engine::Square> cursor) {
  const search::CoachValues& values = coach.Values();
  if (values.moves.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const int textPixels = BoardTextPixels(view, coach);
  const bool inside = textPixels >= SmallestText;
  for (const search::CoachValue& v : values.moves) {
    const QRect square = view.SquarePixels(v.square.row, v.square.col);
    if (inside) {
      Box(painter, square.adjusted(1, 1, -1, -1), v, textPixels);
    } else {
      // A box in the middle of the square shows that it has a value, and whether the best.
      const int side = std::max(5, square.width() * 3 / 5);
      Box(painter, QRect(0, 0, side, side).translated(square.center() - QPoint(side / 2, side / 2)),
          v, 0);
    }
  }
  if (!inside) {
    // The pointed and cursor squares' values, large enough to read, kept on the board.
    const QFontMetrics metrics(ValueFont(SmallestText + 3));
    for (const std::optional<engine::Square>& at : {pointed, cursor}) {
      if (!at) continue;
      const std::optional<search::CoachValue> v = coach.ValueAt(at->row, at->col);
      if (!v) continue;
      const int width = std::max(metrics.horizontalAdvance(TextOf(*v)),
                                 metrics.horizontalAdvance(QStringLiteral("\u221288")));
      QRect box(0, 0, width + 8, metrics.height() + 4);
      box.moveCenter(view.SquarePixels(at->row, at->col).center());
      const QRect board = view.BoardArea();
      box.moveLeft(std::clamp(box.left(), board.left(), board.right() - box.width()));
      box.moveTop(std::clamp(box.top(), board.top(), board.bottom() - box.height()));
      Box(painter, box, *v, SmallestText + 3);
    }
  }
  painter.restore();
}

QString MoveValuesMarks::Spoken(const MoveValuesCoach& coach, int row, int col) {
  const std::optional<search::CoachValue> v = coach.ValueAt(row, col);
  if (!v) return {};
  return QString::fromStdString(engine::MoveValueSpoken(v->discs, v->best, v->exact));
}

QString MoveValuesMarks::Tip(const MoveValuesCoach& coach, int row, int col) {
  const std::optional<search::CoachValue> v = coach.ValueAt(row, col);
  if (!v) return {};
  return SquareName(row, col) + QStringLiteral(": ") +
         QString::fromStdString(
             engine::MoveValueTip(v->discs, v->best, v->exact, coach.Values().depth));
}

}  // namespace ui
