// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor's outline: a yellow ring between black rims that leaves every disc whole.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <vector>

class QPainter;

namespace ui {

// A disc as drawn: its centre and radius in the painter's pixels.
struct DiscCircle {
  QPointF centre;
  double radius = 0;
};

// The ring's yellow; its rims are black.
inline const QColor CursorRingYellow{255, 255, 0};

// The radius inside which a cursor ring paints nothing, for a disc of `radius`: the disc's
// one-pixel pen reaches half a pixel beyond it, and its antialiasing touches every pixel
// whose centre lies within another 0.71 of that.
double CursorClearance(double radius);

// Where the ring's three bands go around `square` (the pixels between the grid lines around
// the cursor's square), each `width` pixels thick. Where a disc of `discRadius` leaves room
// for all three in the square's corners, just inside the square: black outermost, then
// yellow, then black. On boards of small squares, where it does not, the yellow lies on the
// grid lines themselves with a black rim either side, so that some of it still shows between
// the discs. The rectangle returned is the outer edge of the outer black band.
QRect CursorRingOutline(const QRect& square, int width, double discRadius);

// Paints the three bands inside `outline`, each `width` pixels thick, except within the
// clearance of any of `discs`: the ring runs round every disc and never covers a pixel of
// one. The painter's state is restored afterwards.
// `ring` and `rim` are the middle band's colour and the outer ones'.
void PaintCursorRing(QPainter& painter, const QRect& outline, int width,
                     const std::vector<DiscCircle>& discs, const QColor& ring = CursorRingYellow,
                     const QColor& rim = Qt::black);

}  // namespace ui
