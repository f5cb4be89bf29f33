// SPDX-License-Identifier: GPL-3.0-or-later
// A match's history: every position of the game with the move made from it, undo and redo.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Position.h"
#include "rules/Types.h"

namespace engine {

// Who made a move of the history.
enum class MoveBy : uint8_t {
  // A person's click or pass: undo takes the game back to the position before it.
  Person,
  // The computer's reply, or a pass the game made for a side left without a square.
  Game,
};

// What a position alone does not tell of the match as a person was about to move from it,
// kept so that undo brings that moment back exactly. The turn number, the last move's square
// and the discs each side holds follow from the history and the board instead.
struct TurnContext {
  // Whether the computer's reply timer ran (in two-person mode it idles, and undo keeps it).
  bool replyTimerRunning = false;
  bool over = false;
  // The colours, and whether they could still change: they can change only before the first
  // click of a game, so they go with the position. Held as the settings hold it.
  std::optional<Colour> player1Colour;
  bool colourChangeable = true;

  bool operator==(const TurnContext&) const = default;
};

// One step of the history: the position moved from, what the move was, and who made it.
struct MatchEntry {
  Position position;
  MoveMade move;
  MoveBy by = MoveBy::Game;
  // For a person's move, the match as it stood just before it; none otherwise.
  std::optional<TurnContext> context;

  bool operator==(const MatchEntry&) const = default;
};

// The game as it stands at some point: the position with its context. The turn number and
// the last move's square come with it, derived from the history.
struct MatchMoment {
  Position position;
  TurnContext context;
  int16_t turnNo = 0;
  Square lastMove;
};

// The history of one game, from its first position (a new game, or a position loaded) to the
// present: a list of entries, each a position and the move made from it. Undo takes entries
// off back to and including the latest person's move; redo puts them back; a new move
// forgets what there was to redo. It holds values only: the game decides what to record
// and what a moment brought back means for the window.
class MatchHistory {
 public:
  // Forgets everything; the game now starts at turn `firstTurn`.
  void Clear(int16_t firstTurn);
  // A move or pass was made from `position`. A person's move carries the game's context
  // as it stood before it.
  void Record(MatchEntry entry) { entries_.push_back(std::move(entry)); }
  // Forgets what undo took away; true if there was any.
  bool ForgetRedo();

  // Takes the history back to just before the latest person's move and returns that moment;
  // `present` is kept for redo. None (and nothing changed) without a person's move.
  std::optional<MatchMoment> Undo(const MatchMoment& present);
  // Puts back what the latest undo took away and returns the moment it left; `present`
  // becomes the moment a later undo goes back to. None (nothing changed) without an undo.
  std::optional<MatchMoment> Redo(const MatchMoment& present);

  // The entries, the earliest first.
  const std::vector<MatchEntry>& Entries() const { return entries_; }
  // The number of person's moves undo can take back, and of undos redo can put back.
  size_t UndoDepth() const;
  size_t RedoDepth() const { return redo_.size(); }
  // The turn number and the last move's square after the first `count` entries.
  int16_t TurnAfter(size_t count) const;
  Square LastMoveAfter(size_t count) const;

 private:
  struct Undone {
    std::vector<MatchEntry> entries;
    Position present;
    TurnContext context;
  };

  int16_t firstTurn_ = 0;
  std::vector<MatchEntry> entries_;
  std::vector<Undone> redo_;
};

}  // namespace engine
