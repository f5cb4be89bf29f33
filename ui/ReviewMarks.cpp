// SPDX-License-Identifier: GPL-3.0-or-later
// The review's best-move ring.
#include "ui/ReviewMarks.h"

#include <QPen>
#include <algorithm>

namespace ui {

// Draws a dashed, unfilled circle scaled to the square: at 50 pixels wide the radius is 19 and the
// pen 4, reaching 21 of the 25 to the edge.
void ReviewMarks::PaintBestMove(QPainter& painter, const QRectF& square) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(BestMoveColour, std::max(2.0, square.width() * 0.08));
  pen.setStyle(Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const double radius = square.width() * 0.38;
  painter.drawEllipse(square.center(), radius, radius);
  painter.restore();
}

}  // namespace ui
