// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice: noise by skill, the sliding acceptance threshold, the last square kept.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::Player2;
using Rows = std::vector<std::string>;

// A draw whose noise at `spread` is exactly `noise`.
float DrawFor(int noise, int spread) {
  return (static_cast<float>(noise) + 0.5f) / spread;
}

class ComputerChoiceTest : public GameFixture {
 protected:
  // Black (the computer) has exactly two legal squares, (4,5) and then (6,7).
  void LoadTwoOrdinarySquares() {
    match.LoadPosition({"........", "........", "........", "..BW....", "........", "....BW..",
                        "........", "........"});
    match.SetFirstPlayer(Player2);
  }
  // Black has exactly two legal squares, both beside a corner and worth -338: (2,2), (7,7).
  void LoadTwoCornerNeighbours() {
    match.LoadPosition({"........", "........", "..W.....", "...B....", "....B...", ".....W..",
                        "........", "........"});
    match.SetFirstPlayer(Player2);
  }
  std::pair<int, int> Choose() {
    const engine::ComputerChoice choice = match.ChooseComputerMove();
    EXPECT_TRUE(choice.found);
    return {choice.row, choice.col};
  }
};

TEST_F(ComputerChoiceTest, ExpertChoiceDependsOnlyOnTheBoard) {
  match.SetSkill(engine::Skill::Expert);
  match.LoadPosition({"........", "........", "...B....", "..WWW...", "..BWB...", "...W....",
                      "........", "........"});
  match.SetFirstPlayer(Player2);
  random.script = std::deque<float>(64, 0.99f);
  const auto first = Choose();
  random.script = std::deque<float>(64, 0.0f);
  EXPECT_EQ(Choose(), first);
  EXPECT_EQ(Board()[3], "..WWW...");  // nothing on the board changes
}

TEST_F(ComputerChoiceTest, LaterSquareWithinATenthOfTheBestReplacesIt) {
  LoadTwoOrdinarySquares();
  const int v1 = match.Judge({4, 5}).value;
  const int v2 = match.Judge({6, 7}).value;
  ASSERT_TRUE(v1 >= -200 && v1 <= 50) << v1;
  ASSERT_TRUE(v2 >= -200 && v2 <= 89) << v2;
  match.SetSkill(engine::Skill::Idiot);  // noise 0..399
  struct Case {
    int first, second;
    std::pair<int, int> chosen;
  };
  // 100 leaves the threshold 90: 95 reaches it, 89 does not.
  for (const Case& tc : {Case{100, 95, {6, 7}}, Case{100, 89, {4, 5}}, Case{100, 90, {6, 7}},
                         Case{50, 200, {6, 7}}}) {
    random.script = {DrawFor(tc.first - v1, 400), DrawFor(tc.second - v2, 400)};
    EXPECT_EQ(Choose(), tc.chosen) << tc.first << " then " << tc.second;
    EXPECT_TRUE(random.script.empty());  // one draw per legal square
  }
}

TEST_F(ComputerChoiceTest, NegativeValuesRaiseTheThresholdAboveThemselves) {
  LoadTwoCornerNeighbours();
  ASSERT_EQ(match.Judge({2, 2}).value, -338);
  ASSERT_EQ(match.Judge({7, 7}).value, -338);
  match.SetSkill(engine::Skill::Idiot);
  // -15 leaves -13 (-1.5 rounds down to -2): -14 falls short, -13 reaches it.
  random.script = {DrawFor(323, 400), DrawFor(324, 400)};
  EXPECT_EQ(Choose(), std::make_pair(2, 2));
  random.script = {DrawFor(323, 400), DrawFor(325, 400)};
  EXPECT_EQ(Choose(), std::make_pair(7, 7));
}

TEST_F(ComputerChoiceTest, NoiseSpansZeroToSpreadMinusOneAtEachSkill) {
  LoadTwoCornerNeighbours();
  // The first square gets no noise (-338, threshold -304); the second the most its skill
  // allows, -338 + spread - 1, which reaches -304 from "Good" on.
  const std::array<std::pair<int, int>, 5> chosen{{{2, 2}, {7, 7}, {7, 7}, {7, 7}, {7, 7}}};
  for (size_t i = 0; i < engine::NoiseSkills.size(); ++i) {
    match.SetSkill(engine::NoiseSkills[i]);
    random.script = {0.0f, 0.99999994f};
    EXPECT_EQ(Choose(), chosen[i]) << i;
  }
  // At "Good" the second square's -239 is accepted after a first -272 (threshold -244), but
  // not after a first -239 (threshold -215).
  match.SetSkill(engine::Skill::Good);
  random.script = {DrawFor(66, 100), 0.99999994f};
  EXPECT_EQ(Choose(), std::make_pair(7, 7));
  random.script = {DrawFor(99, 100), 0.99999994f};
  EXPECT_EQ(Choose(), std::make_pair(2, 2));
}

TEST_F(ComputerChoiceTest, NothingFoundWithoutALegalSquare) {
  match.LoadPosition(Rows(8, "WWWWWWW."));
  match.SetFirstPlayer(Player2);
  const engine::ComputerChoice choice = match.ChooseComputerMove();
  EXPECT_FALSE(choice.found);
  EXPECT_EQ(random.draws, 0);
}

}  // namespace
}  // namespace enginetest
