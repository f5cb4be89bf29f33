// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a record's turns from its start, each checked against the rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/record/GameRecord.h"
#include "match/record/RulesAdapter.h"

namespace record {

// Why `settings` cannot start a game (a board size the game does not offer, a centre that
// is not two discs of each colour, a modern opening with another centre), or nothing.
std::optional<std::string> SettingsProblem(const GameSettings& settings);

// A game being replayed. The turns alternate; a game is over after two passes in a row or
// when the board is full, as in play.
class Replayer {
 public:
  // `settings` must pass SettingsProblem.
  explicit Replayer(const GameSettings& settings);

  // Plays the next turn, or says why it cannot be played and changes nothing, e.g. "E3 is
  // not a legal move for Black" or "Black may not pass: it can play D3".
  std::optional<std::string> Apply(const Move& move);

  Player SideToMove() const { return toMove_; }
  Colour ColourToMove() const { return settings_.ColourOf(toMove_); }
  bool Over() const { return passesInARow_ >= 2 || board_.Full(); }
  // The result so far: Unfinished until Over().
  GameResult Result() const;
  const RulesBoard& Board() const { return board_; }

 private:
  GameSettings settings_;
  RulesBoard board_;
  Player toMove_;
  int passesInARow_ = 0;
};

// One position of a replayed game: the board as rows of text ('.', 'B', 'W') and the colour
// to move.
struct Snapshot {
  std::vector<std::string> rows;
  Colour toMove = Colour::Black;
  bool operator==(const Snapshot&) const = default;
};

// The start and the position after every turn of `game` (moves.size() + 1 of them), or the
// first fault, as "move 7: E3 is not a legal move for Black".
Checked<std::vector<Snapshot>> ReplayPositions(const GameRecord& game);

// How `game` stands after all its turns, or its first fault.
Checked<GameResult> ResultOf(const GameRecord& game);

}  // namespace record
