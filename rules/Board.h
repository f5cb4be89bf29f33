// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a value: the cells inside their frame, judged and played without side effects.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CellGrid.h"
#include "Squares.h"
#include "Types.h"

namespace engine {

// An offset `step` squares on in the board array. A step before the array's start wraps to
// a huge offset, which the array refuses.
constexpr size_t Offset(size_t index, std::ptrdiff_t step) {
  return index + static_cast<size_t>(step);
}

// What playing one square would do, for one mover. Directions are numbered 0..7 as in
// Directions (Squares.h).
struct MoveEvaluation {
  // The square's worth to the mover, or NoMoveValue where it cannot play.
  int32_t value = NoMoveValue;
  // The opponent's discs the move would turn, in all and along each direction.
  int16_t flips = 0;
  std::array<int16_t, 8> runs{};
  // The value of each line from the square: what lies at its end beyond the discs it passes.
  // Only set when linesJudged.
  std::array<int16_t, 8> lines{};
  // False when the square was refused before its lines were looked at: it is not empty, or no
  // opponent's disc touches it.
  bool linesJudged = false;

  bool Legal() const { return flips > 0; }
};

// Rows and columns run from 0 to Edge() = Size() + 1; the outer ring is a frame of 'x', so
// every scan along a line stops on it. The playing squares hold '.', 'B' or 'W'. Copying a
// board copies its cells; nothing else is shared. A mover is named by its disc letter.
class Board {
 public:
  // A board with no playing squares.
  Board() : Board(0) {}
  // An empty board of `size` squares a side inside its frame.
  explicit Board(int16_t size);
  // A board drawn as rows of text: as many rows as columns, each of '.', 'B' and 'W'.
  // Throws std::invalid_argument for anything else.
  static Board FromRows(const std::vector<std::string>& rows);

  int16_t Size() const { return size_; }
  int16_t Edge() const { return cells_.Edge(); }

  // The mark at (row, col), 0..Edge() in both; outside that throws std::out_of_range. Writing
  // is free: the caller keeps the frame.
  char operator()(int row, int col) const { return cells_(row, col); }
  char& operator()(int row, int col) { return cells_(row, col); }

  // The playing squares as rows of text.
  std::vector<std::string> Rows() const;
  // How many playing squares hold `mark`.
  int Count(char mark) const;

  // A row or column folded into its distance class from the nearer edge, 1..4.
  int16_t DistanceClass(int16_t rowOrColumn) const;

  // Judges (row, col) for `mover` and changes nothing. (row, col) must lie in 0..Edge().
  MoveEvaluation Evaluate(int16_t row, int16_t col, char mover) const {
    MoveEvaluation e;
    // A frame square (or any square that is not empty) is refused before its neighbourhood
    // is looked at, so the scans from it never leave the array. Most squares stop here or at
    // the next test, so both are inline.
    const size_t at = cells_.Index(row, col);
    if (cells_.At(at) != EmptyMark || !TouchesOpponent(at, mover)) return e;
    JudgeLines(at, row, col, mover, e);
    return e;
  }
  // Whether `mover` may play (row, col): the same as Evaluate(...).Legal(), sooner.
  bool IsLegal(int16_t row, int16_t col, char mover) const;
  bool HasLegalMove(char mover) const;
  // Every square `mover` may play, in reading order.
  std::vector<Square> LegalSquares(char mover) const;

  // Turns the discs `evaluation` (of (row, col) for `mover`, on this board) says the move
  // closes, and returns them in the order turned: direction by direction, nearest first.
  // The square itself is left as it is.
  std::vector<Square> TurnDiscs(int16_t row, int16_t col, char mover,
                                const MoveEvaluation& evaluation);
  // Plays a legal move: turns the discs and places the mover's own at (row, col). Returns the
  // turned squares. Throws std::logic_error when the move is not legal.
  std::vector<Square> Play(int16_t row, int16_t col, char mover);

  bool operator==(const Board&) const = default;

 private:
  // Whether an opponent's disc stands on one of the eight squares around offset `at`.
  bool TouchesOpponent(size_t at, char mover) const {
    const char theirs = OpponentOf(mover);
    for (const std::ptrdiff_t step : steps_) {
      if (cells_.At(Offset(at, step)) == theirs) return true;
    }
    return false;
  }
  // The lines from offset `at` = (row, col): their values, the runs they close, the value.
  void JudgeLines(size_t at, int16_t row, int16_t col, char mover, MoveEvaluation& e) const;

  int16_t size_ = 0;
  CellGrid cells_;
  std::array<std::ptrdiff_t, 8> steps_{};  // the offset of one step in each direction
};

}  // namespace engine
