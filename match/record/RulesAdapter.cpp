// SPDX-License-Identifier: GPL-3.0-or-later
// The one door from the record to the game's rules: every call on the engine's board is here.
#include "match/record/RulesAdapter.h"

#include "match/record/RecordText.h"
#include "rules/Board.h"

namespace record {

using engine::MarkOf;

// Holds the engine's board behind RulesBoard and translates on the way in: colours become marks
// through MarkOf, and coordinates become int16_t. The constructor sets the four centre discs, and
// the other methods pass their question or move on to the board.
struct RulesBoard::Rules {
  engine::Board board;
};

RulesBoard::RulesBoard(int size, const Centre& centre)
    : rules_(std::make_unique<Rules>(Rules{engine::Board(static_cast<int16_t>(size))})) {
  // Size 8 gives m = 4, so the four discs go, in reading order, to D4, E4, D5 and E5.
  const int m = size / 2;
  engine::Board& b = rules_->board;
  b(m, m) = MarkOf(centre[0]);
  b(m, m + 1) = MarkOf(centre[1]);
  b(m + 1, m) = MarkOf(centre[2]);
  b(m + 1, m + 1) = MarkOf(centre[3]);
}

// Defaulted here because unique_ptr can delete a Rules only where the type is complete. A
// moved-from board has no Rules left, so it may only be assigned to or destroyed.
RulesBoard::RulesBoard(RulesBoard&&) noexcept = default;
RulesBoard& RulesBoard::operator=(RulesBoard&&) noexcept = default;
RulesBoard::~RulesBoard() = default;

int RulesBoard::Size() const {
  return rules_->board.Size();
}

bool RulesBoard::IsLegal(int row, int col, Colour mover) const {
  return rules_->board.IsLegal(static_cast<int16_t>(row), static_cast<int16_t>(col), MarkOf(mover));
}

bool RulesBoard::HasLegalMove(Colour mover) const {
  return rules_->board.HasLegalMove(MarkOf(mover));
}

std::optional<SquareAt> RulesBoard::FirstLegalSquare(Colour mover) const {
  const std::vector<engine::Square> squares = rules_->board.LegalSquares(MarkOf(mover));
  if (squares.empty()) return std::nullopt;
  return SquareAt{squares.front().row, squares.front().col};
}

void RulesBoard::Play(int row, int col, Colour mover) {
  rules_->board.Play(static_cast<int16_t>(row), static_cast<int16_t>(col), MarkOf(mover));
}

int RulesBoard::Count(Colour c) const {
  return rules_->board.Count(MarkOf(c));
}

bool RulesBoard::Full() const {
  return rules_->board.Count(engine::EmptyMark) == 0;
}

std::vector<std::string> RulesBoard::Rows() const {
  return rules_->board.Rows();
}

}  // namespace record
