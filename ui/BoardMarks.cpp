// SPDX-License-Identifier: GPL-3.0-or-later
// The play aids drawn over the discs: legal-move dots, the last-move marker and the hint.
#include "ui/BoardMarks.h"

#include <algorithm>

#include "match/Match.h"
#include "presenter/Presenter.h"
#include "rules/BoardUnits.h"

namespace ui {

namespace {

// A square's centre and width in pixels.
struct SquarePixels {
  QPointF centre;
  double width = 0;
};

SquarePixels PixelsOf(const BoardPixels& view, const engine::Match& match, engine::Square square) {
  const float size = engine::CellSize(match.BoardSize());
  const QRectF units((square.col - 1) * size, (square.row - 1) * size, size, size);
  return {view.ToPixels(engine::SquareCentre(square.row, square.col, match.BoardSize())),
          view.ToPixels(units).width()};
}

// A filled circle of `fraction` of the square's width, never under five pixels across, so
// that it stays a dot on the smallest squares.
void Dot(QPainter& painter, const SquarePixels& square, double fraction, const QColor& fill,
         const QColor& rim) {
  const double radius = std::max(2.5, square.width * fraction * 0.5);
  painter.setPen(QPen(rim, 1.0));
  painter.setBrush(fill);
  painter.drawEllipse(square.centre, radius, radius);
}

}  // namespace

void BoardMarks::Paint(QPainter& painter, const BoardPixels& view, const BoardStyle& style,
                       const engine::Match& match, const engine::Presenter& presenter,
                       std::optional<engine::Square> hint) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  const std::vector<engine::Square> legal = presenter.LegalMoveMarks();
  if (!legal.empty()) {
    // The dots take the colour of the person who may play there, ringed with the other.
    // A look may give them one colour of their own instead.
    const bool black = match.Now().Mover() == engine::BlackMark;
    QColor fill = black ? Qt::black : Qt::white;
    QColor rim = black ? Qt::white : Qt::black;
    if (!style.legalDotsInMoversColour) {
      fill = style.legalDot;
      rim = style.legalDotRim;
    }
    for (const engine::Square& square : legal) {
      Dot(painter, PixelsOf(view, match, square), 0.3, fill, rim);
    }
  }
  const engine::Square last = presenter.LastMoveMark();
  if (last.row != 0)
    Dot(painter, PixelsOf(view, match, last), 0.25, style.lastMove, style.lastMoveRim);
  if (hint) {
    const SquarePixels square = PixelsOf(view, match, *hint);
    const double radius = square.width * 0.42;
    painter.setPen(QPen(style.hint, std::max(2.0, square.width * 0.08)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square.centre, radius, radius);
  }
}

}  // namespace ui
