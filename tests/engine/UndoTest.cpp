// SPDX-License-Identifier: GPL-3.0-or-later
// Undo: each person's move taken back with everything after it, the game exactly as before.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::GameState;
using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

class UndoTest : public GameFixture {
 protected:
  UndoTest() { random.ContinueWithSeed(7); }

  bool UndoEnabled() const { return S().Menus[MenuId::UndoMove].Enabled; }

  // The game apart from the Redo Move item, which an undo enables: everything else must be
  // as it was.
  static GameState WithoutRedo(GameState state) {
    state.Menus[MenuId::RedoMove] = {};
    return state;
  }

  // Records the game as it stands, then clicks the first or the last square the person to
  // move may play (with none, the click passes) and lets the computer answer.
  void PlayAndLetTheComputerReply(std::vector<GameState>& recorded, bool last = false) {
    const auto legal = S().Cells.LegalSquares(S().PlayerDisc[S().WhoseMove]);
    recorded.push_back(S());
    if (legal.empty()) {
      ClickSquare(1, 1);
    } else {
      const engine::Square square = last ? legal.back() : legal.front();
      ClickSquare(square.row, square.col);
    }
    Tick(15);
  }
};

TEST_F(UndoTest, TakesBackThePersonsMoveAndTheComputersReply) {
  EXPECT_FALSE(UndoEnabled());
  const GameState before = S();
  ClickSquare(3, 4);
  Tick(15);
  ASSERT_EQ(S().TurnNo, 3);
  EXPECT_TRUE(UndoEnabled());
  view.Clear();
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(before));
  EXPECT_EQ(Board(), (Rows{"........", "........", "........", "...BW...", "...WB...", "........",
                           "........", "........"}));
  EXPECT_FALSE(UndoEnabled());
  // The scores, the board and the status panel are shown again, silently.
  const Rows shown = view.Calls({"score", "board", "status", "beep", "cue"});
  EXPECT_EQ(shown, (Rows{"score:Player 1=2", "score:Player 2=2", "board",
                         "status:Turn #  1 || Your move for White| (point and click on desired "
                         "square)"}));
}

TEST_F(UndoTest, CancelsAComputerReplyStillToCome) {
  const GameState before = S();
  ClickSquare(3, 4);
  Tick(7);
  ASSERT_EQ(S().Ticks, 7);
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(before));
  EXPECT_FALSE(S().TimerEnabled);
  EXPECT_EQ(S().Ticks, 0);
  view.Clear();
  Tick(30);
  EXPECT_EQ(view.Calls({"draw", "cue", "feedback"}), Rows{});
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(before));
}

TEST_F(UndoTest, TakesBackAPassWithTheComputersMoveAfterIt) {
  // White (Player 1) has nothing to play; Black answers the pass at (8,7).
  game.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                     "BBBBBBBB", "BBBBBW.."});
  const GameState before = S();
  ClickSquare(1, 1);
  Tick(15);
  ASSERT_EQ(S().Cells(8, 7), 'B');
  ASSERT_EQ(S().WhoseMove, Player1);
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(before));

  // The same pass from the menu.
  game.Pass();
  Tick(15);
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(before));
}

TEST_F(UndoTest, TakesBackAMoveThatMadeTheComputerPass) {
  game.LoadPosition({"........", "........", "..WB....", "........", "........", "........",
                     "........", "........"});
  const GameState before = S();
  ClickSquare(3, 5);
  ASSERT_EQ(S().PassCount, 1);
  Tick(5);  // the timer the move armed still runs
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(before));
}

TEST_F(UndoTest, AfterTheEndOfAGameTheGameGoesOn) {
  game.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB",
                     "BBBBBBBB", "BBBBBBB."});
  const GameState before = S();
  random.script = {0.0f};
  ClickSquare(8, 8);
  ASSERT_TRUE(S().GameOver);
  ASSERT_EQ(S().WhoseMove, Player2);  // the loser opens the next game
  view.Clear();
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(before));
  EXPECT_EQ(view.Calls({"feedback"}), Rows{"feedback:"});  // "Game Over" is gone
  ClickSquare(8, 8);
  EXPECT_TRUE(S().GameOver);
}

