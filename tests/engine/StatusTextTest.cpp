// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel and the result box say, from states drawn as a few fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/StatusText.h"

namespace enginetest {
namespace {

using engine::GameState;
using engine::MenuId;
using engine::Player1;
using engine::Player2;

// An 8 x 8 game with `p1` and `p2` discs booked, `passes` passes in a row and, when `full`,
// every square taken.
GameState Game(int p1, int p2, int passes, bool full, bool twoPerson = false) {
  GameState s;
  s.Cells = engine::Board(8);
  s.Score[Player1] = static_cast<int16_t>(p1);
  s.Score[Player2] = static_cast<int16_t>(p2);
  s.DiscsOnBoard = static_cast<int16_t>(full ? 64 : p1 + p2);
  s.PassCount = static_cast<int16_t>(passes);
  s.Menus[MenuId::TwoPerson].Checked = twoPerson;
  return s;
}

TEST(StatusTextTest, TheEndsTitleAndTheResultsText) {
  struct Case {
    const char* name;
    GameState state;
    const char* title;
    const char* text;
  };
  const std::vector<Case> cases{
      {"the game goes on", Game(10, 12, 1, false), "", "The Computer is the Winner"},
      {"two passes, Player 1 ahead", Game(30, 20, 2, false), "Double Forfeit", "You Won!"},
      {"a full board, the computer ahead", Game(20, 44, 0, true), "Board Full",
       "The Computer is the Winner"},
      {"a full board after two passes", Game(32, 32, 2, true), "Board Full", "Tie Game"},
      {"two persons, Player 1 ahead", Game(40, 24, 0, true, true), "Board Full", "Player1 Won!"},
      {"two persons, Player 2 ahead", Game(4, 9, 2, false, true), "Double Forfeit", "Player2 Won!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::EndTitle(c.state), c.title);
    EXPECT_EQ(engine::ResultText(c.state), c.text);
  }
}

TEST(StatusTextTest, TheStatusLinesPrintNumbersWithASignPlaceAndATrailingSpace) {
  GameState s = Game(30, 23, 0, false);
  s.TurnNo = 12;
  s.PlayerColor[Player1] = "White";
  s.PlayerColor[Player2] = "Black";
  s.WhoseMove = Player1;
  EXPECT_EQ(engine::TurnLines(s),
            (std::vector<std::string>{"Turn #  12 ", "", " Your move for White",
                                      " (point and click on desired square)"}));
  s.WhoseMove = Player2;
  EXPECT_EQ(engine::TurnLines(s),
            (std::vector<std::string>{"Turn #  12 ", "", " Computer's move for Black"}));
  EXPECT_EQ(engine::ScoreDifferenceLines(s),
            (std::vector<std::string>{"", "", " Score Difference =  7 "}));
  EXPECT_EQ(engine::PrintedNumber(-3), "-3 ");
  EXPECT_EQ(engine::PrintedNumber(0), " 0 ");
}

}  // namespace
}  // namespace enginetest
