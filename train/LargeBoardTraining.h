// SPDX-License-Identifier: GPL-3.0-or-later
// Training for the 10 x 10, 16 x 16 and 20 x 20 boards: games, labels and the fit, per size.
#pragma once

#include <cstdint>
#include <string>

namespace train {

struct LargeTrainingOptions {
  int size = 10;
  uint64_t seed = 1;
  int threads = 1;
  int games = 2000;
  int playDepth = 2;    // plies of the hand-weighted search that plays the games
  int sampleEvery = 4;  // one position in this many of each game is labelled and fitted
  int exactEmpties = 12;
  int labelDepth = 3;
  int epochs = 20;
  // After each stage's fit, its segments' means go into the constants, so that weights the
  // games never reached count as average ones (see CentreSegments).
  bool centre = false;
};

// Plays the games, labels their positions stage by stage from the end of the game
// backwards (exact within `exactEmpties`, else a `labelDepth`-ply search with the weights
// fitted so far) and fits every stage; returns the weights file's bytes, its header
// naming the command that made it. The same options give the same bytes for any number of
// threads. Progress goes to standard error.
std::string TrainLargeBoard(const LargeTrainingOptions& options);

}  // namespace train
