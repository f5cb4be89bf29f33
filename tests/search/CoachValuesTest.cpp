// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's values in discs: each evaluation's scale, and the game's squares and best moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/CoachValues.h"
#include "search/MidgameSearch.h"

namespace searchtest {
namespace {

constexpr int32_t Win = search::MidgameSearch<8>::Win;

TEST(CoachValues, DiscsOnEachEvaluationsScale) {
  ASSERT_TRUE(search::CoachUsesLearnedWeights(8)) << "the 8 x 8 weights are built in";
  ASSERT_TRUE(search::CoachUsesLearnedWeights(10)) << "the 10 x 10 weights are built in";
  EXPECT_FALSE(search::CoachUsesLearnedWeights(16));
  EXPECT_FALSE(search::CoachUsesLearnedWeights(20));
  struct Case {
    int32_t score;
    bool exact;
    int size;
    int empties;
    double discs;
  };
  const std::vector<Case> cases{
      {-12, true, 8, 10, -12},          // solved: discs already
      {30, true, 20, 30, 30},           //
      {Win + 6, false, 16, 100, 6},     // a won ending inside the search
      {-Win - 40, false, 10, 50, -40},  //
      {437, false, 8, 40, 4.37},        // the learned evaluation's hundredths
      {-250, false, 10, 70, -2.5},      //
      // The hand-weighted evaluation at the middle of the first quarter of 16 x 16 (32 of
      // its 256 squares filled), between the first two quarters, and in the last.
      {1000, false, 16, 224, 6.959},
      {1000, false, 16, 192, (6.959 + 15.808) / 2},
      {-1000, false, 16, 4, -33.131},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(search::CoachDiscs(c.score, c.exact, c.size, c.empties), c.discs, 1e-9)
        << c.score << " on " << c.size << " with " << c.empties << " empties";
  }
  // Every size's hand-weighted scale is fitted: a corner's worth is some discs, never none.
  for (const int size : {16, 20}) {
    for (const int empties : {size * size - 8, size * size / 2, 10}) {
      const double corner = search::CoachDiscs(300, false, size, empties);
      EXPECT_GT(corner, 0.5) << size << ", " << empties;
      EXPECT_LT(corner, 30) << size << ", " << empties;
    }
  }
}

TEST(CoachValues, RoundedOnTheGamesSquaresEveryMoveThatReadsAsTheBestMarked) {
  const engine::Position position =
      engine::Position::FromRows({"........", "........", "........", "...WB...", "...BW...",
                                  "........", "........", "........"},
                                 engine::WhiteMark);
  search::MoveValues values;
  values.depth = 5;
  values.moves = {
      {{3, 5}, 149, false}, {{5, 3}, 149, false}, {{4, 6}, -151, false}, {{6, 4}, -449, false}};
  const search::CoachValues shown = search::CoachValuesOf(values, position);
  EXPECT_EQ(shown.depth, 5);
  EXPECT_FALSE(shown.exact);
  ASSERT_EQ(shown.moves.size(), 4u);
  const std::vector<engine::Square> squares{{3, 5}, {5, 3}, {4, 6}, {6, 4}};
  const std::vector<int> discs{1, 1, -2, -4};
  const std::vector<bool> best{true, true, false, false};
  for (size_t i = 0; i < squares.size(); ++i) {
    EXPECT_EQ(shown.moves[i].square, squares[i]);
    EXPECT_EQ(shown.moves[i].discs, discs[i]) << i;
    EXPECT_EQ(shown.moves[i].best, best[i]) << i;
  }
}

}  // namespace
}  // namespace searchtest
