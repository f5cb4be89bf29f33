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

// A known-answer set for the board of `options.size`: `count` positions with `empties`
// empty squares, one from each of the games the training plays (`options.seed`,
// `playDepth`), each with its exact final disc difference for the mover from the solver;
// lines as train/LargeEvaluationError.h reads them. The same for any number of threads.
std::string LargeKnownAnswers(const LargeTrainingOptions& options, int count, int empties);

}  // namespace train
