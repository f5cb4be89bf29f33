// SPDX-License-Identifier: GPL-3.0-or-later
// How much faster Master's search gets on several threads: the time to a fixed depth on 1,
// 2, 4 and 8 threads, and the depth reached in the window's 2.9 s, on every board size.
//
// Usage: parallel_speedup [--positions P] [--threads 1,2,4,8] [--seconds S] [--depths 8,10,16,20]
// For each size P middle games (random legal moves from the start, a fifth to a half of the
// board filled, the same on every run) are searched as the window's Master searches them
// (learned evaluation and ProbCut where the game uses them) to the size's fixed depth on
// each thread count, then for S seconds (2.9 when not given) on each thread count. Prints
// the summed times, their speed-up over one thread and the median depth in S seconds.
// Wall-clock figures: run it on a machine as idle as can be.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "RandomMiddleGame.h"
#include "search/FindMove.h"
#include "search/SearchThreads.h"

namespace {

template <int N>
search::Position MiddleGame(int position, int positions) {
  return bench::RandomMiddleGame<N>(static_cast<uint64_t>(N) + 100, position, positions);
}

std::vector<int> Numbers(const char* text) {
  std::vector<int> list;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) list.push_back(std::atoi(item.c_str()));
  return list;
}

template <int N>
void Measure(int depth, double seconds, int positions, const std::vector<int>& threadCounts) {
  const int most = *std::max_element(threadCounts.begin(), threadCounts.end());
  search::SearchThreads pool(most - 1);
  double oneThread = 0;
  for (const int threads : threadCounts) {
    double total = 0;
    uint64_t nodes = 0;
    for (int p = 0; p < positions; ++p) {
      search::Limits limits;
      limits.maxDepth = depth;
      limits.threads = threads;
      const auto start = std::chrono::steady_clock::now();
      const search::SearchResult r =
          search::FindMove(MiddleGame<N>(p, positions), limits, nullptr, nullptr, nullptr, &pool);
      total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      nodes += r.nodes;
    }
    if (threads == 1) oneThread = total;
    std::vector<int> depths;
    for (int p = 0; p < positions; ++p) {
      search::Limits limits;
      limits.seconds = seconds;
      limits.threads = threads;
      depths.push_back(
          search::FindMove(MiddleGame<N>(p, positions), limits, nullptr, nullptr, nullptr, &pool)
              .depth);
    }
    std::sort(depths.begin(), depths.end());
    std::printf("| %d x %d | %d | %d | %.2f s | %.2f | %.1f M | %d (%d-%d) |\n", N, N, threads,
                depth, total, oneThread > 0 ? oneThread / total : 0.0,
                static_cast<double>(nodes) / 1e6, depths[depths.size() / 2], depths.front(),
                depths.back());
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 2.9;
  int positions = 5;
  std::vector<int> threads{1, 2, 4, 8};
  std::vector<int> depths{16, 9, 6, 5};
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--positions") == 0) positions = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--threads") == 0) threads = Numbers(argv[i + 1]);
    if (std::strcmp(argv[i], "--depths") == 0) depths = Numbers(argv[i + 1]);
  }
  if (depths.size() != 4 || threads.empty() ||
      std::any_of(threads.begin(), threads.end(),
                  [](int t) { return t < 1 || t > search::Limits::MaxThreads; })) {
    std::fprintf(stderr,
                 "usage: parallel_speedup [--positions P] [--threads 1,2,4,8] "
                 "[--seconds S] [--depths D8,D10,D16,D20]\n");
    return 2;
  }
  std::printf("%d middle games a size; time to the fixed depth, and the depth in %.1f s\n\n",
              positions, seconds);
  std::printf(
      "| board | threads | depth | time to it, all games | speed-up | positions | "
      "median depth in %.1f s (range) |\n",
      seconds);
  std::printf("|---|---|---|---|---|---|---|\n");
  Measure<8>(depths[0], seconds, positions, threads);
  Measure<10>(depths[1], seconds, positions, threads);
  Measure<16>(depths[2], seconds, positions, threads);
  Measure<20>(depths[3], seconds, positions, threads);
  return 0;
}
