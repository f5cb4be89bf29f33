// SPDX-License-Identifier: GPL-3.0-or-later
// What each board look paints: its surface, its grid, its discs and the colours of its marks.
#include "ui/BoardStyle.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

#include "rules/Squares.h"

namespace ui {

namespace {

// The Okabe–Ito colours, told apart with each of the common colour-vision deficiencies.
const QColor OkabeItoOrange(230, 159, 0);
const QColor OkabeItoSkyBlue(86, 180, 233);
const QColor OkabeItoYellow(240, 228, 66);
const QColor OkabeItoReddishPurple(204, 121, 167);

BoardStyle StoneStyle() {
  BoardStyle s;
  s.stoneTexture = true;
  s.surface = QColor(128, 128, 128);
  s.gridLine = Qt::black;
  s.blackDisc = Qt::black;
  s.whiteDisc = Qt::white;
  s.lastMove = StoneLastMoveColour;
  s.lastMoveRim = s.lastMove;
  s.hint = StoneHintColour;
  s.cursor = CursorRingYellow;
  s.cursorRim = Qt::black;
  return s;
}

BoardStyle ClassicGreenStyle() {
  BoardStyle s;
  s.surface = QColor(0, 112, 60);
  s.gridLine = QColor(0, 40, 20);
  s.finish = DiscFinish::Shaded;
  s.blackDisc = QColor(18, 18, 18);
  s.whiteDisc = QColor(240, 240, 236);
  s.lastMove = QColor(220, 0, 0);
  s.lastMoveRim = s.lastMove;
  // Green on felt would vanish; the hint rings in a light blue instead.
  s.hint = QColor(80, 200, 255);
  s.cursor = QColor(255, 255, 0);
  s.cursorRim = Qt::black;
  return s;
}

// Near-black and near-white discs on a dark blue board; a light grid three lines thick.
// Each of them keeps well over 7:1 against the board (tests/ui/BoardLookTest.cpp measures).
BoardStyle HighContrastStyle() {
  BoardStyle s;
  s.surface = QColor(16, 32, 64);
  s.gridLine = QColor(220, 220, 220);
  s.gridWeight = 3;
  s.finish = DiscFinish::Outlined;
  s.blackDisc = QColor(8, 8, 8);
  s.whiteDisc = QColor(250, 250, 250);
  s.legalDotsInMoversColour = false;
  s.legalDot = OkabeItoSkyBlue;
  s.legalDotRim = Qt::black;
  // Orange shows on the black disc, its black rim on the white one.
  s.lastMove = OkabeItoOrange;
  s.lastMoveRim = Qt::black;
  s.hint = OkabeItoReddishPurple;
  s.cursor = OkabeItoYellow;
  s.cursorRim = Qt::black;
  return s;
}

void PaintShadedChip(QPainter& painter, const DiscCircle& circle, bool black) {
  const QPointF c = circle.centre;
  const double r = circle.radius;
  painter.save();
  painter.setPen(Qt::NoPen);
  // The soft shadow: below and to the right, fading out before the square's edge (the disc
  // is 0.9 of the square across, so 1.11 of its radius is the square's half).
  const QPointF shadowCentre = c + QPointF(r * 0.05, r * 0.07);
  const double shadowRadius = r * 1.03;
  QRadialGradient shadow(shadowCentre, shadowRadius);
  shadow.setColorAt(0.0, QColor(0, 0, 0, 110));
  shadow.setColorAt(0.85, QColor(0, 0, 0, 70));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.setBrush(shadow);
  painter.drawEllipse(shadowCentre, shadowRadius, shadowRadius);
  // The body, lit from the upper left; the middle keeps the disc's own shade, so the
  // colour is read where it always is.
  QRadialGradient body(c, r, c - QPointF(r * 0.45, r * 0.45));
  if (black) {
    body.setColorAt(0.0, QColor(96, 96, 96));
    body.setColorAt(0.45, QColor(24, 24, 24));
    body.setColorAt(1.0, QColor(4, 4, 4));
  } else {
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(0.6, QColor(240, 240, 236));
    body.setColorAt(1.0, QColor(168, 168, 160));
  }
  painter.setBrush(body);
  painter.drawEllipse(c, r, r);
  // The highlight: a small bright spot towards the light.
  const QPointF spot = c - QPointF(r * 0.38, r * 0.38);
  QRadialGradient glint(spot, r * 0.32);
  glint.setColorAt(0.0, QColor(255, 255, 255, black ? 150 : 230));
  glint.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setBrush(glint);
  painter.drawEllipse(spot, r * 0.32, r * 0.32);
  painter.restore();
}

void PaintOutlinedDisc(QPainter& painter, const DiscCircle& circle, const QColor& fill,
                       const QColor& ring) {
  // The ring lies inside the circle, so the disc covers exactly what a flat one does.
  const double width = DiscOutlineWidth(circle.radius);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(ring);
  painter.drawEllipse(circle.centre, circle.radius, circle.radius);
  const double inner = std::max(0.0, circle.radius - width);
  painter.setBrush(fill);
  painter.drawEllipse(circle.centre, inner, inner);
  painter.restore();
}

}  // namespace

const BoardStyle& BoardStyleOf(BoardLook look) {
  static const BoardStyle stone = StoneStyle();
  static const BoardStyle green = ClassicGreenStyle();
  static const BoardStyle contrast = HighContrastStyle();
  switch (look) {
    case BoardLook::ClassicGreen:
      return green;
    case BoardLook::HighContrast:
      return contrast;
    case BoardLook::Stone:
      break;
  }
  return stone;
}

double DiscOutlineWidth(double radius) {
  // Three pixels at least, so its middle is never a blend; never so wide that the dark disc
  // inside would be lost on the smallest squares.
  return std::min(std::max(3.0, radius * 0.22), radius * 0.45);
}

void PaintDisc(QPainter& painter, const DiscCircle& circle, char colour, const BoardStyle& style) {
  const bool black = colour == engine::BlackMark;
  if (!black && colour != engine::WhiteMark) return;
  const QColor fill = black ? style.blackDisc : style.whiteDisc;
  switch (style.finish) {
    case DiscFinish::Shaded:
      PaintShadedChip(painter, circle, black);
      return;
    case DiscFinish::Outlined:
      // The black disc is ringed in white, the white one in black.
      PaintOutlinedDisc(painter, circle, fill, black ? style.whiteDisc : style.blackDisc);
      return;
    case DiscFinish::Flat:
      break;
  }
  painter.setPen(QPen(fill, 1.0));
  painter.setBrush(fill);
  painter.drawEllipse(circle.centre, circle.radius, circle.radius);
}

}  // namespace ui
