// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: each case's game taken back to its start and put forward again, step by step.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::GameState;
using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

class RedoTest : public GameFixture {
 protected:
  RedoTest() { random.ContinueWithSeed(11); }

  bool Enabled(MenuId id) const { return S().Menus[id].Enabled; }

  // The game as a case compares it: the tick count of a reply under way starts again from
  // nothing when that reply's position is put back, and the Redo Move item follows what is
  // left to redo.
  static GameState Comparable(GameState state) {
    state.Ticks = 0;
    state.Menus[MenuId::RedoMove] = {};
    return state;
  }

  // Clicks the first square the person to move may play; with none, the click passes.
  void PlayFirstLegalSquare() {
    const auto legal = S().Cells.LegalSquares(S().PlayerDisc[S().WhoseMove]);
    if (legal.empty()) {
      ClickSquare(1, 1);
    } else {
      ClickSquare(legal.front().row, legal.front().col);
    }
  }
};

struct Case {
  const char* name;
  // Sets the game up before the first recorded state.
  std::function<void()> setUp;
  // The person's actions, each followed by whatever the computer does: one undo each.
  std::vector<std::function<void()>> turns;
};

TEST_F(RedoTest, PutsBackEveryStateUndoTookAwayAndForgetsThemOnANewMove) {
  const auto nothing = [] {};
  const auto MoveAndReply = [this] {
    PlayFirstLegalSquare();
    Tick(15);
  };
  const auto ClickFirstLegal = [this] { PlayFirstLegalSquare(); };
  const std::vector<Case> cases{
      {"a move and the computer's reply", nothing, {MoveAndReply}},
      {"a pass and the computer's move after it",
       [this] {
         game.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                            "BBBBBBBB", "BBBBBW.."});
       },
       {MoveAndReply}},
      {"a computer's reply under way", nothing, {[this] {
         ClickSquare(3, 4);
         Tick(7);
       }}},
      {"the end of a game",
       [this] {
         game.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB",
                            "BBBBBBBB", "BBBBBBB."});
         random.script = {0.0f, 0.0f};
       },
       {ClickFirstLegal}},
      {"two-person mode",
       [this] { game.ToggleTwoPersonMode(); },
       {ClickFirstLegal, ClickFirstLegal, ClickFirstLegal, ClickFirstLegal}},
      {"several moves on 10 x 10",
       [this] { game.SetBoardSize(10); },
       {MoveAndReply, MoveAndReply, MoveAndReply}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Each case starts a new game of its own, Player 1 against the computer, on 8 x 8.
    if (S().TwoPersonMode()) game.ToggleTwoPersonMode();
    Tick(15);
    game.SetFirstPlayer(Player1);
    game.SetBoardSize(8);
    game.NewGame();
    tc.setUp();
    std::vector<GameState> recorded{S()};
    std::vector<std::vector<engine::MatchEntry>> histories{game.History()};
    for (const auto& turn : tc.turns) {
      turn();
      recorded.push_back(S());
      histories.push_back(game.History());
    }
    const size_t n = tc.turns.size();
    ASSERT_EQ(game.UndoDepth(), n);
    EXPECT_FALSE(Enabled(MenuId::RedoMove));

    view.Clear();
    for (size_t undone = 1; undone <= n; ++undone) {
      game.UndoMove();
      EXPECT_EQ(Comparable(S()), Comparable(recorded[n - undone])) << "undo " << undone;
      EXPECT_EQ(game.History(), histories[n - undone]) << "undo " << undone;
      EXPECT_TRUE(Enabled(MenuId::RedoMove));
      EXPECT_EQ(game.RedoDepth(), undone);
    }
    for (size_t redone = 1; redone <= n; ++redone) {
      game.RedoMove();
      EXPECT_EQ(Comparable(S()), Comparable(recorded[redone])) << "redo " << redone;
      EXPECT_EQ(game.History(), histories[redone]) << "redo " << redone;
      EXPECT_EQ(Enabled(MenuId::RedoMove), redone < n);
      EXPECT_TRUE(Enabled(MenuId::UndoMove));
    }
    // Going back and forth is silent: no cue, no beep, no result box a second time.
    EXPECT_EQ(view.Calls({"cue", "beep", "result"}), Rows{});
    // With nothing left to redo, Redo Move does nothing.
    const GameState end = S();
    game.RedoMove();
    EXPECT_EQ(S(), end);

    // One step back and a new move: what was undone cannot come back.
    game.UndoMove();
    ASSERT_TRUE(Enabled(MenuId::RedoMove));
    PlayFirstLegalSquare();
    EXPECT_FALSE(Enabled(MenuId::RedoMove));
    EXPECT_EQ(game.RedoDepth(), 0u);
    const GameState afterNewMove = S();
    game.RedoMove();
    EXPECT_EQ(S(), afterNewMove);
  }
}

