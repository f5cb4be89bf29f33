// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record: every turn since the game began, read from the history.
#include "Match.h"

namespace engine {

namespace {

TurnMade TurnOf(const MatchEntry& entry) {
  return {entry.move.pass, entry.move.square.row, entry.move.square.col, entry.position.Mover()};
}

}  // namespace

std::vector<TurnMade> Match::TurnsMade() const {
  // A person's action is booked into the history when it ends; while it runs, what it has
  // made so far is its own.
  std::vector<TurnMade> made;
  made.reserve(history_.Entries().size() + personsAction_.size());
  for (const MatchEntry& entry : history_.Entries()) made.push_back(TurnOf(entry));
  for (const MatchEntry& entry : personsAction_) made.push_back(TurnOf(entry));
  return made;
}

const Board& Match::StartingBoard() const {
  if (!history_.Entries().empty()) return history_.Entries().front().position.Cells();
  if (!personsAction_.empty()) return personsAction_.front().position.Cells();
  return Cells();
}

int16_t Match::TurnNumber() const {
  int16_t turn = history_.TurnAfter(history_.Entries().size());
  for (const MatchEntry& entry : personsAction_) {
    if (!entry.move.pass) ++turn;
  }
  return turn;
}

Square Match::LastMove() const {
  for (auto entry = personsAction_.rbegin(); entry != personsAction_.rend(); ++entry) {
    if (!entry->move.pass) return entry->move.square;
  }
  return history_.LastMoveAfter(history_.Entries().size());
}

}  // namespace engine
