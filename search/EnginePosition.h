// SPDX-License-Identifier: GPL-3.0-or-later
// Between the game and the search: the search's answer as the game's choice.
#pragma once

#include "match/ComputerPlayer.h"
#include "rules/Position.h"
#include "search/SearchTypes.h"

namespace search {

// The search's move as the game's choice: a pass is a choice with nothing found.
inline engine::ComputerChoice ChoiceOf(const SearchResult& result) {
  if (result.move.IsPass()) return {};
  return {true, static_cast<int16_t>(result.move.row), static_cast<int16_t>(result.move.col)};
}

// The one square the colour to move may play, when it has exactly one: no search is needed
// for it.
inline engine::ComputerChoice ForcedChoice(const engine::Position& position) {
  const std::vector<engine::Square> legal = position.LegalSquares();
  if (legal.size() != 1) return {};
  return {true, legal.front().row, legal.front().col};
}

}  // namespace search
