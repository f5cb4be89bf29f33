// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record: every turn since the game began, read from the history.
#include "Game.h"

namespace engine {

namespace {

TurnMade TurnOf(const MatchEntry& entry) {
  return {entry.move.pass, entry.move.square.row, entry.move.square.col, entry.position.Mover()};
}

}  // namespace

std::vector<TurnMade> Game::TurnsMade() const {
  // A person's action is booked into the history when it ends; while it runs, what it has
  // made so far is its own.
  std::vector<TurnMade> made;
  made.reserve(history_.Entries().size() + personsAction_.size());
  for (const MatchEntry& entry : history_.Entries()) made.push_back(TurnOf(entry));
  for (const MatchEntry& entry : personsAction_) made.push_back(TurnOf(entry));
  return made;
}

const Board& Game::StartingBoard() const {
  if (!history_.Entries().empty()) return history_.Entries().front().position.Cells();
  if (!personsAction_.empty()) return personsAction_.front().position.Cells();
  return s_.Cells;
}

}  // namespace engine
