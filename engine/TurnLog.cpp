// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record: every turn since the game began, the present one found after undo.
#include "Game.h"

namespace engine {

void Game::NoteTurn(bool pass, int16_t row, int16_t col) {
  turns_.resize(TurnsToPresent());
  turns_.push_back({{pass, row, col, s_.PlayerDisc[s_.WhoseMove]},
                    s_.Cells,
                    s_.PlayerDisc[s_.WhoseMove],
                    s_.PassCount});
}

size_t Game::TurnsToPresent() const {
  // Every move adds a disc and every pass changes the side to move or the passes in a row,
  // so no two positions of one game are alike: the present one is before the turn kept
  // from it, or after the last.
  const char toMove = s_.PlayerDisc[s_.WhoseMove];
  for (size_t k = 0; k < turns_.size(); ++k) {
    const KeptTurn& kept = turns_[k];
    if (kept.toMove == toMove && kept.passes == s_.PassCount && kept.before == s_.Cells) {
      return k;
    }
  }
  return turns_.size();
}

std::vector<TurnMade> Game::TurnsMade() const {
  std::vector<TurnMade> made;
  const size_t present = TurnsToPresent();
  made.reserve(present);
  for (size_t k = 0; k < present; ++k) made.push_back(turns_[k].turn);
  return made;
}

const Board& Game::StartingBoard() const {
  return turns_.empty() ? s_.Cells : turns_.front().before;
}

}  // namespace engine
