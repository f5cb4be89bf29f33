// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver's time, positions and positions a second on each line of endgame sets.
//
//   solver_times [--runs R] FILE...
//
// Each line of each FILE is a position (64 squares X, O, - from the top left, a space, the
// side to move), optionally followed by "; MOVE:SCORE" pairs, best first, as the .obf sets
// in tests/data have them. Every position is solved R times (3 when not given) on this
// thread with a new 16 MB table, as tavolen-analyze --exact does; the line shows the
// fastest run, and "WRONG" when the score differs from the set's first score.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "search/Searcher.h"

namespace {

using Board = search::BitBoard<8>;

bool ParsePosition(const std::string& line, Board& board, int& known, bool& hasKnown) {
  if (line.size() < 66 || line[64] != ' ') return false;
  search::SquareBits<8> black, white;
  for (int s = 0; s < 64; ++s) {
    const char c = line[static_cast<size_t>(s)];
    if (c == 'X') black.Set(s);
    if (c == 'O') white.Set(s);
  }
  board = line[65] == 'X' ? Board(black, white) : Board(white, black);
  const size_t colon = line.find(':', 66);
  hasKnown = colon != std::string::npos;
  if (hasKnown) known = static_cast<int>(std::strtol(line.c_str() + colon + 1, nullptr, 10));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      files.emplace_back(argv[i]);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: solver_times [--runs R] FILE...\n");
    return 2;
  }
  search::Limits exact;
  exact.exact = true;
  for (const std::string& file : files) {
    std::ifstream in(file);
    double totalSeconds = 0;
    uint64_t totalNodes = 0;
    int number = 0;
    std::printf("%s\n", file.c_str());
    for (std::string line; std::getline(in, line);) {
      Board board;
      int known = 0;
      bool hasKnown = false;
      if (!ParsePosition(line, board, known, hasKnown)) continue;
      ++number;
      double best = 1e30;
      search::SearchResult result;
      for (int run = 0; run < runs; ++run) {
        const search::SearchResult r = search::Searcher<8>(exact, nullptr).Run(board);
        if (r.seconds < best) {
          best = r.seconds;
          result = r;
        }
      }
      totalSeconds += best;
      totalNodes += result.nodes;
      std::printf("%3d  %d empties  %+3d%s  %12llu positions  %8.3f s  %6.2f M/s\n", number,
                  board.EmptyCount(), result.score,
                  hasKnown && known != result.score ? " WRONG" : "",
                  static_cast<unsigned long long>(result.nodes), best,
                  static_cast<double>(result.nodes) / best / 1e6);
    }
    std::printf("all  %12llu positions  %8.3f s  %6.2f M/s\n",
                static_cast<unsigned long long>(totalNodes), totalSeconds,
                static_cast<double>(totalNodes) / totalSeconds / 1e6);
  }
  return 0;
}
