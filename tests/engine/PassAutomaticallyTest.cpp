// SPDX-License-Identifier: GPL-3.0-or-later
// "Pass Automatically": a person with no legal square passes without a click, as a click
// would pass, when that person's turn begins; undo and redo never pass by it.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::MoveBy;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// What the player notices: the strip's texts, the cues, the result box.
const std::vector<std::string> Noticed{"feedback", "cue", "result"};
const Rows PassNoticed{"feedback:Pass !|You have no legal move", "cue:pass"};

// Black (the computer) to move has one square, (1,2); it leaves White's one disc at (2,2)
// without a square, and Black with two more, (3,1) and (3,2).
const Rows BlackStrandsWhite{"..WB....", ".W......", "........", "....B...",
                             "........", "........", ".B......", "......BB"};
// White's one square, (1,3), takes Black's only disc: then neither side can play.
const Rows WhiteStrandsBoth{"WB......", "........", "........", "........",
                            "........", "........", "........", "........"};
// Black cannot play; White can, at (1,3).
const Rows BlackCannotPlay = WhiteStrandsBoth;

class PassAutomatically : public GameFixture {
 protected:
  PassAutomatically() { random.ContinueWithSeed(17); }

  // The computer to move on BlackStrandsWhite, its reply not yet made.
  void ComputerAboutToStrandWhite() {
    match.LoadPosition(BlackStrandsWhite);
    match.SetFirstPlayer(Player2);
    ASSERT_EQ(match.ToMove(), Player2);
    ASSERT_TRUE(match.ReplyTimerRunning());
  }

  // The number of ticks after which the computer has moved or passed; 0 if it has not
  // within `limit`.
  int TicksToReply(int limit = 40) {
    const engine::Position before = match.Now();
    for (int tick = 1; tick <= limit; ++tick) {
      match.ComputerReplyTick();
      if (!(match.Now() == before)) return tick;
    }
    return 0;
  }
};

TEST_F(PassAutomatically, IsOffByDefaultAndItsItemFollowsTheSetting) {
  EXPECT_FALSE(match.Settings().passAutomatically);
  EXPECT_FALSE(Menus()[MenuId::PassAutomatically].Checked);
  EXPECT_TRUE(Menus()[MenuId::PassAutomatically].Enabled);
  match.TogglePassAutomatically();
  EXPECT_TRUE(match.Settings().passAutomatically);
  EXPECT_TRUE(Menus()[MenuId::PassAutomatically].Checked);
  // With a square to play, switching it on passes nobody.
  EXPECT_EQ(match.Now().Passes(), 0);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(view.Calls(Noticed), Rows{});
  match.TogglePassAutomatically();
  EXPECT_FALSE(Menus()[MenuId::PassAutomatically].Checked);
}

// After the computer's move strands the person, the pass comes at once with the strip's
// text and the cue of a pass by click; the computer's reply then comes on the fifteenth tick
// after it, as after a click. Off, the game waits for the click.
TEST_F(PassAutomatically, AfterTheComputersMoveThePassIsTheOneAClickMakes) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "on" : "off");
    if (match.Settings().passAutomatically != automatic) match.TogglePassAutomatically();
    match.NewGame();
    ComputerAboutToStrandWhite();
    Tick(15);
    ASSERT_EQ(Board()[0], ".BBB....");
    if (!automatic) {
      EXPECT_EQ(match.ToMove(), Player1);
      EXPECT_TRUE(match.MustPass());
      EXPECT_FALSE(match.ReplyTimerRunning());
      Tick(40);  // nothing comes of the wait
      EXPECT_EQ(match.Now().Passes(), 0);
      view.Clear();
      ClickSquare(5, 5);
    }
    const Rows noticed = view.Calls(Noticed);
    ASSERT_GE(noticed.size(), 2u);
    EXPECT_EQ(Rows(noticed.end() - 2, noticed.end()), PassNoticed);
    EXPECT_EQ(match.Now().Passes(), 1);
    EXPECT_EQ(match.ToMove(), Player2);
    EXPECT_TRUE(match.ReplyTimerRunning());
    EXPECT_EQ(match.ReplyTicks(), 0);
    EXPECT_TRUE(match.TurnsMade().back().pass);
    // A pass the game made is not the person's to undo; a click's is.
    EXPECT_EQ(match.History().back().by, automatic ? MoveBy::Game : MoveBy::Person);
    EXPECT_EQ(TicksToReply(), 15);
    // Black's reply takes White's last disc: on, White is passed for once more.
    EXPECT_EQ(match.ToMove(), automatic ? Player2 : Player1);
    EXPECT_EQ(match.Now().Passes(), automatic ? 1 : 0);
  }
}

TEST_F(PassAutomatically, SwitchedOnWhileThePersonWaitsItPassesAtOnce) {
  ComputerAboutToStrandWhite();
  Tick(15);
  ASSERT_TRUE(match.MustPass());
  ASSERT_EQ(match.ToMove(), Player1);
  view.Clear();
  match.TogglePassAutomatically();
  EXPECT_EQ(view.Calls(Noticed), PassNoticed);
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_TRUE(match.ReplyTimerRunning());
  EXPECT_EQ(TicksToReply(), 15);
}

