// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's reply timer around undo, redo, passes and the two-person switch: whether it
// runs, where its count stands, and that every reply comes on the fifteenth tick of its turn.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::Player;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// White (Player 1) has nothing to play; Black answers the pass at (8,7).
const Rows WhiteMustPass{"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                         "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBW.."};
// White's only move, at (7,3), leaves Black without a square; White can then play at (7,5),
// after which Black has squares again.
const Rows WhiteStrandsBlack{".B......", "........", "........", "........",
                             "........", "........", "WB.B....", "....B..."};

class ReplyTimerState : public GameFixture {
 protected:
  ReplyTimerState() { random.ContinueWithSeed(3); }

  void PlayFirstLegalSquare() {
    const auto legal = match.Now().LegalSquares();
    ASSERT_FALSE(legal.empty());
    ClickSquare(legal.front().row, legal.front().col);
  }

  // Each case's own game: a new one on 8 x 8, Player 1 to move. A game left over by the case
  // before may have ended or be the computer's to move.
  void NewGameWithPlayer1ToMove() {
    match.NewGame();
    match.SetFirstPlayer(Player1);
    ASSERT_EQ(match.ToMove(), Player1);
    ASSERT_EQ(match.TurnNumber(), 1);
  }

  // The number of ticks, from now, after which Player 2 is no longer to move: the reply's
  // tick; 0 if it has not come within `limit`.
  int TicksToReply(int limit = 40) {
    for (int tick = 1; tick <= limit; ++tick) {
      match.ComputerReplyTick();
      if (match.ToMove() != Player2 || match.Over()) return tick;
    }
    return 0;
  }
};

// After each undo and redo: whether the timer runs, its count (always from nothing), who is
// to move, and when the computer replies (0: no reply comes, the timer has nothing to do).
TEST_F(ReplyTimerState, AfterUndoAndRedoInEitherMode) {
  struct Case {
    const char* name;
    bool twoPerson;
    std::function<void()> play;
    bool redo;  // false: the state after the undo, true: after the redo that follows it
    Player toMove;
    bool timerRuns;
    int replyOnTick;
  };
  const auto MoveAndReply = [this] {
    PlayFirstLegalSquare();
    Tick(15);
  };
  const auto MoveWithTheReplyUnderWay = [this] {
    PlayFirstLegalSquare();
    Tick(7);
  };
  const auto PassWithTheReplyUnderWay = [this] {
    match.LoadPosition(WhiteMustPass);
    ClickSquare(1, 1);
    Tick(4);
  };
  const auto StrandTheComputer = [this] {
    match.LoadPosition(WhiteStrandsBlack);
    ClickSquare(7, 3);  // Black passes; the idle count for "It's Player1 turn" runs
    Tick(3);
  };
  const auto OneMove = [this] { PlayFirstLegalSquare(); };
  const auto TwoPeopleMove = [this] {
    PlayFirstLegalSquare();
    PlayFirstLegalSquare();
  };
  const std::vector<Case> cases{
      {"undo after the reply", false, MoveAndReply, false, Player1, false, 0},
      {"redo after the reply", false, MoveAndReply, true, Player1, false, 0},
      {"undo with the reply under way", false, MoveWithTheReplyUnderWay, false, Player1, false, 0},
      {"redo with the reply under way", false, MoveWithTheReplyUnderWay, true, Player2, true, 15},
      {"undo of a pass", false, PassWithTheReplyUnderWay, false, Player1, false, 0},
      {"redo of a pass", false, PassWithTheReplyUnderWay, true, Player2, true, 15},
      {"undo of a move that made the computer pass", false, StrandTheComputer, false, Player1,
       false, 0},
      {"redo of a move that made the computer pass", false, StrandTheComputer, true, Player1, false,
       0},
      // In two-person mode the timer idles from Player 2's first turn on, and counts nothing.
      {"two-person: undo of Player 1's move", true, OneMove, false, Player1, false, 0},
      {"two-person: redo of Player 1's move", true, OneMove, true, Player2, true, 0},
      {"two-person: undo of the second person's move", true, TwoPeopleMove, false, Player2, true,
       0},
      {"two-person: redo of the second person's move", true, TwoPeopleMove, true, Player1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (match.Settings().twoPerson) match.ToggleTwoPersonMode();
    NewGameWithPlayer1ToMove();
    if (c.twoPerson) match.ToggleTwoPersonMode();
    c.play();
    match.UndoMove();
    if (c.redo) match.RedoMove();
    EXPECT_EQ(match.ToMove(), c.toMove);
    EXPECT_EQ(match.ReplyTimerRunning(), c.timerRuns);
    EXPECT_EQ(match.ReplyTicks(), 0);
    const Rows board = Board();
    view.Clear();
    if (c.replyOnTick > 0) {
      EXPECT_EQ(TicksToReply(), c.replyOnTick);
    } else {
      Tick(40);
      // Nothing moved and nothing was said: no reply, no "It's Player1 turn".
      EXPECT_EQ(Board(), board);
      EXPECT_EQ(match.ToMove(), c.toMove);
      EXPECT_EQ(view.Calls({"feedback", "cue"}), Rows{});
    }
  }
}

TEST_F(ReplyTimerState, AMoveDuringTheIdleCountAfterTheComputersPassGetsAFullCount) {
  match.LoadPosition(WhiteStrandsBlack);
  ClickSquare(7, 3);
  ASSERT_EQ(match.ToMove(), Player1);
  ASSERT_EQ(match.Now().Passes(), 1);
  Tick(8);  // the count armed by the move runs on towards "It's Player1 turn"
  view.Clear();
  ClickSquare(7, 5);
  ASSERT_EQ(match.ToMove(), Player2);
  EXPECT_EQ(view.Calls({"timer"}), (Rows{"timer:off", "timer:on"}));  // started again
  EXPECT_EQ(match.ReplyTicks(), 0);
  EXPECT_EQ(TicksToReply(), 15);
}

TEST_F(ReplyTimerState, ArmingAgainInTheSameTurnKeepsTheCount) {
  PlayFirstLegalSquare();
  Tick(5);
  view.Clear();
  match.ArmReplyTimerOnPlayer2sTurn();  // a repaint of the status panel
  ClickSquare(1, 1);                    // "Player2's Move"
  match.Pass();                         // "Computer's Move"
  EXPECT_EQ(view.Calls({"timer"}), (Rows{"timer:on", "timer:on", "timer:on"}));
  EXPECT_EQ(match.ReplyTicks(), 5);
  EXPECT_EQ(TicksToReply(), 10);
}

TEST_F(ReplyTimerState, LeavingTwoPersonModeStartsTheComputersTurnOrStopsTheIdleTimer) {
  struct Case {
    const char* name;
    int moves;  // made by the two people before the switch
    Player toMove;
    bool timerRuns;
    int replyOnTick;
  };
  const std::vector<Case> cases{
      {"on Player 2's turn the computer takes it over", 1, Player2, true, 15},
      {"on Player 1's turn nothing is left to count", 2, Player1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!match.Settings().twoPerson) match.ToggleTwoPersonMode();
    NewGameWithPlayer1ToMove();
    for (int i = 0; i < c.moves; ++i) PlayFirstLegalSquare();
    Tick(30);  // idle: the second person moves by clicking
    ASSERT_TRUE(match.ReplyTimerRunning());
    match.ToggleTwoPersonMode();
    EXPECT_EQ(match.ToMove(), c.toMove);
    EXPECT_EQ(match.ReplyTimerRunning(), c.timerRuns);
    EXPECT_EQ(match.ReplyTicks(), 0);
    view.Clear();
    if (c.replyOnTick > 0) {
      EXPECT_EQ(TicksToReply(), c.replyOnTick);
    } else {
      Tick(40);
      EXPECT_EQ(view.Calls({"feedback"}), Rows{});  // no "It's Player1 turn"
    }
  }
}

TEST_F(ReplyTimerState, APassByClickOrFromTheMenuArmsTheTimerForTheComputer) {
  for (const bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "< Pass >" : "a click");
    NewGameWithPlayer1ToMove();
    match.LoadPosition(WhiteMustPass);
    view.Clear();
    if (fromMenu) {
      match.Pass();
    } else {
      ClickSquare(4, 4);
    }
    ASSERT_EQ(match.ToMove(), Player2);
    EXPECT_EQ(view.Calls({"timer"}), Rows{"timer:on"});
    EXPECT_TRUE(match.ReplyTimerRunning());
    EXPECT_EQ(TicksToReply(), 15);
    EXPECT_EQ(Board()[7], "BBBBBBB.");
  }
}

}  // namespace
}  // namespace enginetest
