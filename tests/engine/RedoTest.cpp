// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: each case's game taken back to its start and put forward again, step by step.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

class RedoTest : public GameFixture {
 protected:
  RedoTest() { random.ContinueWithSeed(11); }

  bool Enabled(MenuId id) const { return Menus()[id].Enabled; }

  // The match as a case compares it: the tick count of a reply under way starts again from
  // nothing when that reply's position is put back, and the Redo Move item follows what is
  // left to redo.
  static MatchSnapshot Comparable(MatchSnapshot state) {
    state.replyTicks = 0;
    state.menus[MenuId::RedoMove] = {};
    return state;
  }

  // Clicks the first square the person to move may play; with none, the click passes.
  void PlayFirstLegalSquare() {
    const auto legal = match.Now().LegalSquares();
    if (legal.empty()) {
      ClickSquare(1, 1);
    } else {
      ClickSquare(legal.front().row, legal.front().col);
    }
  }
};

struct Case {
  const char* name;
  // Sets the game up before the first recorded moment.
  std::function<void()> setUp;
  // The person's actions, each followed by whatever the computer does: one undo each.
  std::vector<std::function<void()>> turns;
};

// Each case plays its turns, recording the position (and all the window shows) after each;
// undoes them one by one, checking each moment against the one recorded there; redoes them
// one by one, checking again; and then, one step back, makes a new move, which forgets what
// there was to redo.
TEST_F(RedoTest, PutsBackEveryStateUndoTookAwayAndForgetsThemOnANewMove) {
  const auto nothing = [] {};
  const auto MoveAndReply = [this] {
    PlayFirstLegalSquare();
    Tick(15);
  };
  const auto ClickFirstLegal = [this] { PlayFirstLegalSquare(); };
  // White (Player 1) has nothing to play; Black answers the pass at (8,7).
  const auto WhiteMustPass = [this] {
    match.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                        "BBBBBBBB", "BBBBBW.."});
  };
  const std::vector<Case> cases{
      {"a move and the computer's reply", nothing, {MoveAndReply}},
      {"a pass and the computer's move after it", WhiteMustPass, {MoveAndReply}},
      {"a pass from the menu and the computer's move after it", WhiteMustPass, {[this] {
         match.Pass();
         Tick(15);
       }}},
      {"a computer's reply under way", nothing, {[this] {
         ClickSquare(3, 4);
         Tick(7);
       }}},
      {"the end of a game",
       [this] {
         match.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB",
                             "BBBBBBBB", "BBBBBBB."});
         random.script = {0.0f, 0.0f};
       },
       {ClickFirstLegal}},
      {"two-person mode",
       [this] { match.ToggleTwoPersonMode(); },
       {ClickFirstLegal, ClickFirstLegal, ClickFirstLegal, ClickFirstLegal}},
      {"several moves on 10 x 10",
       [this] { match.SetBoardSize(10); },
       {MoveAndReply, MoveAndReply, MoveAndReply}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Each case starts a new game of its own, Player 1 against the computer, on 8 x 8.
    if (match.Settings().twoPerson) match.ToggleTwoPersonMode();
    Tick(15);
    match.SetFirstPlayer(Player1);
    match.SetBoardSize(8);
    match.NewGame();
    tc.setUp();
    std::vector<engine::Position> positions{match.Now()};
    std::vector<MatchSnapshot> recorded{Now()};
    std::vector<std::vector<engine::MatchEntry>> histories{match.History()};
    for (const auto& turn : tc.turns) {
      turn();
      positions.push_back(match.Now());
      recorded.push_back(Now());
      histories.push_back(match.History());
    }
    const size_t n = tc.turns.size();
    ASSERT_EQ(match.UndoDepth(), n);
    EXPECT_FALSE(Enabled(MenuId::RedoMove));
    EXPECT_EQ(match.RedoDepth(), 0u);

    view.Clear();
    for (size_t undone = 1; undone <= n; ++undone) {
      match.UndoMove();
      EXPECT_EQ(match.Now(), positions[n - undone]) << "undo " << undone;
      EXPECT_EQ(Comparable(Now()), Comparable(recorded[n - undone])) << "undo " << undone;
      EXPECT_EQ(match.History(), histories[n - undone]) << "undo " << undone;
      EXPECT_TRUE(Enabled(MenuId::RedoMove));
      EXPECT_EQ(match.RedoDepth(), undone);
    }
    // Redo after undo: every moment comes back in turn.
    for (size_t redone = 1; redone <= n; ++redone) {
      match.RedoMove();
      EXPECT_EQ(match.Now(), positions[redone]) << "redo " << redone;
      EXPECT_EQ(Comparable(Now()), Comparable(recorded[redone])) << "redo " << redone;
      EXPECT_EQ(match.History(), histories[redone]) << "redo " << redone;
      EXPECT_EQ(Enabled(MenuId::RedoMove), redone < n);
      EXPECT_EQ(match.RedoDepth(), n - redone);
      EXPECT_TRUE(Enabled(MenuId::UndoMove));
    }
    // Going back and forth is silent: no cue, no beep, no result box a second time.
    EXPECT_EQ(view.Calls({"cue", "beep", "result"}), Rows{});
    // With nothing left to redo, Redo Move does nothing.
    const MatchSnapshot end = Now();
    match.RedoMove();
    EXPECT_EQ(Now(), end);

    // Redo cleared by a new move: one step back and a new move, and what was undone cannot
    // come back.
    match.UndoMove();
    ASSERT_TRUE(Enabled(MenuId::RedoMove));
    EXPECT_EQ(match.Now(), positions[n - 1]);
    PlayFirstLegalSquare();
    EXPECT_FALSE(Enabled(MenuId::RedoMove));
    EXPECT_EQ(match.RedoDepth(), 0u);
    const MatchSnapshot afterNewMove = Now();
    match.RedoMove();
    EXPECT_EQ(Now(), afterNewMove);
  }
}