// Undo goes back to the moment before a person's move or pass, where that person may have
// had nothing to play: the game then waits, or undo could never go past such a pass. Redo
// puts the moment back as it was, passing nobody either.
TEST_F(PassAutomatically, UndoAndRedoNeverPassForThePerson) {
  ComputerAboutToStrandWhite();
  Tick(15);
  ClickSquare(5, 5);  // the person's own pass, by a click
  Tick(5);            // the computer's reply under way
  match.TogglePassAutomatically();
  const MatchSnapshot afterThePass = Now();
  match.UndoMove();
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_TRUE(match.MustPass());
  EXPECT_EQ(match.Now().Passes(), 0);
  EXPECT_FALSE(match.ReplyTimerRunning());
  Tick(40);
  EXPECT_EQ(match.Now().Passes(), 0);

  match.RedoMove();
  MatchSnapshot expected = afterThePass;
  expected.replyTicks = 0;  // the reply put back counts from its first tick again
  EXPECT_EQ(Now(), expected);
  EXPECT_EQ(TicksToReply(), 15);

  // Back once more: the person passes with a click, as always.
  match.UndoMove();
  view.Clear();
  ClickSquare(1, 1);
  EXPECT_EQ(view.Calls(Noticed), PassNoticed);
  EXPECT_EQ(match.ToMove(), Player2);
}

// The person's move leaves the computer without a square, which passes, and leaves the
// person without one too: that person is passed for as well, and the two passes end the game.
TEST_F(PassAutomatically, BothSidesStrandedTheGameEndsWithoutAClick) {
  for (const bool twoPerson : {false, true}) {
    SCOPED_TRACE(twoPerson ? "two people" : "against the computer");
    for (const bool automatic : {false, true}) {
      SCOPED_TRACE(automatic ? "on" : "off");
      if (match.Settings().twoPerson != twoPerson) match.ToggleTwoPersonMode();
      if (match.Settings().passAutomatically != automatic) match.TogglePassAutomatically();
      match.NewGame();
      match.SetFirstPlayer(Player1);
      match.LoadPosition(WhiteStrandsBoth);
      view.Clear();
      ClickSquare(1, 3);
      const Rows noticed = view.Calls(Noticed);
      ASSERT_GE(noticed.size(), 4u);
      EXPECT_EQ(Rows(noticed.begin(), noticed.begin() + 4),
                (Rows{"feedback:", "cue:move", "feedback:Player2 pass !|Move again", "cue:pass"}));
      EXPECT_EQ(match.Over(), automatic);
      if (automatic) {
        EXPECT_EQ(Rows(noticed.begin() + 4, noticed.begin() + 6), PassNoticed);
        EXPECT_EQ(noticed.back(), "feedback:Game Over");
        EXPECT_FALSE(match.ReplyTimerRunning());
      } else {
        EXPECT_EQ(noticed.size(), 4u);
        EXPECT_EQ(match.ToMove(), Player1);
        EXPECT_TRUE(match.MustPass());
      }
    }
  }
}

// Two-person mode switched on during the computer's turn makes it the second person's: with
// no square, that person is passed for, and Player 1 plays on.
TEST_F(PassAutomatically, TheSecondPersonsTurnBeginningWithNothingToPlay) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "on" : "off");
    if (match.Settings().twoPerson) match.ToggleTwoPersonMode();
    if (match.Settings().passAutomatically != automatic) match.TogglePassAutomatically();
    match.NewGame();
    match.LoadPosition(BlackCannotPlay);
    match.SetFirstPlayer(Player2);
    ASSERT_TRUE(match.MustPass());
    view.Clear();
    match.ToggleTwoPersonMode();
    if (automatic) {
      EXPECT_EQ(view.Calls(Noticed), PassNoticed);
      EXPECT_EQ(match.ToMove(), Player1);
      EXPECT_EQ(match.Now().Passes(), 1);
    } else {
      EXPECT_EQ(view.Calls(Noticed), Rows{});
      EXPECT_EQ(match.ToMove(), Player2);
      Tick(40);  // the timer idles: the second person clicks to pass
      EXPECT_EQ(match.ToMove(), Player2);
    }
    EXPECT_FALSE(match.Over());
  }
}

// A click the game refuses passes nobody, even with the option on.
TEST_F(PassAutomatically, ARefusedClickPassesNobody) {
  match.TogglePassAutomatically();
  ClickSquare(3, 4);
  ASSERT_EQ(match.ToMove(), Player2);
  view.Clear();
  ClickSquare(1, 1);  // "Player2's Move"
  EXPECT_EQ(view.Calls(Noticed), (Rows{"feedback:Player2's Move", "cue:nomove"}));
  EXPECT_EQ(match.Now().Passes(), 0);
}

}  // namespace
}  // namespace enginetest
