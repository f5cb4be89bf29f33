// SPDX-License-Identifier: GPL-3.0-or-later
// Master against the previous Master (hand-weighted evaluation, full width) at equal nodes.
// On the larger boards the new side's learned evaluation is the built-in one for that size
// (which the game itself leaves off: search::Limits::builtInLargeWeights) or the --weights
// file; with neither both sides play hand-weighted.
//
// Usage: master_match [--size N] [--games G] [--nodes N] [--opening-plies K] [--seed S]
//                     [--parallel T] [--weights FILE] [--against FILE] [--no-probcut]
// Plays G games (G / 2 openings of K random plies, each played once with either side
// black) and prints the new Master's wins, draws and losses and its score (a draw counts
// half). Both search the same number of positions a move, so the result is the same on
// every run and machine, whatever the threads. --against FILE (8 x 8): the other side is
// Master with that weights file instead of the previous Master, so two sets of learned
// weights meet with everything else alike.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/MasterAgainstPrevious.h"
#include "rules/Squares.h"
#include "search/LargeBoardWeights.h"
#include "search/PatternWeights.h"

int main(int argc, char** argv) {
  bench::MasterMatchOptions o;
  std::string weightsFile, againstFile;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--no-probcut") {
      o.probCut = false;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "master_match: no value after %s\n", a.c_str());
      return 2;
    }
    const char* v = argv[++i];
    if (a == "--size")
      o.size = std::atoi(v);
    else if (a == "--games")
      o.games = std::max(2, std::atoi(v));
    else if (a == "--nodes")
      o.nodes = std::strtoull(v, nullptr, 10);
    else if (a == "--opening-plies")
      o.openingPlies = std::atoi(v);
    else if (a == "--seed")
      o.seed = std::strtoull(v, nullptr, 10);
    else if (a == "--parallel")
      o.threads = std::max(1, std::atoi(v));
    else if (a == "--weights") {
      weightsFile = v;
    } else if (a == "--against") {
      againstFile = v;
    } else {
      std::fprintf(stderr, "master_match: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (!engine::SizeSupported(static_cast<int16_t>(o.size))) {
    std::fprintf(stderr, "master_match: the board is 8, 10, 16 or 20 squares a side\n");
    return 2;
  }
  if (!weightsFile.empty()) {
    std::ifstream in(weightsFile, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    std::string error;
    if (o.size == 8)
      o.weights = search::PatternWeights::Parse(data, bytes.size(), error);
    else
      o.largeWeights = search::LargeBoardWeights::Parse(data, bytes.size(), o.size, error);
    if (!o.weights && !o.largeWeights) {
      std::fprintf(stderr, "master_match: %s: %s\n", weightsFile.c_str(), error.c_str());
      return 1;
    }
  }
  if (!againstFile.empty()) {
    if (o.size != 8) {
      std::fprintf(stderr, "master_match: --against is for 8 x 8\n");
      return 2;
    }
    std::ifstream in(againstFile, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    std::string error;
    o.againstWeights = search::PatternWeights::Parse(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                     bytes.size(), error);
    if (!o.againstWeights) {
      std::fprintf(stderr, "master_match: %s: %s\n", againstFile.c_str(), error.c_str());
      return 1;
    }
  }
  // The match measures the learned evaluation, so it plays the built-in weights where the
  // game does not.
  o.builtInLargeWeights = true;
  const bench::MasterMatchTally t = bench::PlayMasterAgainstPrevious(o);
  std::printf(
      "new Master (learned evaluation%s) against %s, %d x %d, %llu "
      "nodes a move, %d games from %d openings of %d random plies (seed %llu): "
      "%d wins, %d draws, %d losses, score %.1f %% (95 %% interval %.1f-%.1f %%), mean disc "
      "difference %+.1f\n",
      o.probCut && o.size == 8 ? ", ProbCut" : "",
      o.againstWeights ? ("Master with " + againstFile).c_str() : "the previous Master", o.size,
      o.size, static_cast<unsigned long long>(o.nodes), o.games, o.games / 2, o.openingPlies,
      static_cast<unsigned long long>(o.seed), t.wins, t.draws, t.losses, t.Score(),
      t.Score() - t.Margin95(), t.Score() + t.Margin95(),
      static_cast<double>(t.discDifference) / o.games);
  return 0;
}
