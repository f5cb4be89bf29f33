// SPDX-License-Identifier: GPL-3.0-or-later
// The record of how a player plays: every finished game's margin, by opponent and board size.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/Skill.h"

namespace engine {

// Whom Player 1 played and on what board: the computer at one skill, or a second person.
struct TallyKey {
  int16_t boardSize = 8;
  std::optional<Skill> computer;  // none: two people at one mouse
  auto operator<=>(const TallyKey&) const = default;
};

// One key's games, seen from Player 1's side: a win has a positive margin (Player 1's discs
// less Player 2's at the end).
struct TallyLine {
  int won = 0;
  int lost = 0;
  int drawn = 0;
  int best = 0;   // the largest margin; of no meaning without a game
  int worst = 0;  // the smallest margin
  int Games() const { return won + lost + drawn; }
};

// Every result kept as its margin and how often it happened, so that a result taken back
// (the end of a game undone) leaves the best and worst margins as they were before it.
class ResultTally {
 public:
  void Add(const TallyKey& key, int margin);
  // Takes back one game of `margin` under `key`; false when there is none.
  bool Remove(const TallyKey& key, int margin);
  void Clear() { margins_.clear(); }
  bool Empty() const { return margins_.empty(); }

  // The keys with games, in order: boards from the smallest, the skills in the menu's order
  // (Master first), two people last.
  std::vector<TallyKey> Keys() const;
  TallyLine Line(const TallyKey& key) const;

  // The file form: a first line naming it and its version, then one line a margin,
  // "SIZE OPPONENT MARGIN COUNT" ("8 master -4 2", "10 person 0 1").
  std::string Text() const;
  // Reads Text()'s form; none, with `problem` set (the line and what is wrong with it), when
  // any line is damaged: a tally half read would be a false record.
  static std::optional<ResultTally> Parse(const std::string& text, std::string& problem);

  bool operator==(const ResultTally&) const = default;

 private:
  std::map<TallyKey, std::map<int, int>> margins_;
};

// When a game counts. A game counts once, when it ends in play (its result box). Taking its
// end back (undo) takes its result back with it; playing the same end again by redo counts
// it again; leaving it undone (a new game, an opened one, a different end) counts nothing
// more. A game opened or resumed already finished was not played here and does not count.
class ResultCounter {
 public:
  explicit ResultCounter(ResultTally& tally) : tally_(tally) {}

  // The game has ended in play, with Player 1's margin. Returns true: the tally changed.
  bool GameEnded(const TallyKey& key, int margin);
  // The board now shows a moment of the same game (after an undo or a redo), over or not.
  // Returns whether the tally changed.
  bool MomentShown(bool over);
  // Another game took this one's place (a new game, an opened or resumed one).
  void GameReplaced();

 private:
  struct Result {
    TallyKey key;
    int margin = 0;
  };
  ResultTally& tally_;
  std::optional<Result> counted_;  // this game's result, in the tally
  std::optional<Result> undone_;   // this game's result, taken back by an undo
};

}  // namespace engine
