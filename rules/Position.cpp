// SPDX-License-Identifier: GPL-3.0-or-later
// A position of the game as an immutable value: judging, playing and passing.
#include "Position.h"

#include <stdexcept>

namespace engine {

// Rule questions go to the board, with the stored mover as the side asking. Squares from callers
// pass OnBoard first, because the board is given bare row and column numbers. Play and Pass change
// a copy and return it, leaving this position intact.
Position::Position(Board board, char mover, int16_t passes)
    : board_(std::move(board)), mover_(mover), passes_(passes) {
  if (mover != BlackMark && mover != WhiteMark) {
    throw std::invalid_argument("the colour to move is 'B' or 'W'");
  }
}

Position Position::FromRows(const std::vector<std::string>& rows, char mover, int16_t passes) {
  return Position(Board::FromRows(rows), mover, passes);
}

MoveEvaluation Position::Judge(Square square) const {
  if (!OnBoard(square)) return {};
  return board_.Evaluate(square.row, square.col, mover_);
}

bool Position::IsLegal(Square square) const {
  return OnBoard(square) && board_.IsLegal(square.row, square.col, mover_);
}

std::vector<Square> Position::LegalSquares() const {
  return board_.LegalSquares(mover_);
}

Position Position::Play(Square square, MoveMade* made) const {
  if (!OnBoard(square)) throw std::logic_error("not a legal move");
  Position next = *this;
  // Must use this position's mover, before the turn changes hands; if the board throws, only the
  // copy is lost.
  std::vector<Square> turned = next.board_.Play(square.row, square.col, mover_);
  next.mover_ = OpponentOf(mover_);
  next.passes_ = 0;
  if (made != nullptr) *made = {false, square, std::move(turned)};
  return next;
}

Position Position::Pass() const {
  Position next = *this;
  next.mover_ = OpponentOf(mover_);
  // A pass adds to the run where Play clears it: 1 becomes 2 on a second pass in a row.
  next.passes_ = static_cast<int16_t>(passes_ + 1);
  return next;
}

}  // namespace engine
