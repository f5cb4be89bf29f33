// SPDX-License-Identifier: GPL-3.0-or-later
// Complete games on every board size, checking after every event that the books match the board.
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"
#include "engine/SelfPlay.h"
#include "engine/SilentView.h"

namespace enginetest {
namespace {

using engine::Player1;
using engine::Player2;

struct GameCase {
  int16_t size;
  int skill;  // -1: two-person mode
  uint32_t seed;
};

std::string Describe(const GameCase& tc) {
  return std::to_string(tc.size) + "x" + std::to_string(tc.size) +
         (tc.skill < 0 ? " two-person" : " skill " + std::to_string(tc.skill)) + " seed " +
         std::to_string(tc.seed);
}

class WholeGameTest : public GameFixture, public ::testing::WithParamInterface<GameCase> {
 protected:
  // Scores against the discs, their sum, the frame, the marks, and one turn per move made.
  void ExpectBooksMatchTheBoard(const std::string& after) {
    SCOPED_TRACE(after);
    const auto& s = S();
    engine::PerPlayer<int> discs;
    for (int r = 0; r <= s.BoardEdge(); ++r) {
      for (int c = 0; c <= s.BoardEdge(); ++c) {
        const char mark = s.Cells(r, c);
        const bool frame = r == 0 || c == 0 || r == s.BoardEdge() || c == s.BoardEdge();
        if (frame) {
          ASSERT_EQ(mark, 'x') << r << "," << c;
          continue;
        }
        ASSERT_TRUE(mark == '.' || mark == 'B' || mark == 'W') << r << "," << c;
        for (engine::Player p : {Player1, Player2}) {
          if (mark == s.PlayerDisc[p]) ++discs[p];
        }
      }
    }
    ASSERT_EQ(s.Score[Player1], discs[Player1]);
    ASSERT_EQ(s.Score[Player2], discs[Player2]);
    ASSERT_EQ(s.DiscsOnBoard, discs[Player1] + discs[Player2]);
    ASSERT_EQ(s.TurnNo, 1 + s.DiscsOnBoard - 4);  // every move adds exactly one disc
  }

  std::vector<std::pair<int, int>> LegalSquares() {
    std::vector<std::pair<int, int>> squares;
    for (int16_t r = 1; r <= S().BoardSize(); ++r) {
      for (int16_t c = 1; c <= S().BoardSize(); ++c) {
        if (game.MoveValue(r, c, false) > engine::NoMoveValue) squares.emplace_back(r, c);
      }
    }
    return squares;
  }

  // A person's release: a random legal square, or anywhere when there is none.
  void PersonClicks(std::mt19937& chooser) {
    const auto squares = LegalSquares();
    std::pair<int, int> square{1, 1};
    if (!squares.empty()) {
      square = squares[std::uniform_int_distribution<size_t>(0, squares.size() - 1)(chooser)];
    }
    ClickSquare(square.first, square.second);
  }
};

TEST_P(WholeGameTest, PlaysToTheEndWithConsistentBooks) {
  const GameCase tc = GetParam();
  SCOPED_TRACE(Describe(tc));
  random.ContinueWithSeed(tc.seed);
  std::mt19937 chooser(tc.seed);
  if (tc.skill < 0) {
    game.ToggleTwoPersonMode();
  } else {
    game.SetSkill(static_cast<int16_t>(tc.skill));
  }
  game.SetBoardSize(tc.size);
  int results = 0;
  view.onResult = [&] { ++results; };

  int events = 0;
  while (!S().GameOver) {
    ASSERT_LT(++events, 4 * tc.size * tc.size) << "the game does not end";
    const bool computerToMove = S().WhoseMove == Player2 && tc.skill >= 0;
    if (computerToMove) {
      ASSERT_TRUE(S().TimerEnabled);
      Tick(15);
    } else {
      PersonClicks(chooser);
    }
    ExpectBooksMatchTheBoard("event " + std::to_string(events));
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(S().DiscsOnBoard == S().BoardSquares() || S().PassCount > 1);
}

TEST(SelfPlay, ExpertAgainstExpertIsTheSameGameEveryTime) {
  std::vector<std::string> finals;
  for (int run = 0; run < 2; ++run) {
    engine::SilentView view;
    ScriptedRandom random;
    random.ContinueWithSeed(static_cast<uint32_t>(run));  // noise is 0 at this skill
    engine::Game game(view, random);
    game.StartUp();
    engine::SelfPlay play(game);
    play.SetSkills(0, 0);
    const int turns = play.PlayToEnd();
    EXPECT_TRUE(game.State().GameOver);
    EXPECT_GE(turns, 30);  // a real game, not an early double pass
    std::string final;
    for (int r = 1; r <= 8; ++r) {
      for (int c = 1; c <= 8; ++c) final += game.State().Cells(r, c);
    }
    finals.push_back(final);
  }
  EXPECT_EQ(finals[0], finals[1]);
}

std::vector<GameCase> AllGames() {
  std::vector<GameCase> cases;
  for (int16_t size : engine::SupportedSizes) {
    for (int skill = -1; skill <= 4; ++skill) {
      for (uint32_t seed : {1u, 2u}) cases.push_back({size, skill, seed + 10u * size});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EverySizeAndSkill, WholeGameTest, ::testing::ValuesIn(AllGames()),
                         [](const auto& info) {
                           std::string name = Describe(info.param);
                           for (char& ch : name) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace enginetest
