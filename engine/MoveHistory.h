// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history: the positions before each move or pass a person made, with that move.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Board.h"
#include "GameState.h"
#include "MenuItems.h"
#include "Position.h"
#include "Types.h"

namespace engine {

// The game as it stood at one point of the history, with the move a person then made from it.
// Restoring it brings back the game exactly as it stood then:
// - the position: the board (and with it the board size), the colour to move and the passes
//   in a row, with both scores as booked and the discs on the board;
// - the turn: TurnNo, the side to move (the player whose colour is to move), GameOver, the
//   square the second person last released on, the last-move mark, and the text of the
//   feedback strip;
// - the colours: each player's disc letter and colour name with the "Black for Player 1"
//   item (checked and enabled). Who owns which disc depends on them, so they go with the
//   scores; they can only have changed since if the colour item was enabled, that is before
//   the first release on the board;
// - the settings lock: the enabled state of every item the lock greys.
// Not held, because they are settings the player chose rather than the game's state, and they
// stay as they are now: the skill, two-person mode (and the Player 2 label and the greyed
// Skill menu that follow it), the first player and the opening chosen, the board size chosen
// (a new size starts a new game, which clears the history anyway) and the aids. Nor the
// timer's state itself: a restored position never has the computer's reply under way, so
// the game resets the tick count and stops the timer, except in two-person mode, where the
// timer only idles and is set back to TimerEnabled; the status panel arms it again when
// Player 2 is to move.
struct TurnSnapshot {
  Position position;
  // What the person did from `position`: the square played and the discs it turned, or a
  // pass. None for a state kept by an undo for redo, which no move has left yet.
  std::optional<MoveMade> personsMove;
  PerPlayer<int16_t> Score;
  int16_t DiscsOnBoard = 0;
  int16_t TurnNo = 0;
  bool GameOver = false;
  int16_t PendingRow = 0;
  int16_t PendingCol = 0;
  Square LastMove;
  std::string FeedbackText;
  bool TimerEnabled = false;
  PerPlayer<char> PlayerDisc;
  PerPlayer<std::string> PlayerColor;
  MenuItem Colour;
  std::array<bool, LockedInGameMenu.size()> GameMenuEnabled{};
  std::array<bool, LockedInOptionsMenu.size()> OptionsMenuEnabled{};

  static TurnSnapshot Of(const GameState& state);
  // Writes the snapshot back into `state`; every field not listed above is left alone. The
  // board-size fields are set from the restored board.
  void RestoreInto(GameState& state) const;
};

// A stack of snapshots, the latest on top. It holds copies only; the game decides when to
// push (before a person's move or pass), pop (undo) and clear (every new game).
class MoveHistory {
 public:
  void Push(TurnSnapshot snapshot) { snapshots_.push_back(std::move(snapshot)); }
  // Removes and returns the latest snapshot. The history must not be empty.
  TurnSnapshot Pop();
  void Clear() { snapshots_.clear(); }
  bool Empty() const { return snapshots_.empty(); }
  size_t Size() const { return snapshots_.size(); }
  // The entries, the earliest first.
  const std::vector<TurnSnapshot>& Entries() const { return snapshots_; }

 private:
  std::vector<TurnSnapshot> snapshots_;
};

}  // namespace engine
