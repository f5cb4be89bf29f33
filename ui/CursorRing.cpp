// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor's outline: a yellow ring between black rims that leaves every disc whole.
#include "ui/CursorRing.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ui {

namespace {

// A frame `width` pixels thick just inside `outer`.
void FillFrame(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
  painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
  painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
}

}  // namespace

double CursorClearance(double radius) {
  return radius + 1.25;
}

QRect CursorRingOutline(const QRect& square, int width, double discRadius) {
  // The room the corners leave beyond the disc, along the diagonal; a pixel more than the
  // bands need, so that the yellow shows whole.
  const double halfDiagonal = std::min(square.width(), square.height()) / std::sqrt(2.0);
  if (halfDiagonal - CursorClearance(discRadius) >= 3 * width + 1) return square;
  return square.adjusted(-2 * width, -2 * width, 2 * width, 2 * width);
}

void PaintCursorRing(QPainter& painter, const QRect& outline, int width,
                     const std::vector<DiscCircle>& discs, const QColor& ring, const QColor& rim) {
  painter.save();
  // Whole pixels only, so that the cut round a disc is as sharp as the ring's own edges.
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (!discs.empty()) {
    QPainterPath free;
    free.addRect(QRectF(outline));
    for (const DiscCircle& disc : discs) {
      const double clear = CursorClearance(disc.radius);
      QPainterPath hole;
      hole.addEllipse(disc.centre, clear, clear);
      free = free.subtracted(hole);
    }
    painter.setClipPath(free, Qt::IntersectClip);
  }
  FillFrame(painter, outline, width, rim);
  FillFrame(painter, outline.adjusted(width, width, -width, -width), width, ring);
  FillFrame(painter, outline.adjusted(2 * width, 2 * width, -2 * width, -2 * width), width, rim);
  painter.restore();
}

}  // namespace ui
