// SPDX-License-Identifier: GPL-3.0-or-later
// Master against the previous Master (hand-weighted evaluation, full width) at equal nodes.
//
// Usage: master_match [--size N] [--games G] [--nodes N] [--opening-plies K] [--seed S]
//                     [--parallel T] [--weights FILE] [--no-probcut]
// Plays G games (G / 2 openings of K random plies, each played once with either side
// black) and prints the new Master's wins, draws and losses and its score (a draw counts
// half). Both search the same number of positions a move, so the result is the same on
// every run and machine, whatever the threads.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "search/BitBoard.h"
#include "search/FindMove.h"
#include "search/PatternWeights.h"
#include "train/Random.h"

namespace {

struct Options {
  int size = 8;
  int games = 200;
  uint64_t nodes = 300000;
  int openingPlies = 8;
  uint64_t seed = 1;
  int threads = 1;
  std::shared_ptr<const search::PatternWeights> weights;
  bool probCut = true;
};

template <int N>
search::BitBoard<N> Start() {
  search::SquareBits<N> black, white;
  const int m = N / 2;
  white.Set((m - 1) * N + m - 1);
  white.Set(m * N + m);
  black.Set((m - 1) * N + m);
  black.Set(m * N + m - 1);
  return search::BitBoard<N>(black, white);
}

template <int N>
search::Position PositionOf(const search::BitBoard<N>& b, bool blackToMove) {
  std::string cells(static_cast<size_t>(N * N), '.');
  const char own = blackToMove ? 'B' : 'W';
  const char other = blackToMove ? 'W' : 'B';
  for (int s = 0; s < N * N; ++s) {
    if (b.Mine().Test(s)) cells[static_cast<size_t>(s)] = own;
    if (b.Theirs().Test(s)) cells[static_cast<size_t>(s)] = other;
  }
  return search::Position::FromCells(N, cells, blackToMove ? 'B' : 'W');
}

// The new Master's final disc difference in game `g`: opening g / 2, the new Master
// black in even games.
template <int N>
int PlayGame(const Options& o, int g) {
  train::Random random(o.seed, static_cast<uint64_t>(g / 2));
  search::BitBoard<N> b = Start<N>();
  bool blackToMove = true;
  for (int ply = 0; ply < o.openingPlies && b.Moves().Any(); ++ply) {
    search::SquareBits<N> moves = b.Moves();
    int pick = random.Below(moves.Count());
    int sq = moves.PopFirst();
    while (pick-- > 0) sq = moves.PopFirst();
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
  }
  const bool newIsBlack = g % 2 == 0;
  search::Limits newer;
  newer.nodes = o.nodes;
  newer.weights = o.weights;
  newer.probCut = o.probCut;
  search::Limits older = newer;
  older.learnedEvaluation = false;
  older.probCut = false;
  older.weights = nullptr;
  while (true) {
    if (!b.Moves().Any()) {
      if (!b.OpponentMoves().Any()) break;
      b = b.Passed();
      blackToMove = !blackToMove;
      continue;
    }
    const bool newToMove = blackToMove == newIsBlack;
    const search::SearchResult r =
        search::FindMove(PositionOf(b, blackToMove), newToMove ? newer : older);
    const int sq = (r.move.row - 1) * N + (r.move.col - 1);
    if (r.move.IsPass() || !b.Moves().Test(sq)) {
      std::fprintf(stderr, "master_match: an illegal move in game %d\n", g);
      std::exit(1);
    }
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
  }
  const int moverScore = b.FinalScore();
  const bool newMoves = blackToMove == newIsBlack;
  return newMoves ? moverScore : -moverScore;
}

template <int N>
std::vector<int> PlayAll(const Options& o) {
  std::vector<int> margins(static_cast<size_t>(o.games));
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < o.threads; ++t) {
    pool.emplace_back([&] {
      for (int g = next++; g < o.games; g = next++)
        margins[static_cast<size_t>(g)] = PlayGame<N>(o, g);
    });
  }
  for (std::thread& t : pool) t.join();
  return margins;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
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
      std::ifstream in(v, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      const std::string bytes = s.str();
      std::string error;
      o.weights = search::PatternWeights::Parse(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                bytes.size(), error);
      if (!o.weights) {
        std::fprintf(stderr, "master_match: %s: %s\n", v, error.c_str());
        return 1;
      }
    } else {
      std::fprintf(stderr, "master_match: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  std::vector<int> margins;
  switch (o.size) {
    case 8:
      margins = PlayAll<8>(o);
      break;
    case 10:
      margins = PlayAll<10>(o);
      break;
    case 16:
      margins = PlayAll<16>(o);
      break;
    case 20:
      margins = PlayAll<20>(o);
      break;
    default:
      std::fprintf(stderr, "master_match: the board is 8, 10, 16 or 20 squares a side\n");
      return 2;
  }
  int wins = 0, draws = 0, losses = 0;
  long total = 0;
  for (const int m : margins) {
    ++(m > 0 ? wins : m == 0 ? draws : losses);
    total += m;
  }
  std::printf(
      "new Master (learned evaluation%s) against the previous Master, %d x %d, %llu "
      "nodes a move, %d games from %d openings of %d random plies (seed %llu): "
      "%d wins, %d draws, %d losses, score %.1f %%, mean disc difference %+.1f\n",
      o.probCut ? ", ProbCut" : "", o.size, o.size, static_cast<unsigned long long>(o.nodes),
      o.games, o.games / 2, o.openingPlies, static_cast<unsigned long long>(o.seed), wins, draws,
      losses, 100.0 * (wins + 0.5 * draws) / o.games, static_cast<double>(total) / o.games);
  return 0;
}
