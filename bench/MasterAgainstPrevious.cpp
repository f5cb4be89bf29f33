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

#include "bench/MatchGames.h"
#include "search/FindMove.h"

namespace bench {

namespace {

// The new Master's final disc difference in game `g`: opening g / 2, the new Master
// black in even games.
template <int N>
int PlayGame(const MasterMatchOptions& o, int g) {
  // Games 6 and 7 both start from opening 3, with the colours swapped, so an opening that favours
  // one colour favours each side once.
  const bool newIsBlack = g % 2 == 0;
  search::Limits newer;
  newer.nodes = o.nodes;
  newer.weights = o.weights;
  newer.largeWeights = o.largeWeights;
  newer.builtInLargeWeights = o.builtInLargeWeights;
  newer.probCut = o.probCut;
  // Copied only once `newer` is filled in, so both sides share the node budget and differ only in
  // what is changed below.
  search::Limits older = newer;
  // On larger boards `againstWeights` has no effect and the other side plays hand-weighted.
  if (o.againstWeights && N == 8) {
    older.weights = o.againstWeights;
  } else {
    older.learnedEvaluation = false;
    older.probCut = false;
    older.weights = nullptr;
    older.largeWeights = nullptr;
  }
  return PlayToTheEnd<N>(
      SeededOpening<N>(o.seed, static_cast<uint64_t>(g / 2), o.openingPlies), newIsBlack,
      [&](const search::Position& position, bool newToMove) {
        return search::FindMove(position, newToMove ? newer : older);
      },
      "master_match", g);
}

template <int N>
std::vector<int> PlayAll(const MasterMatchOptions& o) {
  // One slot per game, allocated before the threads start: each writes only its own games' slots,
  // so no lock is needed.
  std::vector<int> margins(static_cast<size_t>(o.games));
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  // Needs at least one thread; with none, every margin would stay 0 and count as a draw.
  for (int t = 0; t < o.threads; ++t) {
    pool.emplace_back([&] {
      // The shared counter gives each game to one thread. With 3 games and 2 threads it ends at 5,
      // each thread drawing one number too many and stopping.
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
    // Margins of 6, 0 and -2 give one win, one draw, one loss and a disc difference of 4.
    ++(m > 0 ? tally.wins : m == 0 ? tally.draws : tally.losses);
    tally.discDifference += m;
  }
  return tally;
}

}  // namespace bench
