// SPDX-License-Identifier: GPL-3.0-or-later
// The review's mark on the board: the square that was best for the turn just shown.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace ui {

class ReviewMarks {
 public:
  // A dashed blue ring, unlike the hint's green one and the last move's red dot.
  static inline const QColor BestMoveColour{0, 90, 255};

  // Rings the square whose rectangle in pixels is `square`.
  static void PaintBestMove(QPainter& painter, const QRectF& square);
};

}  // namespace ui
