// SPDX-License-Identifier: GPL-3.0-or-later
// Undo: each person's move taken back with everything after it, the game exactly as before.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

class UndoTest : public GameFixture {
 protected:
  UndoTest() { random.ContinueWithSeed(7); }

  bool UndoEnabled() const { return Menus()[MenuId::UndoMove].Enabled; }

  // The match apart from the Redo Move item, which an undo enables: everything else must be
  // as it was.
  static MatchSnapshot WithoutRedo(MatchSnapshot state) {
    state.menus[MenuId::RedoMove] = {};
    return state;
  }

  // Records the game as it stands, then clicks the first or the last square the person to
  // move may play (with none, the click passes) and lets the computer answer.
  void PlayAndLetTheComputerReply(std::vector<MatchSnapshot>& recorded, bool last = false) {
    const auto legal = match.Now().LegalSquares();
    recorded.push_back(Now());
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
  const MatchSnapshot before = Now();
  ClickSquare(3, 4);
  Tick(15);
  ASSERT_EQ(match.TurnNumber(), 3);
  EXPECT_TRUE(UndoEnabled());
  view.Clear();
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(before));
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
  const MatchSnapshot before = Now();
  ClickSquare(3, 4);
  Tick(7);
  ASSERT_EQ(match.ReplyTicks(), 7);
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(before));
  EXPECT_FALSE(match.ReplyTimerRunning());
  EXPECT_EQ(match.ReplyTicks(), 0);
  view.Clear();
  Tick(30);
  EXPECT_EQ(view.Calls({"draw", "cue", "feedback"}), Rows{});
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(before));
}

TEST_F(UndoTest, TakesBackAPassWithTheComputersMoveAfterIt) {
  // White (Player 1) has nothing to play; Black answers the pass at (8,7).
  match.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                      "BBBBBBBB", "BBBBBW.."});
  const MatchSnapshot before = Now();
  ClickSquare(1, 1);
  Tick(15);
  ASSERT_EQ(match.Cells()(8, 7), 'B');
  ASSERT_EQ(match.ToMove(), Player1);
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(before));

  // The same pass from the menu.
  match.Pass();
  Tick(15);
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(before));
}

TEST_F(UndoTest, TakesBackAMoveThatMadeTheComputerPass) {
  match.LoadPosition({"........", "........", "..WB....", "........", "........", "........",
                      "........", "........"});
  const MatchSnapshot before = Now();
  ClickSquare(3, 5);
  ASSERT_EQ(match.Now().Passes(), 1);
  Tick(5);  // the timer the move armed still runs
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(before));
}

TEST_F(UndoTest, AfterTheEndOfAGameTheGameGoesOn) {
  match.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB",
                      "BBBBBBBB", "BBBBBBB."});
  const MatchSnapshot before = Now();
  random.script = {0.0f};
  ClickSquare(8, 8);
  ASSERT_TRUE(match.Over());
  ASSERT_EQ(match.ToMove(), Player2);  // the loser opens the next game
  view.Clear();
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(before));
  EXPECT_EQ(view.Calls({"feedback"}), Rows{"feedback:"});  // "Game Over" is gone
  ClickSquare(8, 8);
  EXPECT_TRUE(match.Over());
}

TEST_F(UndoTest, BackAtTheFirstMoveTheSettingsAndTheColourAreFreeAgain) {
  presenter.LockGameMenuSettings();
  presenter.LockOptionsMenuSettings();
  const MatchSnapshot start = Now();
  ClickSquare(3, 4);
  Tick(15);
  presenter.LockGameMenuSettings();
  presenter.LockOptionsMenuSettings();
  ASSERT_FALSE(Menus()[MenuId::Board10x10].Enabled);
  ASSERT_FALSE(Menus()[MenuId::Player2First].Enabled);
  ASSERT_FALSE(Menus()[MenuId::BlackForPlayer1].Enabled);
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(start));
  EXPECT_TRUE(Menus()[MenuId::Board10x10].Enabled);
  EXPECT_TRUE(Menus()[MenuId::Player2First].Enabled);
  EXPECT_TRUE(Menus()[MenuId::BlackForPlayer1].Enabled);
}