TEST_F(RedoTest, TheHistoryHoldsEachPositionMovedFromWhatTheMoveWasAndWhoMadeIt) {
  // Player 1 plays (3, 4), the computer answers, and Player 1 plays the last legal square.
  const engine::Position start(match.Cells(), match.Disc(Player1));
  ClickSquare(3, 4);
  const engine::Position afterMove(match.Cells(), match.Disc(Player2));
  Tick(15);
  const engine::Position afterReply(match.Cells(), match.Disc(Player1));
  const auto legal = afterReply.LegalSquares();
  ASSERT_FALSE(legal.empty());
  ClickSquare(legal.back().row, legal.back().col);

  const std::vector<engine::MatchEntry>& history = match.History();
  ASSERT_EQ(history.size(), 3u);
  engine::MoveMade expected;
  EXPECT_EQ(history[0].position, start);
  EXPECT_EQ(history[0].by, engine::MoveBy::Person);
  EXPECT_TRUE(history[0].context.has_value());
  ASSERT_EQ(start.Play({3, 4}, &expected), afterMove);
  EXPECT_EQ(history[0].move, expected);
  // The computer's reply is the move that leads from the position after (3, 4) to the next.
  EXPECT_EQ(history[1].position, afterMove);
  EXPECT_EQ(history[1].by, engine::MoveBy::Game);
  EXPECT_FALSE(history[1].context.has_value());
  ASSERT_FALSE(history[1].move.pass);
  EXPECT_EQ(afterMove.Play(history[1].move.square), afterReply);
  EXPECT_EQ(history[2].position, afterReply);
  EXPECT_EQ(history[2].by, engine::MoveBy::Person);
  (void)afterReply.Play(legal.back(), &expected);
  EXPECT_EQ(history[2].move, expected);
  EXPECT_EQ(match.UndoDepth(), 2u);

  // A pass is recorded as a pass.
  Tick(15);
  match.NewGame();
  match.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                      "BBBBBBBB", "BBBBBW.."});
  ASSERT_EQ(match.ToMove(), Player1);
  ClickSquare(1, 1);
  ASSERT_GE(match.History().size(), 1u);
  EXPECT_TRUE(match.History()[0].move.pass);
  EXPECT_EQ(match.History()[0].by, engine::MoveBy::Person);
  EXPECT_EQ(match.UndoDepth(), 1u);
}

TEST_F(RedoTest, AReplyPutBackComesAtItsUsualMoment) {
  ClickSquare(3, 4);
  Tick(7);
  match.UndoMove();
  match.RedoMove();
  ASSERT_EQ(match.ToMove(), Player2);
  EXPECT_TRUE(match.ReplyTimerRunning());
  Tick(14);
  EXPECT_EQ(match.ToMove(), Player2);
  Tick(1);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.TurnNumber(), 3);
}

TEST_F(RedoTest, TheComputersMoveAndEveryNewGameForgetWhatThereWasToRedo) {
  // At the first move the first player may change: the computer then opens, which is a new
  // move like any other.
  ClickSquare(3, 4);
  Tick(15);
  match.UndoMove();
  ASSERT_TRUE(Enabled(MenuId::RedoMove));
  match.SetFirstPlayer(Player2);
  EXPECT_TRUE(Enabled(MenuId::RedoMove));
  Tick(15);
  ASSERT_EQ(match.TurnNumber(), 2);
  EXPECT_FALSE(Enabled(MenuId::RedoMove));

  ClickSquare(match.Cells().LegalSquares(match.Disc(Player1)).front().row,
              match.Cells().LegalSquares(match.Disc(Player1)).front().col);
  Tick(15);
  match.UndoMove();
  ASSERT_TRUE(Enabled(MenuId::RedoMove));
  match.NewGame();
  EXPECT_FALSE(Enabled(MenuId::RedoMove));
  EXPECT_EQ(match.RedoDepth(), 0u);
}

}  // namespace
}  // namespace enginetest