TEST_F(RedoTest, TheHistoryHoldsEachPositionMovedFromWhatTheMoveWasAndWhoMadeIt) {
  // Player 1 plays (3, 4), the computer answers, and Player 1 plays the last legal square.
  const engine::Position start(S().Cells, S().PlayerDisc[Player1]);
  ClickSquare(3, 4);
  const engine::Position afterMove(S().Cells, S().PlayerDisc[Player2]);
  Tick(15);
  const engine::Position afterReply(S().Cells, S().PlayerDisc[Player1]);
  const auto legal = afterReply.LegalSquares();
  ASSERT_FALSE(legal.empty());
  ClickSquare(legal.back().row, legal.back().col);

  const std::vector<engine::MatchEntry>& history = game.History();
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
  EXPECT_EQ(game.UndoDepth(), 2u);

  // A pass is recorded as a pass.
  Tick(15);
  game.NewGame();
  game.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                     "BBBBBBBB", "BBBBBW.."});
  ASSERT_EQ(S().WhoseMove, Player1);
  ClickSquare(1, 1);
  ASSERT_GE(game.History().size(), 1u);
  EXPECT_TRUE(game.History()[0].move.pass);
  EXPECT_EQ(game.History()[0].by, engine::MoveBy::Person);
  EXPECT_EQ(game.UndoDepth(), 1u);
}

TEST_F(RedoTest, AReplyPutBackComesAtItsUsualMoment) {
  ClickSquare(3, 4);
  Tick(7);
  game.UndoMove();
  game.RedoMove();
  ASSERT_EQ(S().WhoseMove, Player2);
  EXPECT_TRUE(S().TimerEnabled);
  Tick(14);
  EXPECT_EQ(S().WhoseMove, Player2);
  Tick(1);
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_EQ(S().TurnNo, 3);
}

TEST_F(RedoTest, TheComputersMoveAndEveryNewGameForgetWhatThereWasToRedo) {
  // At the first move the first player may change: the computer then opens, which is a new
  // move like any other.
  ClickSquare(3, 4);
  Tick(15);
  game.UndoMove();
  ASSERT_TRUE(Enabled(MenuId::RedoMove));
  game.SetFirstPlayer(Player2);
  EXPECT_TRUE(Enabled(MenuId::RedoMove));
  Tick(15);
  ASSERT_EQ(S().TurnNo, 2);
  EXPECT_FALSE(Enabled(MenuId::RedoMove));

  ClickSquare(S().Cells.LegalSquares(S().PlayerDisc[Player1]).front().row,
              S().Cells.LegalSquares(S().PlayerDisc[Player1]).front().col);
  Tick(15);
  game.UndoMove();
  ASSERT_TRUE(Enabled(MenuId::RedoMove));
  game.NewGame();
  EXPECT_FALSE(Enabled(MenuId::RedoMove));
  EXPECT_EQ(game.RedoDepth(), 0u);
}

}  // namespace
}  // namespace enginetest
