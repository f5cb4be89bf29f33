// SPDX-License-Identifier: GPL-3.0-or-later
// The search's answers: sound moves, exact scores near the end, passes, repeatable budgets.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BuildSpeed.h"
#include "GameRules.h"
#include "search/FindMove.h"

namespace searchtest {
namespace {

using Rows = std::vector<std::string>;

// `corner` drawn in the top left of an otherwise empty board of `size`.
Rows InCorner(const Rows& corner, int size) {
  Rows rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
  for (size_t r = 0; r < corner.size(); ++r) rows[r].replace(0, corner[r].size(), corner[r]);
  return rows;
}

// A position of about half-filled board on each size, reached by the same random legal
// moves of the game's rules every time.
Rows MiddleGame(int size, unsigned seed) {
  Rows rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
  const size_t m = static_cast<size_t>(size / 2);
  rows[m - 1][m - 1] = rows[m][m] = 'W';
  rows[m - 1][m] = rows[m][m - 1] = 'B';
  std::mt19937 random(seed);
  char toMove = 'B';
  for (int ply = 0; ply < size * size / 2 - 4; ++ply) {
    const auto legal = GameRules::LegalSquares(rows, toMove);
    if (!legal.empty()) rows = GameRules::AfterMove(rows, toMove, legal[random() % legal.size()]);
    toMove = toMove == 'B' ? 'W' : 'B';
  }
  return rows;
}

search::Limits Nodes(uint64_t nodes) {
  search::Limits limits;
  limits.nodes = nodes;
  return limits;
}

// Black can take the top-left corner, and the whole top edge with it, on any board.
TEST(Search, TakesAnObviousCornerOnEverySize) {
  const Rows corner = {
      ".WWWWB..",  //
      "..WWB...",  //
      "..WBWB..",  //
      "..BWWB..",  //
      "...BBB..",  //
  };
  for (int size : {8, 10, 16, 20}) {
    SCOPED_TRACE(size);
    const auto r = search::FindMove(search::Position::FromRows(InCorner(corner, size), 'B'),
                                    Nodes((size == 20 ? 30000 : 100000) / BudgetDivisor));
    EXPECT_EQ(r.move, (search::Square{1, 1}));
    EXPECT_FALSE(r.exact);
    EXPECT_GE(r.depth, 2);
  }
}

// Ten empties: Black wins by 4 with A1. The game's best computer, judging one move ahead,
// prefers A8, after which White wins by 8.
TEST(Search, SeesAForcedWinTheOneMoveComputerMisses) {
  const Rows rows = {
      ".BWW..B.",  //
      ".WWBBBB.",  //
      "WWBWBBB.",  //
      "WWWBWBBB",  //
      "WWWBBWB.",  //
      "WWWBWBWB",  //
      "WWWWBB.W",  //
      ".WWBBBBB",  //
  };
  const auto expert = GameRules::ExpertChoice(rows, 'B');
  ASSERT_EQ(expert, (GameRules::Square{8, 1}));
  search::Limits exact;
  exact.exact = true;
  const auto afterExpert = search::FindMove(
      search::Position::FromRows(GameRules::AfterMove(rows, 'B', expert), 'W'), exact);
  EXPECT_EQ(afterExpert.score, 8);  // for White

  // An ordinary budget is enough: with 10 empties the solver takes over.
  const auto r = search::FindMove(search::Position::FromRows(rows, 'B'), Nodes(2'000'000));
  EXPECT_TRUE(r.exact);
  EXPECT_EQ(r.score, 4);
  EXPECT_EQ(r.move, (search::Square{1, 1}));
  EXPECT_EQ(r.depth, 10);
  ASSERT_FALSE(r.principalVariation.empty());
  EXPECT_EQ(r.principalVariation.front(), r.move);
}

TEST(Search, PassesWhenItMustAndScoresTheEndOfTheGame) {
  // White has no move; Black, after the pass, takes the last square.
  const Rows mustPass = {
      "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
      "BBBBBBBB", "BBBBBBBB", "BBBBBBWW", "BBBBBBW.",
  };
  search::Limits exact;
  exact.exact = true;
  const auto pass = search::FindMove(search::Position::FromRows(mustPass, 'W'), exact);
  EXPECT_TRUE(pass.move.IsPass());
  EXPECT_FALSE(pass.gameOver);
  EXPECT_TRUE(pass.exact);
  EXPECT_EQ(pass.score, -64);  // Black takes H8 and turns all three white discs

  // Nobody can move: the game is over, and the empty squares go to the winner.
  const Rows over = {
      "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
      "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBB..",
  };
  const auto end = search::FindMove(search::Position::FromRows(over, 'W'), Nodes(1000));
  EXPECT_TRUE(end.move.IsPass());
  EXPECT_TRUE(end.gameOver);
  EXPECT_TRUE(end.exact);
  EXPECT_EQ(end.score, -64);
}

// A node budget alone decides where the search stops: twice the same answer and count.
TEST(Search, NodeBudgetIsDeterministicOnEverySize) {
  for (int size : {8, 10, 16, 20}) {
    SCOPED_TRACE(size);
    const Rows rows = MiddleGame(size, 5);
    const auto position = search::Position::FromRows(rows, 'B');
    const uint64_t budget = (size == 20 ? 40000 : 150000) / BudgetDivisor;
    const auto first = search::FindMove(position, Nodes(budget));
    const auto second = search::FindMove(position, Nodes(budget));
    EXPECT_EQ(first.move, second.move);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.depth, second.depth);
    EXPECT_EQ(first.nodes, second.nodes);
    EXPECT_EQ(first.principalVariation, second.principalVariation);
    EXPECT_LE(first.nodes, budget);
    EXPECT_GE(first.depth, 2);
    const auto legal = GameRules::LegalSquares(rows, 'B');
    if (legal.empty()) {
      EXPECT_TRUE(first.move.IsPass());
    } else {
      EXPECT_NE(
          std::find(legal.begin(), legal.end(), GameRules::Square{first.move.row, first.move.col}),
          legal.end());
    }
  }
}

// More budget searches deeper; the time budget stops a search that has no node budget.
TEST(Search, BudgetsBoundTheWork) {
  const auto position = search::Position::FromRows(MiddleGame(8, 9), 'B');
  const auto small = search::FindMove(position, Nodes(2000));
  const auto large = search::FindMove(position, Nodes(400000 / BudgetDivisor));
  EXPECT_LT(small.depth, large.depth);
  search::Limits timed;
  timed.seconds = 0.05;
  const auto r = search::FindMove(search::Position::FromRows(MiddleGame(20, 9), 'B'), timed);
  EXPECT_GE(r.depth, 1);
  EXPECT_FALSE(r.cancelled);
  EXPECT_LT(r.seconds, 2.0);  // a generous bound for slow sanitizer builds: it must stop
}

TEST(Search, RefusesPositionsItCannotHold) {
  EXPECT_THROW(search::Position::FromRows({"BW", "WB"}, 'B'), std::invalid_argument);
  EXPECT_THROW(search::Position::FromRows(Rows(8, "........"), 'X'), std::invalid_argument);
  EXPECT_THROW(search::Position::FromRows(Rows(8, ".......Q"), 'B'), std::invalid_argument);
  EXPECT_THROW(search::Position::FromRows(Rows(8, "......."), 'B'), std::invalid_argument);
}

}  // namespace
}  // namespace searchtest