// The menus grey the colour once a game has its first click, but the match takes the change
// from any caller; undo then brings back the colours of the moment it goes back to, the whole
// moment as it was.
TEST_F(UndoTest, UndoBringsBackTheColoursOfTheMomentItGoesBackTo) {
  std::vector<MatchSnapshot> recorded;
  PlayAndLetTheComputerReply(recorded);
  ASSERT_FALSE(match.ColourChangeable());
  match.TogglePlayer1Colour();
  ASSERT_EQ(match.ColourOf(Player1), engine::Colour::Black);
  ASSERT_EQ(match.ToMove(), Player2);
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(recorded[0]));
  EXPECT_EQ(match.Settings().player1Colour, engine::Colour::White);
  EXPECT_EQ(match.ColourName(Player1), "White");
  EXPECT_FALSE(Menus()[MenuId::BlackForPlayer1].Checked);
  EXPECT_EQ(match.ToMove(), Player1);
}

TEST_F(UndoTest, AColourChosenBeforeTheFirstMoveStays) {
  match.TogglePlayer1Colour();  // Player 1 takes Black; White, the computer, opens
  ASSERT_EQ(match.ToMove(), Player2);
  Tick(15);
  ASSERT_EQ(match.TurnNumber(), 2);
  std::vector<MatchSnapshot> recorded;
  PlayAndLetTheComputerReply(recorded);
  PlayAndLetTheComputerReply(recorded);
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(recorded[1]));
  match.UndoMove();
  EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(recorded[0]));
  EXPECT_EQ(match.Disc(Player1), 'B');
  EXPECT_TRUE(Menus()[MenuId::BlackForPlayer1].Checked);
  // The computer's opening move was not a person's: it stays.
  EXPECT_EQ(match.TurnNumber(), 2);
  EXPECT_FALSE(Menus()[MenuId::UndoMove].Enabled);
}

TEST_F(UndoTest, RepeatedUndoGoesBackToTheStartOnEverySize) {
  for (const int16_t size : engine::SupportedSizes) {
    SCOPED_TRACE(size);
    match.SetBoardSize(size);
    match.SetSkill(engine::NoiseSkills[static_cast<size_t>(size % 5)]);
    std::vector<MatchSnapshot> recorded;
    for (int move = 0; move < 12 && !match.Over(); ++move) {
      PlayAndLetTheComputerReply(recorded);
    }
    ASSERT_EQ(match.UndoDepth(), recorded.size());
    while (!recorded.empty()) {
      ASSERT_TRUE(Menus()[MenuId::UndoMove].Enabled);
      match.UndoMove();
      EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(recorded.back()));
      recorded.pop_back();
    }
    EXPECT_FALSE(Menus()[MenuId::UndoMove].Enabled);
    const MatchSnapshot start = Now();
    match.UndoMove();  // nothing left: nothing happens
    EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(start));
  }
}

TEST_F(UndoTest, InTwoPersonModeEachUndoTakesBackOneMove) {
  match.ToggleTwoPersonMode();
  std::vector<MatchSnapshot> recorded;
  for (int move = 0; move < 6; ++move) {
    PlayAndLetTheComputerReply(recorded, true);  // the timer does nothing for a person
  }
  ASSERT_EQ(match.TurnNumber(), 7);
  for (int move = 5; move >= 0; --move) {
    match.UndoMove();
    EXPECT_EQ(WithoutRedo(Now()), WithoutRedo(recorded[static_cast<size_t>(move)]));
    EXPECT_EQ(match.TurnNumber(), move + 1);
  }
}

TEST_F(UndoTest, RefusedClicksAreNotRecordedAndEveryNewGameClearsTheHistory) {
  ClickSquare(1, 1);  // illegal
  EXPECT_EQ(match.UndoDepth(), 0u);
  ClickSquare(3, 4);
  ClickSquare(3, 3);  // during the computer's turn
  EXPECT_EQ(match.UndoDepth(), 1u);
  Tick(15);
  match.NewGame();
  EXPECT_EQ(match.UndoDepth(), 0u);
  EXPECT_FALSE(Menus()[MenuId::UndoMove].Enabled);

  ClickSquare(3, 4);
  Tick(15);
  match.SetModernOpening(true);
  EXPECT_EQ(match.UndoDepth(), 0u);
  ClickSquare(3, 4);
  Tick(15);
  match.SetBoardSize(10);
  EXPECT_EQ(match.UndoDepth(), 0u);
  EXPECT_EQ(match.LastMove(), engine::Square{});
}

}  // namespace
}  // namespace enginetest
