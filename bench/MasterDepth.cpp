// SPDX-License-Identifier: GPL-3.0-or-later
// How deep Master's middle-game search gets in the window's 2.9 s, and how many positions a second.
//
// Usage: master_depth [--seconds S] [--positions P]
// For each board size, P middle games (random legal moves from the start, a fifth to a
// half of the board filled) are searched for S seconds (2.9 when not given) by the new
// Master (learned evaluation on 8 x 8, ProbCut where fitted) and by the previous one
// (hand-weighted, full width); prints the median depth completed and positions a second.
// Run it on an idle machine: the figures are wall-clock ones.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "RandomMiddleGame.h"
#include "search/FindMove.h"

namespace {

template <int N>
search::Position MiddleGame(int position, int positions) {
  return bench::RandomMiddleGame<N>(static_cast<uint64_t>(N), position, positions);
}

template <int N>
void Measure(double seconds, int positions) {
  for (const bool newer : {true, false}) {
    std::vector<int> depths;
    std::vector<double> rates;
    for (int p = 0; p < positions; ++p) {
      search::Limits limits;
      limits.seconds = seconds;
      limits.learnedEvaluation = newer;
      limits.probCut = newer;
      const search::SearchResult r = search::FindMove(MiddleGame<N>(p, positions), limits);
      depths.push_back(r.depth);
      rates.push_back(static_cast<double>(r.nodes) / r.seconds);
    }
    std::sort(depths.begin(), depths.end());
    std::sort(rates.begin(), rates.end());
    std::printf("| %d x %d | %s | %d (%d-%d) | %.2f M |\n", N, N,
                newer ? "new Master" : "previous Master", depths[depths.size() / 2], depths.front(),
                depths.back(), rates[rates.size() / 2] / 1e6);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 2.9;
  int positions = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--positions") == 0) positions = std::max(1, std::atoi(argv[i + 1]));
  }
  std::printf("%d middle games a size, %.1f s each\n\n", positions, seconds);
  std::printf("| board | player | median depth (range) | positions a second, median |\n");
  std::printf("|---|---|---|---|\n");
  Measure<8>(seconds, positions);
  Measure<10>(seconds, positions);
  Measure<16>(seconds, positions);
  Measure<20>(seconds, positions);
  return 0;
}
