// SPDX-License-Identifier: GPL-3.0-or-later
// Every move valued in one search against each move searched alone, and against the solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "BuildSpeed.h"
#include "RandomPositions.h"
#include "search/FindMove.h"
#include "search/MidgameSearch.h"
#include "search/MoveValuesSearch.h"
#include "search/SearchBudget.h"
#include "search/TranspositionTable.h"

namespace searchtest {
namespace {

// Writes the mover's discs as B and gives Black the move, whichever colour was really to play. The
// mover stays the same side, so scores from the position can be compared with scores from the bit
// board without a change of sign.
template <int N>
search::Position ToPosition(const search::BitBoard<N>& b) {
  std::string cells;
  for (int s = 0; s < N * N; ++s) cells += b.Mine().Test(s) ? 'B' : b.Theirs().Test(s) ? 'W' : '.';
  return search::Position::FromCells(N, cells, 'B');
}

// Squares count rows and columns from 1, bit indices from 0: row 3, column 4 on 8 x 8 is 2 * 8 + 3
// = 19. A pass, which has row 0, would come out negative, so this is for real moves only.
template <int N>
int Index(const search::Square& s) {
  return (s.row - 1) * N + (s.col - 1);
}

// Each legal move once, best first.
template <int N>
void ExpectEveryMoveOnceBestFirst(const search::BitBoard<N>& b, const search::MoveValues& v) {
  std::vector<int> valued;
  for (const search::MoveValue& m : v.moves) valued.push_back(Index<N>(m.move));
  // Sorted to line up with PopFirst, which has to yield squares in ascending order for the
  // comparison to hold. Comparing vectors, not sets, also catches a move valued twice.
  std::sort(valued.begin(), valued.end());
  std::vector<int> legal;
  for (auto moves = b.Moves(); moves.Any();) legal.push_back(moves.PopFirst());
  EXPECT_EQ(valued, legal);
  for (size_t i = 1; i < v.moves.size(); ++i)
    EXPECT_GE(v.moves[i - 1].score, v.moves[i].score) << "not best first at " << i;
}

// The value of playing `sq` searched alone: the child searched `depth - 1` plies, full
// width, with a table of its own.
template <int N>
int32_t AloneAtDepth(const search::BitBoard<N>& b, int sq, int depth,
                     const search::Limits& limits) {
  search::SearchBudget budget(limits, nullptr);
  search::TranspositionTable table(1);
  search::MidgameSearch<N> midgame(budget, table, limits);
  constexpr int32_t Inf = search::MidgameSearch<N>::Infinity;
  // The child is seen from the opponent's side, hence the minus. The move itself is the first ply,
  // so at depth 1 the child is searched 0 plies deep. The open window makes the result a value and
  // not just a bound.
  return -midgame.Search(b.Play(sq, b.Flips(sq)), depth - 1, -Inf, Inf);
}

struct DepthCase {
  unsigned seed;
  int plies;
  bool learned;
};

template <int N>
void SameAsEachMoveAlone(const std::vector<DepthCase>& cases, int maxDepth) {
  for (const DepthCase& c : cases) {
    const search::BitBoard<N> b = AfterRandomMoves<N>(c.seed, c.plies);
    // The rounds below are expected to be depth-limited and not exact, so the position needs more
    // empties than the point where the searcher starts solving.
    ASSERT_GT(b.EmptyCount(), search::Searcher<N>::SolveFrom);
    ASSERT_TRUE(b.Moves().Any());
    SCOPED_TRACE("size " + std::to_string(N) + ", seed " + std::to_string(c.seed) + ", " +
                 std::to_string(c.plies) + " plies, " + (c.learned ? "learned" : "hand-weighted"));
    search::Limits limits;
    limits.maxDepth = maxDepth;
    // ProbCut prunes by guesses made against the current window, and the windows differ between
    // the joint search and a move searched alone. With it on, the two could rightly disagree.
    limits.probCut = false;
    limits.learnedEvaluation = c.learned;
    limits.builtInLargeWeights = c.learned;
    std::vector<search::MoveValues> rounds;
    const search::MoveValues all =
        search::ValueEveryMove(ToPosition<N>(b), limits, nullptr,
                               [&](const search::MoveValues& v) { rounds.push_back(v); });
    // Fatal, because the loop below takes the report for a depth from index depth - 1.
    ASSERT_EQ(static_cast<int>(rounds.size()), maxDepth) << "one report a ply";
    for (int depth = 1; depth <= maxDepth; ++depth) {
      SCOPED_TRACE("depth " + std::to_string(depth));
      const search::MoveValues& round = rounds[static_cast<size_t>(depth - 1)];
      EXPECT_EQ(round.depth, depth);
      EXPECT_FALSE(round.exact);
      ExpectEveryMoveOnceBestFirst<N>(b, round);
      for (const search::MoveValue& m : round.moves) {
        EXPECT_EQ(m.score, AloneAtDepth<N>(b, Index<N>(m.move), depth, limits))
            << "move " << m.move.row << "," << m.move.col;
        EXPECT_FALSE(m.exact);
      }
      // The best value is the game's own search's value of the position at that depth.
      search::Limits deep = limits;
      deep.maxDepth = depth;
      const search::SearchResult game = search::FindMove(ToPosition<N>(b), deep);
      // The front move is the best one, as the order was checked above. This ties the values to
      // the search that picks the move in a game, run with the same limits and stopped at this
      // depth.
      EXPECT_EQ(round.moves.front().score, game.score);
    }
    EXPECT_EQ(all.moves, rounds.back().moves);
    EXPECT_EQ(all.depth, maxDepth);
    EXPECT_FALSE(all.cancelled);
  }
}

TEST(MoveValues, EachMoveAsSearchedAloneAtEveryDepthOnEverySize) {
  const int depth = SlowBuild ? 3 : 4;
  SameAsEachMoveAlone<8>({{1, 12, true}, {2, 20, true}, {3, 16, false}, {4, 8, false}}, depth);
  SameAsEachMoveAlone<10>({{5, 20, true}, {6, 40, false}}, depth);
  SameAsEachMoveAlone<16>({{7, 40, false}, {8, 120, false}}, SlowBuild ? 2 : 3);
  SameAsEachMoveAlone<20>({{9, 60, false}, {10, 200, false}}, SlowBuild ? 2 : 3);
}

// The value of playing `sq` solved alone by the game's search.
template <int N>
int32_t Solved(const search::BitBoard<N>& b, int sq) {
  // Solves the child to the end and negates, since its score belongs to the opponent.
  search::Limits exact;
  exact.exact = true;
  const search::BitBoard<N> child = b.Play(sq, b.Flips(sq));
  return -search::FindMove(ToPosition<N>(child), exact).score;
}

// The empties wanted, turned into a number of random moves: 13 on 8 x 8 means 64 - 4 - 13 = 47
// moves after the four starting discs.
struct EndgameCase {
  unsigned seed;
  int empties;
};

template <int N>
void SameAsTheSolver(const std::vector<EndgameCase>& cases) {
  for (const EndgameCase& c : cases) {
    // Random play fills one square a move; a game that ends early is skipped.
    const search::BitBoard<N> b = AfterRandomMoves<N>(c.seed, N * N - 4 - c.empties);
    // This also skips a position where the mover merely has to pass, as there would be no move to
    // value.
    if (!b.Moves().Any()) continue;
    SCOPED_TRACE("size " + std::to_string(N) + ", seed " + std::to_string(c.seed) + ", " +
                 std::to_string(b.EmptyCount()) + " empties");
    // Solved outright, and by the plan a budget gives (deepening first, then the solver).
    search::Limits exact;
    exact.exact = true;
    search::Limits budget;
    // The budget must be large enough for the solver to finish, as the result is required to be
    // exact under both sets of limits.
    budget.nodes = 2'000'000'000;
    for (const search::Limits& limits : {exact, budget}) {
      int reports = 0;
      const search::MoveValues v = search::ValueEveryMove(
          ToPosition<N>(b), limits, nullptr, [&](const search::MoveValues&) { ++reports; });
      // Fatal, because exact scores count whole discs and others are on a scale a hundred times
      // finer, so comparing an unfinished result with the solver would mean nothing.
      ASSERT_TRUE(v.exact);
      EXPECT_EQ(v.depth, b.EmptyCount());
      EXPECT_GE(reports, 1);
      ExpectEveryMoveOnceBestFirst<N>(b, v);
      for (const search::MoveValue& m : v.moves) {
        EXPECT_TRUE(m.exact);
        EXPECT_EQ(m.score, Solved<N>(b, Index<N>(m.move)))
            << "move " << m.move.row << "," << m.move.col;
      }
      // A second check on the sign and the order: the best move's value must equal the solved
      // value of the position itself.
      EXPECT_EQ(v.moves.front().score, search::FindMove(ToPosition<N>(b), exact).score);
    }
  }
}

TEST(MoveValues, ExactValuesAreTheSolversOnEverySize) {
  // Most empties a case may have. The 10 x 10 case takes one fewer, so 12, or 9 in a slow build.
  const int most = SlowBuild ? 10 : 13;
  SameAsTheSolver<8>({{21, most}, {22, 9}, {23, 11}, {24, 6}});
  SameAsTheSolver<10>({{25, most - 1}, {26, 8}});
  SameAsTheSolver<16>({{27, 10}, {28, 7}});
  SameAsTheSolver<20>({{29, 9}, {30, 6}});
}

TEST(MoveValues, CancelledKeepsTheLastCompleteDepth) {
  const search::BitBoard<8> b = AfterRandomMoves<8>(41, 14);
  search::Limits limits;
  limits.probCut = false;
  std::atomic<bool> cancel{false};
  std::vector<search::MoveValues> rounds;
  const search::MoveValues v =
      search::ValueEveryMove(ToPosition<8>(b), limits, &cancel, [&](const search::MoveValues& r) {
        rounds.push_back(r);
        // The flag is set inside the report, after the round was stored, so depth 5 is complete
        // before the search can see it.
        if (r.depth == 5) cancel.store(true);
      });
  EXPECT_TRUE(v.cancelled);
  // The sixth round may finish before the flag is seen (it is read every 2,048 positions).
  ASSERT_GE(rounds.size(), 5u);
  EXPECT_LE(rounds.size(), 6u);
  // A round cut off part way must leave no trace: the result has to be the last reported round, in
  // depth and in moves.
  EXPECT_EQ(v.depth, rounds.back().depth);
  EXPECT_EQ(v.moves, rounds.back().moves);
  EXPECT_FALSE(v.exact);
}

TEST(MoveValues, NoLegalMoveHasNoValues) {
  // Black to move has no square to play: White's discs have no Black disc beyond them.
  const search::Position p =
      search::Position::FromRows({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
                                  "WWWWWWWW", "WWWWWWW.", "WWWWWW.B"},
                                 'B');
  const search::MoveValues v = search::ValueEveryMove(p, search::Limits{});
  // A pass gives an empty list and depth 0, so callers must check for moves before they take the
  // front one.
  EXPECT_TRUE(v.moves.empty());
  EXPECT_EQ(v.depth, 0);
}

}  // namespace
}  // namespace searchtest
