// SPDX-License-Identifier: GPL-3.0-or-later
// What each board look paints: its surface, its grid, its discs and the colours of its marks.
#pragma once

#include <QColor>

#include "ui/BoardLook.h"
#include "ui/CursorRing.h"

class QPainter;

namespace ui {

// The stone look's marks, the colours the game has always drawn them in: one red for the
// last move, seen on a black disc and on a white one, and a green ring for the hint.
inline const QColor StoneLastMoveColour{220, 0, 0};
inline const QColor StoneHintColour{0, 230, 0};

// How a look draws a disc.
enum class DiscFinish : uint8_t {
  Flat,      // one colour, edge to edge
  Shaded,    // a chip lit from the upper left: a highlight, a darker rim, a soft shadow
  Outlined,  // one colour inside a ring of the other, so either disc stands off any board
};

// Everything a look decides. The board view, the marks and the cursor read their colours
// here and nowhere else, so a look is one row of BoardStyleOf.
struct BoardStyle {
  bool stoneTexture = false;  // the stone picture over `surface`
  QColor surface;
  QColor gridLine;
  // The grid lines' width in logical line widths (WindowScale::LineWidth).
  int gridWeight = 1;
  DiscFinish finish = DiscFinish::Flat;
  QColor blackDisc;
  QColor whiteDisc;
  // The legal-move dot: the mover's own disc colour (ringed with the other), or one colour.
  bool legalDotsInMoversColour = true;
  QColor legalDot;
  QColor legalDotRim;
  QColor lastMove;
  QColor lastMoveRim;
  QColor hint;
  QColor cursor;
  QColor cursorRim;
};

const BoardStyle& BoardStyleOf(BoardLook look);

// Paints a disc of `colour` (engine::BlackMark or WhiteMark) in `style`'s finish. Nothing
// lies beyond the circle but the shaded chip's shadow, which stays inside its square.
void PaintDisc(QPainter& painter, const DiscCircle& circle, char colour, const BoardStyle& style);

// The width of the ring an outlined disc has, for a disc of `radius` pixels.
double DiscOutlineWidth(double radius);

}  // namespace ui
