// SPDX-License-Identifier: GPL-3.0-or-later
// Training for the 8 x 8 board: games, labels, the fit of every stage and ProbCut's margins.
#pragma once

#include <cstdint>
#include <string>

namespace train {

struct PatternTrainingOptions {
  uint64_t seed = 1;
  int threads = 1;
  int games = 40000;
  int exactEmpties = 14;
  int labelDepth = 4;
  int epochs = 20;
  int probCutPositions = 1000;  // of each stage; with none, no ProbCut fits
  int probCutDepth = 8;
  int rounds = 1;             // of games, each round's players searching its last weights
  int skillGamesPercent = 0;  // of each round's games: one side a noise skill
};

// Plays `games` games a round, labels all the rounds' positions so far stage by stage
// from the end of the game backwards (exact within `exactEmpties`, else a `labelDepth`-ply
// search with the weights fitted so far), and fits every stage. The first round's players
// search with the hand-weighted evaluation, every later round's with the weights the round
// before fitted. After the last round, ProbCut's margins. Returns the weights file's bytes,
// its header naming the command that made it. The same options give the same bytes for any
// number of threads. Progress goes to standard error.
std::string TrainPatterns(const PatternTrainingOptions& options);

}  // namespace train
