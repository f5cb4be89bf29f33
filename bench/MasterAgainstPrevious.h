// SPDX-License-Identifier: GPL-3.0-or-later
// Master against the previous Master (hand-weighted evaluation, full width) at equal nodes:
// the games that master_match and skill_table print.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "search/LargeBoardWeights.h"
#include "search/PatternWeights.h"

namespace bench {

struct MasterMatchOptions {
  int size = 8;
  int games = 200;
  uint64_t nodes = 300000;
  int openingPlies = 8;
  uint64_t seed = 1;
  int threads = 1;
  // The learned evaluation's weights; none: the built-in ones.
  std::shared_ptr<const search::PatternWeights> weights;
  // On a larger board: its weights; none: the built-in ones for that size, if any.
  std::shared_ptr<const search::LargeBoardWeights> largeWeights;
  // On a larger board with no weights given: whether today's Master plays the built-in
  // learned weights (search::Limits::builtInLargeWeights; off, as in the game).
  bool builtInLargeWeights = false;
  bool probCut = true;
  // On 8 x 8: the other side is Master too, with these weights (and ProbCut as the new side
  // has it), instead of the previous Master; none, the previous Master.
  std::shared_ptr<const search::PatternWeights> againstWeights;
};

// Today's Master's results, counted from its side.
struct MasterMatchTally {
  int wins = 0;
  int draws = 0;
  int losses = 0;
  long discDifference = 0;  // summed over the games
  int Games() const { return wins + draws + losses; }
  // In per cent, a draw counting half.
  double Score() const { return 100.0 * (wins + 0.5 * draws) / Games(); }
  // Half the width of the score's 95 % confidence interval, in per cent: 1.96 standard
  // errors of the mean of the games' points (1, 1/2 or 0).
  double Margin95() const {
    const double n = Games();
    const double m = Score() / 100.0;
    const double variance =
        (wins * (1 - m) * (1 - m) + draws * (0.5 - m) * (0.5 - m) + losses * m * m) / n;
    return 100.0 * 1.96 * std::sqrt(variance / n);
  }
};

// Plays `games` games (games / 2 openings of `openingPlies` random plies, each played once
// with either Master black) on `threads` threads. Both search `nodes` positions a move, so
// the result is the same on every run and machine, whatever the threads. Exits the program
// on an illegal move. Throws std::invalid_argument for a size the game does not offer.
MasterMatchTally PlayMasterAgainstPrevious(const MasterMatchOptions& options);

}  // namespace bench
