// SPDX-License-Identifier: GPL-3.0-or-later
// The learned evaluation in the search: full width when ProbCut is off, selective by default.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildSpeed.h"
#include "RandomPositions.h"
#include "search/BitBoard.h"
#include "search/FindMove.h"
#include "search/MidgameSearch.h"
#include "search/PatternEvaluation.h"
#include "search/PatternWeights.h"
#include "search/SearchBudget.h"
#include "search/TranspositionTable.h"

namespace searchtest {
namespace {

using Board = search::BitBoard<8>;
using Bits = search::SquareBits<8>;
using Search8 = search::MidgameSearch<8>;

// Minimax over the learned evaluation, every move at every node, no bounds, no table.
int32_t PlainNegamax(const Board& b, int depth, const search::PatternWeights& w) {
  // The end of the game is tested before the depth, so a finished position gets its terminal score
  // even at depth 0. A side that must pass at depth 0 is still evaluated, with a move count of
  // zero.
  Bits moves = b.Moves();
  if (depth == 0 || !moves.Any()) {
    if (!moves.Any() && !b.OpponentMoves().Any()) return Search8::Terminal(b);
    if (depth == 0) {
      return search::PatternEvaluate(w, b.Mine().Word(0), b.Theirs().Word(0), moves.Count(),
                                     b.OpponentMoves().Count());
    }
    // A pass keeps the depth. This cannot recurse forever, since the opponent is known to have a
    // move here.
    return -PlainNegamax(b.Passed(), depth, w);
  }
  // At least one move exists at this point, so the starting value is always replaced.
  int32_t best = -Search8::Infinity;
  while (moves.Any()) {
    const int sq = moves.PopFirst();
    best = std::max(best, -PlainNegamax(b.Play(sq, b.Flips(sq)), depth - 1, w));
  }
  return best;
}

// Compares root values over an open window, where pruning without guesses must give exactly the
// minimax value.
TEST(SelectiveSearch, WithProbCutOffTheSearchIsFullWidthOverTheLearnedEvaluation) {
  const search::PatternWeights* weights = search::BuiltInWeights();
  ASSERT_NE(weights, nullptr);
  search::Limits limits;
  limits.probCut = false;
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    // From 4 discs at the start, these leave at least 48, 30 and 16 empty squares; a pass uses up
    // a ply without filling one.
    for (const int plies : {12, 30, 44}) {
      const Board b = AfterRandomMoves<8>(seed, plies);
      for (int depth = 1; depth <= (SlowBuild ? 3 : 4); ++depth) {
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", " << plies << " plies, depth " << depth);
        // A new budget and table for each depth keep entries from a shallower search out of the
        // result.
        search::SearchBudget budget(limits, nullptr);
        search::TranspositionTable table(1);
        Search8 midgame(budget, table, limits);
        EXPECT_EQ(midgame.Search(b, depth, -Search8::Infinity, Search8::Infinity),
                  PlainNegamax(b, depth, *weights));
      }
    }
  }
}

// Runs the same positions twice with limits that differ in probCut alone, so a gap in the node
// counts comes from the selective cuts.
TEST(SelectiveSearch, MasterCutsByDefaultAndStillPlaysALegalMove) {
  // Middle games far from the solver's reach, searched to a fixed depth without a budget:
  // the node counts are the same on every run.
  const int depth = SlowBuild ? 5 : 7;
  uint64_t selective = 0, fullWidth = 0;
  for (const unsigned seed : {5u, 6u, 7u, 8u}) {
    const Board b = AfterRandomMoves<8>(seed, 20);
    // With a move available, the answer cannot rightly be a pass, and the square computed from it
    // below is meaningful.
    ASSERT_TRUE(b.Moves().Any());
    std::string cells(64, '.');
    // The side to move is drawn as 'B' whatever its colour in the random game, which matches the
    // 'B' to move passed to FromCells.
    for (int s = 0; s < 64; ++s)
      cells[static_cast<size_t>(s)] = b.Mine().Test(s) ? 'B' : b.Theirs().Test(s) ? 'W' : '.';
    const auto position = search::Position::FromCells(8, cells, 'B');
    search::Limits on;
    on.maxDepth = depth;
    search::Limits off = on;
    off.probCut = false;
    const search::SearchResult a = search::FindMove(position, on);
    const search::SearchResult c = search::FindMove(position, off);
    // Result squares count from 1 and bits from 0: row 3, column 4 is bit 2 * 8 + 3 = 19.
    EXPECT_TRUE(b.Moves().Test((a.move.row - 1) * 8 + a.move.col - 1));
    EXPECT_EQ(a.depth, depth);
    EXPECT_EQ(c.depth, depth);
    selective += a.nodes;
    fullWidth += c.nodes;
  }
  // The totals over all four positions are compared, so a single position may save nothing without
  // failing the test.
  EXPECT_LT(selective, fullWidth);
}

}  // namespace
}  // namespace searchtest
