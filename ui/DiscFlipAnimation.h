// SPDX-License-Identifier: GPL-3.0-or-later
// What a move looks like while its discs flip: which squares, in what order, each one's look.
#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "rules/Board.h"

class QPainter;

namespace ui {

struct DiscCircle;

// One square's part in the animation of a move: from `from` to `to` (disc letters; `from`
// is EmptyMark for the disc placed), between `start` and `start + length` milliseconds.
struct DiscFlip {
  engine::Square square;
  char from = engine::EmptyMark;
  char to = engine::EmptyMark;
  int start = 0;
  int length = 0;
};

// How to draw one disc at one moment: `squash` is its width as a share of its height (a
// disc seen turning on its vertical axis), `colour` its face, which goes from the old
// colour to the new one through the greys.
struct DiscLook {
  double squash = 1.0;
  QColor colour;
};

// A value: built from the board before a move and the board after it, asked for the look of
// a square at a time since the start. The placed disc comes first, then the turned ones,
// the nearest to it first and, at the same distance, in the board's direction order (right,
// up-right, up, up-left, left, down-left, down, down-right); each starts a step after the
// one before and lasts two steps, so that the last ends at DurationMs.
class DiscFlipAnimation {
 public:
  static constexpr int DurationMs = 300;

  DiscFlipAnimation() = default;
  // The animation of the move that turned `before` into `after`: exactly one empty square
  // filled and some discs turned to its colour, nothing else changed. Anything else (an
  // undo, a new game, another size, a set-up position) gives an empty animation: it is drawn
  // at once.
  static DiscFlipAnimation FromBoards(const engine::Board& before, const engine::Board& after);

  bool Empty() const { return flips_.empty(); }
  const std::vector<DiscFlip>& Flips() const { return flips_; }
  const engine::Board& Before() const { return before_; }
  const engine::Board& After() const { return after_; }

  // The look of square `square` at `ms` since the start: std::nullopt for a square the move
  // leaves alone; otherwise the old disc before its flip (for the placed one, a disc of no
  // width: nothing), the new one after it, and a disc part-way between during it.
  std::optional<DiscLook> LookAt(engine::Square square, int ms) const;

 private:
  engine::Board before_;
  engine::Board after_;
  std::vector<DiscFlip> flips_;
};

// The face colour of a disc letter.
QColor DiscColour(char disc);

// Draws a disc of `look` over `disc`, with the pen and fill the still discs are drawn with;
// nothing for a look of no width.
void PaintDiscLook(QPainter& painter, const DiscCircle& disc, const DiscLook& look);

}  // namespace ui
