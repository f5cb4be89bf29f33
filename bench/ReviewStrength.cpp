// SPDX-License-Identifier: GPL-3.0-or-later
// How good the review's judgement is at its default strength, against the exact solver.
//
// Usage: review_strength [--threads N] SET...
// Each SET holds 8 x 8 positions one a line in tavolen-analyze's notation (64 cells from A1,
// X black, O white, - empty; the side to move), anything after that ignored, such as
// tests/data/eval-20-empties.txt and tests/data/endgame-20-24-empties.txt. For each position
// the review's best move and its value, at the review's default strength, are set against
// the exact solver's: how often the review's move is one of the solver's best, and the mean
// absolute error of its value in discs, by the number of empty squares.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "review/Review.h"
#include "rules/Position.h"
#include "search/FindMove.h"
#include "search/MoveValues.h"

namespace {

engine::Position PositionOf(const std::string& cells, char side) {
  std::vector<std::string> rows;
  for (int r = 0; r < 8; ++r) {
    std::string row;
    for (int c = 0; c < 8; ++c) {
      const char cell = cells[static_cast<size_t>(r * 8 + c)];
      row += cell == 'X' ? 'B' : cell == 'O' ? 'W' : '.';
    }
    rows.push_back(row);
  }
  return engine::Position::FromRows(rows, side == 'X' ? 'B' : 'W');
}

int Empties(const engine::Position& p) {
  return p.Size() * p.Size() - p.DiscsOnBoard();
}

search::Limits Exact() {
  search::Limits limits;
  limits.exact = true;
  return limits;
}

// The exact value of the position after `move` for the side that played it.
int ExactAfter(const engine::Position& p, engine::Square move) {
  const engine::Position next = p.Play(move);
  if (next.MustPass()) {
    const engine::Position passed = next.Pass();
    if (passed.MustPass()) {
      return p.Mover() == engine::BlackMark
                 ? next.Discs(engine::BlackMark) - next.Discs(engine::WhiteMark)
                 : next.Discs(engine::WhiteMark) - next.Discs(engine::BlackMark);
    }
    return search::FindMove(passed, Exact()).score;
  }
  return -search::FindMove(next, Exact()).score;
}

struct Tally {
  int positions = 0;
  int agreeing = 0;
  double absoluteError = 0;
};

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = 4;
  std::vector<const char*> setPaths;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else {
      setPaths.push_back(argv[i]);
    }
  }
  if (setPaths.empty()) {
    std::fprintf(stderr, "usage: review_strength [--threads N] SET...\n");
    return 2;
  }
  std::vector<engine::Position> set;
  for (const char* path : setPaths) {
    std::ifstream in(path);
    std::string line;
    size_t before = set.size();
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string cells, side;
      if (words >> cells >> side && cells.size() == 64) set.push_back(PositionOf(cells, side[0]));
    }
    if (set.size() == before) {
      std::fprintf(stderr, "review_strength: no positions in %s\n", path);
      return 1;
    }
  }
  const review::ReviewOptions options = review::DefaultReviewOptions(8);
  std::map<int, Tally> byEmpties;
  std::mutex tallying;
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < set.size();) {
      const engine::Position& p = set[i];
      if (p.MustPass()) continue;
      {
        const search::MoveValues judged = search::ValueEveryMove(p, options.limits);
        const search::SearchResult exact = search::FindMove(p, Exact());
        const search::MoveValue& best = judged.moves.front();
        const engine::Square move{static_cast<int16_t>(best.move.row),
                                  static_cast<int16_t>(best.move.col)};
        const bool agrees = ExactAfter(p, move) == exact.score;
        const double error =
            std::abs(review::ScoreInDiscs(best.score, best.exact, 8) - exact.score);
        {
          const std::lock_guard lock(tallying);
          Tally& t = byEmpties[Empties(p)];
          ++t.positions;
          t.agreeing += agrees ? 1 : 0;
          t.absoluteError += error;
        }
      }
    }
  };
  {
    std::vector<std::jthread> pool;
    for (unsigned k = 0; k < threads; ++k) pool.emplace_back(work);
  }
  std::printf("%zu positions; the review at depth %d, solving from %d empties\n", set.size(),
              options.limits.maxDepth, options.exactEmpties);
  std::printf("empties  positions  best move agrees  mean absolute error\n");
  Tally all;
  for (auto it = byEmpties.rbegin(); it != byEmpties.rend(); ++it) {
    const Tally& t = it->second;
    std::printf("%7d  %9d  %15.1f%%  %14.2f discs\n", it->first, t.positions,
                100.0 * t.agreeing / t.positions, t.absoluteError / t.positions);
    all.positions += t.positions;
    all.agreeing += t.agreeing;
    all.absoluteError += t.absoluteError;
  }
  std::printf("    all  %9d  %15.1f%%  %14.2f discs\n", all.positions,
              100.0 * all.agreeing / all.positions, all.absoluteError / all.positions);
  return 0;
}
