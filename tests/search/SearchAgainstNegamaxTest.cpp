// SPDX-License-Identifier: GPL-3.0-or-later
// The middle-game search against plain negamax: the same root value with and without the table.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BuildSpeed.h"
#include "PlainNegamax.h"
#include "search/MidgameSearch.h"
#include "search/SearchBudget.h"
#include "search/Searcher.h"
#include "search/TranspositionTable.h"

namespace searchtest {
namespace {

// The budget and options of every search compared here. The comparison only holds for a
// full-width search: any selective pruning the search may have (cut-offs that guess from a
// shallower search) is to be switched off here, in this one place.
search::Limits FullWidthLimits(int maxDepth) {
  search::Limits limits;
  limits.maxDepth = maxDepth;
  // Full width over the evaluation the plain negamax uses: no selective cut-offs.
  limits.probCut = false;
  limits.learnedEvaluation = false;
  return limits;
}

// A middle-game search of its own, full width, with a table of `tableMegabytes` (0: none).
template <int N>
struct FullWidthSearch {
  explicit FullWidthSearch(size_t tableMegabytes)
      : budget(FullWidthLimits(60), nullptr), table(tableMegabytes), search(budget, table) {}
  search::SearchBudget budget;
  search::TranspositionTable table;
  search::MidgameSearch<N> search;
};

template <int N>
struct Case {
  search::BitBoard<N> board;
  std::vector<int32_t> values;  // plain negamax at depths 1 to 4
  uint64_t passes = 0;
};

constexpr int MaxDepth = 4;

// A game in which one side mostly plays the move that leaves the other fewest replies and
// the other plays at random: the squeezed side soon has few moves and often none, so the
// trees are small and hold passes.
template <int N>
search::BitBoard<N> SqueezedGame(std::mt19937& random, int empties, bool& ok) {
  using Bits = search::SquareBits<N>;
  const int m = N / 2;
  search::BitBoard<N> b(Bits::Single((m - 1) * N + m) | Bits::Single(m * N + m - 1),
                        Bits::Single((m - 1) * N + m - 1) | Bits::Single(m * N + m));
  bool squeezer = true;
  while (b.EmptyCount() > empties) {
    auto moves = b.Moves();
    if (!moves.Any()) {
      if (!b.OpponentMoves().Any()) {
        ok = false;
        return b;
      }
      b = b.Passed();
      squeezer = !squeezer;
      continue;
    }
    int chosen = -1;
    if (squeezer && random() % 4 != 0) {
      int fewest = N * N;
      for (auto left = moves; left.Any();) {
        const int sq = left.PopFirst();
        const int replies = b.Play(sq, b.Flips(sq)).Moves().Count();
        if (replies < fewest) {
          fewest = replies;
          chosen = sq;
        }
      }
    } else {
      int pick = static_cast<int>(random() % static_cast<unsigned>(moves.Count()));
      chosen = moves.PopFirst();
      while (pick-- > 0) chosen = moves.PopFirst();
    }
    b = b.Play(chosen, b.Flips(chosen));
    squeezer = !squeezer;
  }
  ok = true;
  return b;
}

// Positions of squeezed games with more empties than the solver takes, each small enough
// for plain negamax at four plies, `withPasses` of them with a pass inside their tree.
struct CaseSet {
  unsigned seed;
  int count;
  int withPasses;
  uint64_t nodeLimit;
};

template <int N>
std::vector<Case<N>> Cases(const CaseSet& set) {
  const int count = set.count;
  const int withPasses = set.withPasses;
  const uint64_t nodeLimit = set.nodeLimit;
  std::mt19937 random(set.seed);
  std::vector<Case<N>> cases;
  int passing = 0;
  const int minEmpties = search::Searcher<N>::SolveFrom + 1;
  for (int tries = 0; static_cast<int>(cases.size()) < count && tries < 20000; ++tries) {
    bool ok = false;
    const int empties = minEmpties + static_cast<int>(random() % 12);
    const auto b = SqueezedGame<N>(random, empties, ok);
    if (!ok) continue;
    PlainNegamax<N> plain;
    plain.nodeLimit = nodeLimit;
    Case<N> c{b, {}, 0};
    for (int depth = 1; depth <= MaxDepth; ++depth) c.values.push_back(plain.Value(b, depth));
    if (plain.nodes > nodeLimit) continue;
    c.passes = plain.passes;
    const bool passes = c.passes > 0;
    const int slotsLeft = count - static_cast<int>(cases.size());
    if (!passes && slotsLeft <= withPasses - passing) continue;
    passing += passes;
    cases.push_back(c);
  }
  return cases;
}

template <int N>
void AgreesWithPlainNegamax(unsigned seed) {
  const int count = SlowBuild ? 3 : 6;
  const auto cases = Cases<N>({seed, count, SlowBuild ? 2 : 3, SlowBuild ? 20000u : 150000u});
  ASSERT_EQ(static_cast<int>(cases.size()), count) << "too few positions on " << N;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case<N>& c = cases[i];
    SCOPED_TRACE("size " + std::to_string(N) + ", position " + std::to_string(i) + " (" +
                 std::to_string(c.board.EmptyCount()) + " empties, " + std::to_string(c.passes) +
                 " passes in its tree)");
    constexpr int32_t Inf = search::MidgameSearch<N>::Infinity;
    // One table kept through the depths, as iterative deepening keeps it.
    FullWidthSearch<N> deepening(1);
    for (int depth = 1; depth <= MaxDepth; ++depth) {
      SCOPED_TRACE("depth " + std::to_string(depth));
      const int32_t want = c.values[static_cast<size_t>(depth - 1)];
      FullWidthSearch<N> noTable(0);
      EXPECT_EQ(noTable.search.Search(c.board, depth, -Inf, Inf), want) << "without the table";
      FullWidthSearch<N> freshTable(1);
      EXPECT_EQ(freshTable.search.Search(c.board, depth, -Inf, Inf), want) << "with a new table";
      EXPECT_EQ(deepening.search.Search(c.board, depth, -Inf, Inf), want)
          << "with the table of the shallower searches";
      // Null windows around the value, on the table the full searches filled.
      for (const int32_t edge : {want - 1, want, want + 1}) {
        const int32_t got = deepening.search.Search(c.board, depth, edge - 1, edge);
        EXPECT_EQ(got >= edge, want >= edge) << "null window at " << edge << " gave " << got;
      }
      // The whole search as the game runs it: deepening at the root up to `depth`.
      search::Searcher<N> searcher(FullWidthLimits(depth), nullptr);
      const search::SearchResult r = searcher.Run(c.board);
      if (want >= search::MidgameSearch<N>::Win + N * N) {
        // A forced wipe-out or full board: the best there is, exact, and the search ends.
        EXPECT_EQ(r.score, N * N) << "the searcher's root";
        EXPECT_TRUE(r.exact);
        EXPECT_EQ(r.depth, c.board.EmptyCount());
      } else {
        EXPECT_EQ(r.score, want) << "the searcher's root";
        EXPECT_EQ(r.depth, depth);
        EXPECT_FALSE(r.exact);
      }
    }
  }
}

TEST(SearchAgainstNegamax, SameRootValueOnEverySizeAtDepthsOneToFour) {
  AgreesWithPlainNegamax<8>(11);
  AgreesWithPlainNegamax<10>(12);
  AgreesWithPlainNegamax<16>(13);
  AgreesWithPlainNegamax<20>(14);
}

}  // namespace
}  // namespace searchtest
