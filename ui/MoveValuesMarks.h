// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's values drawn on the board's legal squares, and their tips.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <optional>

#include "rules/Squares.h"

namespace ui {

class SquareGeometry;
class MoveValuesCoach;

// Paints what the coach holds, in the board view's own geometry; keeps nothing.
class MoveValuesMarks {
 public:
  // The best move's box, the others', and the rim of a value solved to the end.
  static inline const QColor BestColour{0, 120, 0};
  static inline const QColor OtherColour{32, 32, 96};
  static inline const QColor ExactRimColour{255, 210, 0};
  // The smallest text drawn inside a square, in pixels. Squares too small for it get a
  // small box each, and the value in a box larger than its square only on the square the
  // mouse points at and on the keyboard's cursor, so every value can still be read.
  static constexpr int SmallestText = 11;

  // Every valued square gets a box with its value ("+4", "−12"), the best ones in
  // BestColour, exact ones ringed with ExactRimColour.
  static void Paint(QPainter& painter, const SquareGeometry& view, const MoveValuesCoach& coach,
                    std::optional<engine::Square> pointed, std::optional<engine::Square> cursor);

  // Whether the squares of `view` are large enough for the coach's values drawn inside them,
  // all in one size.
  static bool ValuesFitSquares(const SquareGeometry& view, const MoveValuesCoach& coach);

  // A square's value as a screen reader hears it after its contents, "value +4, best"; empty
  // for a square without one.
  static QString Spoken(const MoveValuesCoach& coach, int row, int col);
  // The tip of a square: "D3: +4 discs, searched 9 moves ahead, best"; empty without a value.
  static QString Tip(const MoveValuesCoach& coach, int row, int col);
};

}  // namespace ui
