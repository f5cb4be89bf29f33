// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the computer's choice for whichever side is to move, through the game's own turn flow.
#pragma once

#include <array>
#include <cstdint>

#include "ComputerMoveSource.h"
#include "Match.h"

namespace engine {

// Drives a match in two-person mode, each side's release being the square the computer's
// choice picks for it at that side's skill (or any square, which passes, when it has none).
// For benchmarks, soak runs and strength tables; the match must have been started. A side
// at Skill::Master gets its squares from `master`, which then must be given (and outlive this).
class SelfPlay {
 public:
  explicit SelfPlay(Match& match, ComputerMoveSource* master = nullptr)
      : match_(match), master_(master) {}

  // The skill of each side. Throws std::invalid_argument for Master without a source.
  void SetSkills(Skill player1Skill, Skill player2Skill);

  // Makes one move or pass for the side to move; false once the game is over.
  bool PlayTurn();

  // Plays to the end of the game; returns the number of turns played.
  int PlayToEnd();

 private:
  Match& match_;
  ComputerMoveSource* master_;
  PerPlayer<Skill> skills_;
};

}  // namespace engine
