// SPDX-License-Identifier: GPL-3.0-or-later
// A position of the game as an immutable value: the board, the colour to move and the passes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Board.h"
#include "Squares.h"

namespace engine {

// What a move made: the square played (none for a pass) and the discs it turned, in the order
// they were turned.
struct MoveMade {
  bool pass = true;
  Square square;
  std::vector<Square> turned;
  bool operator==(const MoveMade&) const = default;
};

// Nothing here changes once made: Play and Pass return the position that follows and leave
// this one as it is, so a list of positions is a game's whole history. The colour to move is
// a disc letter ('B' or 'W'); the pass count is the number of passes in a row that led here,
// which a move resets. Every query is const and draws no random number.
class Position {
 public:
  // The empty board of no squares, White to move.
  Position() = default;
  // `board` with `mover` ('B' or 'W') to move after `passes` passes in a row.
  Position(Board board, char mover, int16_t passes = 0);
  // A board drawn as rows of text ('.', 'B', 'W'); throws std::invalid_argument for anything
  // that is not square or holds another mark.
  static Position FromRows(const std::vector<std::string>& rows, char mover, int16_t passes = 0);

  const Board& Cells() const { return board_; }
  int16_t Size() const { return board_.Size(); }
  char Mover() const { return mover_; }
  int16_t Passes() const { return passes_; }
  // The mark on (row, col), 1..Size() in both.
  char At(int row, int col) const { return board_(row, col); }

  // Derived from the board.
  int Discs(char mark) const { return board_.Count(mark); }
  int DiscsOnBoard() const { return Discs(BlackMark) + Discs(WhiteMark); }
  bool Full() const { return DiscsOnBoard() == Size() * Size(); }

  // The judgement of `square` for the colour to move: its value and the discs it turns.
  // A square off the playing area is refused like an occupied one.
  MoveEvaluation Judge(Square square) const;
  bool IsLegal(Square square) const;
  // Every square the colour to move may play, in reading order; empty means it must pass.
  std::vector<Square> LegalSquares() const;
  bool MustPass() const { return !board_.HasLegalMove(mover_); }

  // The position after the colour to move plays `square`: its discs turned and placed, the
  // other colour to move and no passes. Throws std::logic_error when the move is not legal.
  // `made`, when given, is told what the move did.
  Position Play(Square square, MoveMade* made = nullptr) const;
  // The position after the colour to move passes: the other colour to move, one pass more.
  Position Pass() const;

  bool operator==(const Position&) const = default;

 private:
  bool OnBoard(Square square) const {
    return square.row >= 1 && square.row <= Size() && square.col >= 1 && square.col <= Size();
  }

  Board board_;
  char mover_ = WhiteMark;
  int16_t passes_ = 0;
};

}  // namespace engine
