// SPDX-License-Identifier: GPL-3.0-or-later
// Between the game and the search: the game's board as a search position, its answer as a choice.
#pragma once

#include "engine/Board.h"
#include "engine/ComputerPlayer.h"
#include "search/Position.h"
#include "search/SearchTypes.h"

namespace search {

// Both sides use the same marks ('.', 'B', 'W') and number squares alike from the top left.
inline Position PositionOf(const engine::Board& board, char mover) {
  return Position::FromRows(board.Rows(), mover);
}

// The search's move as the game's choice: a pass is a choice with nothing found.
inline engine::ComputerChoice ChoiceOf(const SearchResult& result) {
  if (result.move.IsPass()) return {};
  return {true, static_cast<int16_t>(result.move.row), static_cast<int16_t>(result.move.col)};
}

// The one square `mover` may play, when it has exactly one: no search is needed for it.
inline engine::ComputerChoice ForcedChoice(const engine::Board& board, char mover) {
  const std::vector<engine::Square> legal = board.LegalSquares(mover);
  if (legal.size() != 1) return {};
  return {true, legal.front().row, legal.front().col};
}

}  // namespace search
