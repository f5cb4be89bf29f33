// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says after each turn: the squares played, the discs turned, the scores.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "match/Match.h"

namespace engine {

// Words, in short English sentences, what happened in a match since it last spoke, for a
// player who cannot see the board: every move ("White D3, 1 turned."), the strip's texts
// (refusals and passes, as shown), the scores and whose move it is once a person is to move
// again, and the result with the final score. It reads the match's history and queries only
// and keeps what it has told, so that each turn is said once. The window calls it once an
// event has been handled, and passes the strip's texts and the result as they are shown.
class TurnAnnouncer {
 public:
  // The feedback strip showed `text` ("" hides it and says nothing). Said at the next
  // Compose, even when it is the text said last: the strip beeps again for it.
  void StripShown(const std::string& text);
  // The result box is shown with `text` ("You Won!"): said with the final score.
  void ResultShown(const std::string& text);

  // Everything since the last call, one sentence after another, "" when there is nothing
  // new; what it says is then told. A history that no longer continues what was told (a
  // new game, undo, a game opened) is not read out move by move: only where the game now
  // stands is said.
  std::string Compose(const Match& match);
  // Takes the match as told, saying nothing: for announcements switched on mid-game.
  void Skip(const Match& match);

  // The sentence of the scores, Player 1's first: "White 4, Black 1."
  static std::string Scores(const Match& match);

 private:
  // One move or pass as told.
  struct Turn {
    char mover = EmptyMark;
    bool pass = false;
    Square square;
    size_t turned = 0;
    bool operator==(const Turn&) const = default;
  };
  static std::vector<Turn> TurnsOf(const Match& match);
  // A move on the board that the history does not hold yet: a person's action goes into the
  // history once it has run, and the result box opens inside it. Found from the board as it
  // was last told; none if the board did not change by one move of one side.
  std::optional<Turn> MoveNotInHistory(const Match& match) const;

  std::vector<Turn> told_;
  Board toldBoard_;
  // The move said before the history had it; not said again when it comes.
  std::optional<Turn> saidEarly_;
  bool overTold_ = false;
  std::vector<std::string> strip_;
  std::string result_;
};

}  // namespace engine