TEST_F(UndoTest, BackAtTheFirstMoveTheSettingsAndTheColourAreFreeAgain) {
  game.LockGameMenuSettings();
  game.LockOptionsMenuSettings();
  const GameState start = S();
  ClickSquare(3, 4);
  Tick(15);
  game.LockGameMenuSettings();
  game.LockOptionsMenuSettings();
  ASSERT_FALSE(S().Menus[MenuId::Board10x10].Enabled);
  ASSERT_FALSE(S().Menus[MenuId::Player2First].Enabled);
  ASSERT_FALSE(S().Menus[MenuId::BlackForPlayer1].Enabled);
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(start));
  EXPECT_TRUE(S().Menus[MenuId::Board10x10].Enabled);
  EXPECT_TRUE(S().Menus[MenuId::Player2First].Enabled);
  EXPECT_TRUE(S().Menus[MenuId::BlackForPlayer1].Enabled);
}

TEST_F(UndoTest, AColourChosenBeforeTheFirstMoveStays) {
  game.TogglePlayer1Colour();  // Player 1 takes Black; White, the computer, opens
  ASSERT_EQ(S().WhoseMove, Player2);
  Tick(15);
  ASSERT_EQ(S().TurnNo, 2);
  std::vector<GameState> recorded;
  PlayAndLetTheComputerReply(recorded);
  PlayAndLetTheComputerReply(recorded);
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(recorded[1]));
  game.UndoMove();
  EXPECT_EQ(WithoutRedo(S()), WithoutRedo(recorded[0]));
  EXPECT_EQ(S().PlayerDisc[Player1], 'B');
  EXPECT_TRUE(S().Menus[MenuId::BlackForPlayer1].Checked);
  // The computer's opening move was not a person's: it stays.
  EXPECT_EQ(S().TurnNo, 2);
  EXPECT_FALSE(S().Menus[MenuId::UndoMove].Enabled);
}

TEST_F(UndoTest, RepeatedUndoGoesBackToTheStartOnEverySize) {
  for (const int16_t size : engine::SupportedSizes) {
    SCOPED_TRACE(size);
    game.SetBoardSize(size);
    game.SetSkill(static_cast<int16_t>(size % 5));
    std::vector<GameState> recorded;
    for (int move = 0; move < 12 && !S().GameOver; ++move) {
      PlayAndLetTheComputerReply(recorded);
    }
    ASSERT_EQ(game.UndoDepth(), recorded.size());
    while (!recorded.empty()) {
      ASSERT_TRUE(S().Menus[MenuId::UndoMove].Enabled);
      game.UndoMove();
      EXPECT_EQ(WithoutRedo(S()), WithoutRedo(recorded.back()));
      recorded.pop_back();
    }
    EXPECT_FALSE(S().Menus[MenuId::UndoMove].Enabled);
    const GameState start = S();
    game.UndoMove();  // nothing left: nothing happens
    EXPECT_EQ(WithoutRedo(S()), WithoutRedo(start));
  }
}

TEST_F(UndoTest, InTwoPersonModeEachUndoTakesBackOneMove) {
  game.ToggleTwoPersonMode();
  std::vector<GameState> recorded;
  for (int move = 0; move < 6; ++move) {
    PlayAndLetTheComputerReply(recorded, true);  // the timer does nothing for a person
  }
  ASSERT_EQ(S().TurnNo, 7);
  for (int move = 5; move >= 0; --move) {
    game.UndoMove();
    EXPECT_EQ(WithoutRedo(S()), WithoutRedo(recorded[static_cast<size_t>(move)]));
    EXPECT_EQ(S().TurnNo, move + 1);
  }
}

TEST_F(UndoTest, RefusedClicksAreNotRecordedAndEveryNewGameClearsTheHistory) {
  ClickSquare(1, 1);  // illegal
  EXPECT_EQ(game.UndoDepth(), 0u);
  ClickSquare(3, 4);
  ClickSquare(3, 3);  // during the computer's turn
  EXPECT_EQ(game.UndoDepth(), 1u);
  Tick(15);
  game.NewGame();
  EXPECT_EQ(game.UndoDepth(), 0u);
  EXPECT_FALSE(S().Menus[MenuId::UndoMove].Enabled);

  ClickSquare(3, 4);
  Tick(15);
  game.SetModernOpening(true);
  EXPECT_EQ(game.UndoDepth(), 0u);
  ClickSquare(3, 4);
  Tick(15);
  game.SetBoardSize(10);
  EXPECT_EQ(game.UndoDepth(), 0u);
  EXPECT_EQ(S().LastMove, engine::Square{});
}

}  // namespace
}  // namespace enginetest
