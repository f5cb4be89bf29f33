// SPDX-License-Identifier: GPL-3.0-or-later
// Master against the previous Master: the seeded openings, the games and their tally.
#include "bench/MasterAgainstPrevious.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "search/BitBoard.h"
#include "search/FindMove.h"
#include "train/Random.h"

namespace bench {

namespace {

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
int PlayGame(const MasterMatchOptions& o, int g) {
  train::Random random(o.seed, static_cast<uint64_t>(g / 2));
  search::BitBoard<N> b = search::BitBoard<N>::Start();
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
  newer.largeWeights = o.largeWeights;
  newer.builtInLargeWeights = o.builtInLargeWeights;
  newer.probCut = o.probCut;
  search::Limits older = newer;
  if (o.againstWeights && N == 8) {
    older.weights = o.againstWeights;
  } else {
    older.learnedEvaluation = false;
    older.probCut = false;
    older.weights = nullptr;
    older.largeWeights = nullptr;
  }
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
std::vector<int> PlayAll(const MasterMatchOptions& o) {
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

MasterMatchTally PlayMasterAgainstPrevious(const MasterMatchOptions& options) {
  std::vector<int> margins;
  switch (options.size) {
    case 8:
      margins = PlayAll<8>(options);
      break;
    case 10:
      margins = PlayAll<10>(options);
      break;
    case 16:
      margins = PlayAll<16>(options);
      break;
    case 20:
      margins = PlayAll<20>(options);
      break;
    default:
      throw std::invalid_argument("the board is 8, 10, 16 or 20 squares a side");
  }
  MasterMatchTally tally;
  for (const int m : margins) {
    ++(m > 0 ? tally.wins : m == 0 ? tally.draws : tally.losses);
    tally.discDifference += m;
  }
  return tally;
}

}  // namespace bench
