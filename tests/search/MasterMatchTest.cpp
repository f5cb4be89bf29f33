// SPDX-License-Identifier: GPL-3.0-or-later
// A quick strength check: the search against the game's best one-move computer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSpeed.h"
#include "GameRules.h"
#include "search/FindMove.h"

namespace searchtest {
namespace {

using Rows = std::vector<std::string>;

struct MatchCase {
  int size;
  uint64_t nodesPerMove;
  int games;  // 1 to 4: the search as Black, as White, then both again from the crossed centre
};

// Plays one whole game, the search as `searchSide`, the game's "Expert" choice for the
// other; returns the search side's final disc difference.
int PlayGame(int size, uint64_t nodes, char searchSide, bool crossedOpening) {
  Rows rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
  const size_t m = static_cast<size_t>(size / 2);
  rows[m - 1][m - 1] = rows[m][m] = crossedOpening ? 'B' : 'W';
  rows[m - 1][m] = rows[m][m - 1] = crossedOpening ? 'W' : 'B';
  char toMove = 'B';
  search::Limits limits;
  limits.nodes = nodes;
  limits.tableMegabytes = 1;  // plenty for these budgets, and quick to clear every move
  for (int passes = 0; passes < 2;) {
    GameRules::Square square{0, 0};
    if (toMove == searchSide) {
      const auto r = search::FindMove(search::Position::FromRows(rows, toMove), limits);
      square = {r.move.row, r.move.col};
    } else {
      square = GameRules::ExpertChoice(rows, toMove);
    }
    if (square.row == 0) {
      EXPECT_TRUE(GameRules::LegalSquares(rows, toMove).empty());
      ++passes;
    } else {
      passes = 0;
      const auto legal = GameRules::LegalSquares(rows, toMove);
      EXPECT_NE(std::find(legal.begin(), legal.end(), square), legal.end());
      rows = GameRules::AfterMove(rows, toMove, square);
    }
    toMove = toMove == 'B' ? 'W' : 'B';
  }
  int diff = 0;
  for (const auto& row : rows) {
    for (char c : row) diff += c == searchSide ? 1 : c == '.' ? 0 : -1;
  }
  return diff;
}

// Both colours and both arrangements of the centre on 8 x 8 and fewer games on the larger
// boards, with small node budgets (deterministic, and quick enough for the sanitizer
// build). The real strength table is skill_table's; this catches a search that has
// stopped being better than one move.
TEST(MasterMatch, BeatsTheOneMoveExpertOnEverySize) {
  for (const MatchCase c : {MatchCase{8, 20000, 4}, MatchCase{10, 8000, 2}, MatchCase{16, 2000, 1},
                            MatchCase{20, 1000, 1}}) {
    // The sanitizer build plays 8 x 8 only: the larger boards' games take minutes there.
    if (SlowBuild && c.size > 8) continue;
    for (int game = 0; game < c.games; ++game) {
      const char side = game % 2 == 0 ? 'B' : 'W';
      const bool crossed = game >= 2;
      SCOPED_TRACE(std::to_string(c.size) + " side " + side + (crossed ? " crossed" : ""));
      EXPECT_GT(PlayGame(c.size, c.nodesPerMove, side, crossed), 0);
    }
  }
}

}  // namespace
}  // namespace searchtest
