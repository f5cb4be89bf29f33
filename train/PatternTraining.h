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
};

// Plays the games, labels their positions stage by stage from the end of the game
// backwards (exact within `exactEmpties`, else a `labelDepth`-ply search with the weights
// fitted so far), fits every stage, then ProbCut's margins; returns the weights file's
// bytes, its header naming the command that made it. The same options give the same bytes
// for any number of threads. Progress goes to standard error.
std::string TrainPatterns(const PatternTrainingOptions& options);

}  // namespace train
