// SPDX-License-Identifier: GPL-3.0-or-later
// Turn flow: clicks, refusals, passes, the computer's timed reply and the end of a game.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "GameFixture.h"
#include "match/ResultClips.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// What the player notices: the strip's texts, the cues, the result box.
const std::vector<std::string> Noticed{"feedback", "cue", "result"};

// Positions one move from the end of a game, for White (Player 1) or Black (Player 2).
const Rows WhiteFillsAndWins{"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
                             "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBB."};
const Rows WhiteFillsAndTies{"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                             "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWB."};
const Rows BlackFillsAndWins{"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                             "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWW."};
// Neither side can play: White's discs only, an empty column on the right.
const Rows NobodyCanMove(8, "WWWWWWW.");

using TurnTest = GameFixture;

TEST_F(TurnTest, HumanMoveThenTheComputerRepliesOnTheFifteenthTick) {
  ClickSquare(3, 4);
  EXPECT_EQ(view.Calls({"feedback", "draw", "timer", "cue"}),
            (Rows{"feedback:", "draw:W@4,4", "draw:W@3,4", "timer:on", "cue:move"}));
  EXPECT_EQ(Board()[2], "...W....");
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_EQ(match.TurnNumber(), 2);
  EXPECT_FALSE(Menus()[MenuId::BlackForPlayer1].Enabled);  // the first release fixes the colour

  random.ContinueWithSeed(1);
  match.SetSkill(engine::Skill::Expert);
  view.Clear();
  Tick(14);
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_EQ(view.Calls(), Rows{});
  Tick(1);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_FALSE(match.ReplyTimerRunning());
  EXPECT_EQ(match.TurnNumber(), 3);
  EXPECT_EQ(match.Score(Player1) + match.Score(Player2), 6);
  EXPECT_EQ(view.Calls(Noticed), (Rows{"feedback:", "cue:move"}));
  EXPECT_EQ(presenter.StatusLines()[0], "Turn #  3 ");
}

TEST_F(TurnTest, ClickDuringTheComputersTurnIsRefusedWithoutRestartingItsCount) {
  ClickSquare(3, 4);
  random.ContinueWithSeed(2);
  Tick(5);
  view.Clear();
  ClickSquare(3, 3);
  EXPECT_EQ(view.Calls(Noticed), (Rows{"feedback:Player2's Move", "cue:nomove"}));
  Tick(9);
  EXPECT_EQ(match.ToMove(), Player2);
  Tick(1);
  EXPECT_EQ(match.ToMove(), Player1);
}

TEST_F(TurnTest, RefusedClicks) {
  struct Case {
    const char* what;
    float x, y;
  };
  const float big = std::numeric_limits<float>::max();
  const std::vector<Case> cases{
      {"an illegal square", 225, 225},
      {"an occupied square", 3 * 450 + 225, 3 * 450 + 225},
      {"the strip right of the grid", 3650, 2 * 450 + 225},
      {"far right", 1e9f, 100},
      {"far below", 100, 1e9f},
      {"far left", -1e9f, 100},
      {"far above", 100, -5000},
      {"the largest float", big, -big},
      {"not a number", std::nanf(""), 100},
  };
  for (const Case& tc : cases) {
    view.Clear();
    ReleaseAt(tc.x, tc.y);
    EXPECT_EQ(view.Calls(Noticed),
              (Rows{"feedback:Invalid move!|Try another square", "cue:nomove"}))
        << tc.what;
  }
  EXPECT_EQ(match.TurnNumber(), 1);
  EXPECT_EQ(match.ToMove(), Player1);
}

TEST_F(TurnTest, WithoutALegalSquareAnyClickPasses) {
  match.LoadPosition(NobodyCanMove);
  ReleaseAt(-100, -100);
  EXPECT_EQ(view.Calls(Noticed), (Rows{"feedback:Pass !|You have no legal move", "cue:pass"}));
  EXPECT_EQ(match.Now().Passes(), 1);
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_TRUE(match.ReplyTimerRunning());
}

TEST_F(TurnTest, Player2PassesAfterPlayer1sMoveAndTheTimerThenReportsPlayer1sTurn) {
  // White takes the last Black disc on the board: Black has nothing left to play.
  match.LoadPosition({"........", "........", "..WB....", "........", "........", "........",
                      "........", "........"});
  ClickSquare(3, 5);
  EXPECT_EQ(view.Calls(Noticed),
            (Rows{"feedback:", "cue:move", "feedback:Player2 pass !|Move again", "cue:pass"}));
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.Now().Passes(), 1);
  view.Clear();
  Tick(15);
  EXPECT_EQ(view.Calls(Noticed), Rows{"feedback:It's Player1 turn"});
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.Now().Passes(), 1);
}

TEST_F(TurnTest, TwoPassesInARowEndTheGame) {
  match.LoadPosition(NobodyCanMove);
  random.script = {0.99999994f};  // the victory clip: 7
  ClickSquare(1, 8);
  Tick(15);
  EXPECT_EQ(view.Calls(Noticed),
            (Rows{"feedback:Pass !|You have no legal move", "cue:pass",
                  "feedback:Player2 pass !| Move again", "cue:pass", "cue:Vit07",
                  "result:You Won!/Double Forfeit", "feedback:Game Over"}));
  EXPECT_TRUE(match.Over());
  EXPECT_EQ(presenter.StatusLines(), (Rows{"", "", " Score Difference =  56 "}));
}

TEST_F(TurnTest, ResultsAndWhoOpensTheNextGame) {
  struct Case {
    const char* what;
    Rows position;
    bool twoPerson;
    engine::Player mover;
    float clipDraw;
    Rows noticedAtTheEnd;  // from the result cue on
    engine::Player opensNext;
    const char* difference;
  };
  const std::vector<Case> cases{
      {"Player 1 wins",
       WhiteFillsAndWins,
       false,
       Player1,
       0.0f,
       {"cue:Vit01", "result:You Won!/Board Full", "feedback:Game Over"},
       Player2,
       " 14 "},
      {"the computer wins",
       BlackFillsAndWins,
       false,
       Player2,
       0.99999994f,
       {"cue:Derr08", "result:The Computer is the Winner/Board Full", "feedback:Game Over"},
       Player1,
       " 14 "},
      // A tie and the second person's win leave the move with the side that was to move.
      {"a tie",
       WhiteFillsAndTies,
       false,
       Player1,
       -1,
       {"result:Tie Game/Board Full", "feedback:Game Over"},
       Player2,
       " 0 "},
      {"Player 1 wins against a person",
       WhiteFillsAndWins,
       true,
       Player1,
       0.5f,
       {"cue:Vit04", "result:Player1 Won!/Board Full", "feedback:Game Over"},
       Player2,
       " 14 "},
      {"the second person wins",
       BlackFillsAndWins,
       true,
       Player2,
       -1,
       {"cue:Vit02", "result:Player2 Won!/Board Full", "feedback:Game Over"},
       Player1,
       " 14 "},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    if (Menus()[MenuId::TwoPerson].Checked != tc.twoPerson) match.ToggleTwoPersonMode();
    match.SetSkill(engine::Skill::Expert);
    match.LoadPosition(tc.position);
    match.SetFirstPlayer(tc.mover);
    random.script.clear();
    if (tc.mover == Player2 && !tc.twoPerson) random.script.push_back(0.0f);  // the move's noise
    if (tc.clipDraw >= 0) random.script.push_back(tc.clipDraw);
    view.Clear();
    if (tc.mover == Player2 && !tc.twoPerson) {
      Tick(15);
    } else {
      ClickSquare(8, 8);
    }
    ASSERT_TRUE(match.Over());
    EXPECT_TRUE(random.script.empty());
    const Rows noticed = view.Calls(Noticed);
    ASSERT_GE(noticed.size(), tc.noticedAtTheEnd.size());
    EXPECT_EQ(Rows(noticed.end() - static_cast<long>(tc.noticedAtTheEnd.size()), noticed.end()),
              tc.noticedAtTheEnd);
    EXPECT_EQ(presenter.StatusLines().back(), std::string(" Score Difference = ") + tc.difference);
    match.NewGame();
    EXPECT_EQ(match.ToMove(), tc.opensNext);
    EXPECT_FALSE(match.Over());
  }
}

TEST_F(TurnTest, TheResultDrawPicksEveryClipAndNoOther) {
  // One draw picks the clip: seven for a win, eight for a defeat, the last of each a fifth
  // less likely than the others. Draws just either side of where one clip gives way to the
  // next, and the largest draw below 1.
  struct Case {
    float draw;
    const char* winCue;
    const char* defeatCue;
  };
  const std::vector<Case> cases{
      {0.0f, "Vit01", "Derr01"},    {0.128f, "Vit01", "Derr01"},      {0.129f, "Vit01", "Derr02"},
      {0.147f, "Vit01", "Derr02"},  {0.148f, "Vit02", "Derr02"},      {0.3f, "Vit03", "Derr03"},
      {0.45f, "Vit04", "Derr04"},   {0.6f, "Vit05", "Derr05"},        {0.75f, "Vit06", "Derr06"},
      {0.8823f, "Vit06", "Derr07"}, {0.8824f, "Vit07", "Derr07"},     {0.8974f, "Vit07", "Derr07"},
      {0.8975f, "Vit07", "Derr08"}, {0.99999994f, "Vit07", "Derr08"},
  };
  std::set<std::string> heard;
  for (const Case& tc : cases) {
    for (const bool won : {true, false}) {
      SCOPED_TRACE(std::to_string(tc.draw) + (won ? " win" : " defeat"));
      match.SetSkill(engine::Skill::Expert);
      match.LoadPosition(won ? WhiteFillsAndWins : BlackFillsAndWins);
      match.SetFirstPlayer(won ? Player1 : Player2);
      random.script = {0.0f, tc.draw};  // the computer's noise when it moves, then the clip
      if (won) random.script.pop_front();
      view.Clear();
      if (won) {
        ClickSquare(8, 8);
      } else {
        Tick(15);
      }
      ASSERT_TRUE(match.Over());
      EXPECT_TRUE(random.script.empty());
      const Rows cues = view.Calls({"cue:V", "cue:D"});
      ASSERT_EQ(cues.size(), 1u);
      EXPECT_EQ(cues.front(), std::string("cue:") + (won ? tc.winCue : tc.defeatCue));
      heard.insert(cues.front().substr(4));
      EXPECT_EQ(match.ReplyTicks(), 0);
      match.NewGame();
    }
  }
  std::set<std::string> every;
  for (const std::string& name : engine::AllResultCueNames()) every.insert(name);
  EXPECT_EQ(heard, every);
  EXPECT_EQ(every.size(), 15u);
}

TEST_F(TurnTest, TheEndOfAGameStopsTheTimerAndNothingComesAfterTheResult) {
  struct Case {
    const char* what;
    Rows position;
    bool twoPerson;
    int ticksBefore;  // ticks already counted when the last move comes
  };
  // Player 1's last move arms the timer for Player 2 before the end is found; a pass that
  // strands Player 1 leaves the count running before its move; two people leave it idle.
  const std::vector<Case> cases{
      {"Player 1 fills the board", WhiteFillsAndWins, false, 0},
      {"Player 1 ties", WhiteFillsAndTies, false, 0},
      {"the count already running", WhiteFillsAndWins, false, 7},
      {"two people", WhiteFillsAndWins, true, 0},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    if (match.Settings().twoPerson != tc.twoPerson) match.ToggleTwoPersonMode();
    match.SetFirstPlayer(Player2);  // arms the timer
    ASSERT_TRUE(match.ReplyTimerRunning());
    for (int i = 0; i < tc.ticksBefore; ++i) match.ComputerReplyTick();
    ASSERT_EQ(match.ReplyTicks(), tc.twoPerson ? 0 : tc.ticksBefore);
    match.LoadPosition(tc.position);
    match.SetFirstPlayer(Player1);
    random.script = {0.3f};
    view.Clear();
    ClickSquare(8, 8);
    ASSERT_TRUE(match.Over());
    EXPECT_FALSE(match.ReplyTimerRunning());
    EXPECT_EQ(match.ReplyTicks(), 0);
    // Stopped before the result box opens, so the result cue is not cut short by a refusal.
    const Rows calls = view.Calls({"timer", "result"});
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(Rows(calls.end() - 2, calls.end()).front(), "timer:off");
    view.Clear();
    Tick(15);
    EXPECT_EQ(view.Calls(Noticed), Rows{});
    match.SetFirstPlayer(Player1);
    match.NewGame();
    random.script.clear();
  }
}

TEST_F(TurnTest, TheResultBoxOpensOverTheTurnLinesAndLeavesTheScoreDifference) {
  struct Case {
    const char* what;
    Rows position;
    engine::Player mover;
    Rows underTheBox;
  };
  const std::vector<Case> cases{
      // Player 1's move handed the turn to the computer before the end was found.
      {"Player 1's last move",
       WhiteFillsAndWins,
       Player1,
       {"Turn #  2 ", "", " Computer's move for Black"}},
      // The computer's move handed it back; the win then gives the next game to Player 2.
      {"the computer's last move",
       BlackFillsAndWins,
       Player2,
       {"Turn #  2 ", "", " Your move for White", " (point and click on desired square)"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    match.SetSkill(engine::Skill::Expert);
    match.LoadPosition(tc.position);
    match.SetFirstPlayer(tc.mover);
    random.script = {0.0f, 0.0f};  // the computer's noise, if it moves, and the clip
    Rows shownUnderTheBox;
    bool armedUnderTheBox = true;
    view.onResult = [&] {
      presenter.StatusPanelRepainted();  // the panel repainted inside the box's loop
      shownUnderTheBox = presenter.StatusLines();
      armedUnderTheBox = match.ReplyTimerRunning();
    };
    if (tc.mover == Player1) {
      ClickSquare(8, 8);
    } else {
      Tick(15);
    }
    ASSERT_TRUE(match.Over());
    EXPECT_EQ(shownUnderTheBox, tc.underTheBox);
    EXPECT_FALSE(armedUnderTheBox);
    EXPECT_EQ(presenter.StatusLines(), (Rows{"", "", " Score Difference =  14 "}));
    // The panel is told to repaint once the box is closed, with the difference.
    EXPECT_EQ(view.Calls({"status"}).back(), "status: Score Difference =  14 ");
    view.onResult = nullptr;
    match.SetFirstPlayer(Player1);
    match.NewGame();
  }
}

TEST_F(TurnTest, AfterTheGameEveryClickAndCommandIsTurnedAway) {
  match.LoadPosition(WhiteFillsAndWins);
  random.script = {0.3f};
  ClickSquare(8, 8);
  ASSERT_TRUE(match.Over());
  view.Clear();
  ClickSquare(1, 1);
  match.Pass();
  // A reply tick that still arrives after the end (the timer was stopped with it).
  for (int i = 0; i < 15; ++i) match.ComputerReplyTick();
  EXPECT_EQ(view.Calls(Noticed),
            (Rows{"feedback:Game Already Over|Select Game, New Game", "cue:nomove",
                  "feedback:Game Already Over| Select Game, New Game",
                  "feedback:Game Already Over|Select Game, New Game", "cue:nomove"}));
  EXPECT_TRUE(match.Over());
}

TEST_F(TurnTest, Pass) {
  match.Pass();
  EXPECT_EQ(view.Calls(Noticed), Rows{"feedback:You have a valid move"});
  EXPECT_EQ(match.Now().Passes(), 0);

  match.LoadPosition(NobodyCanMove);
  view.Clear();
  match.Pass();  // a pass with no cue
  EXPECT_EQ(view.Calls(Noticed), Rows{"feedback:"});
  EXPECT_EQ(match.Now().Passes(), 1);
  EXPECT_EQ(match.ToMove(), Player2);

  view.Clear();
  match.Pass();
  EXPECT_EQ(view.Calls(Noticed), Rows{"feedback:Computer's Move"});
  EXPECT_EQ(view.Calls({"timer"}), Rows{"timer:on"});
}

TEST_F(TurnTest, AfterTheComputersMovePlayer1IsNotTestedForASquare) {
  // Black's only move takes White's only disc.
  match.LoadPosition({"........", "........", "..BW....", "........", "........", "........",
                      "........", "........"});
  match.SetSkill(engine::Skill::Expert);
  match.SetFirstPlayer(Player2);
  random.script = {0.0f};
  Tick(15);
  EXPECT_EQ(Board()[2], "..BBB...");
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.Now().Passes(), 0);
  view.Clear();
  ClickSquare(7, 7);
  EXPECT_EQ(view.Calls(Noticed), (Rows{"feedback:Pass !|You have no legal move", "cue:pass"}));
}

TEST_F(TurnTest, AReplyDueOnPlayer1sTurnOnlySaysSo) {
  // Fifteen ticks of a timer nobody armed: the reply they make due finds Player 1 to move.
  for (int i = 0; i < 15; ++i) match.ComputerReplyTick();
  EXPECT_EQ(view.Calls(Noticed), Rows{"feedback:It's Player1 turn"});
  EXPECT_EQ(match.TurnNumber(), 1);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.ReplyTicks(), 0);
}

class TwoPersonTest : public TurnTest {
 protected:
  TwoPersonTest() {
    match.ToggleTwoPersonMode();
    view.Clear();
  }
};

TEST_F(TwoPersonTest, TheTimerNeverMovesForTheSecondPerson) {
  ClickSquare(3, 4);
  ASSERT_EQ(match.ToMove(), Player2);
  EXPECT_TRUE(match.ReplyTimerRunning());
  Tick(100);
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_EQ(match.ReplyTicks(), 0);
  EXPECT_TRUE(match.ReplyTimerRunning());  // left running, idle
}

TEST_F(TwoPersonTest, TheSecondPersonsClickIsCheckedAndMadeWithPlayer2sDisc) {
  ClickSquare(3, 4);
  view.Clear();
  ClickSquare(1, 1);
  EXPECT_EQ(view.Calls(Noticed), (Rows{"feedback:Invalid move!|Try another square", "cue:nomove"}));
  EXPECT_EQ(Board()[0], "........");  // refused: nothing placed, the second person still to move
  EXPECT_EQ(match.ToMove(), Player2);
  view.Clear();
  ClickSquare(3, 5);
  EXPECT_EQ(view.Calls({"feedback", "draw", "cue"}),
            (Rows{"feedback:", "draw:B@4,5", "draw:B@3,5", "cue:move"}));
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.TurnNumber(), 3);
  view.Clear();
  ReleaseAt(1e30f, -1e30f);  // and Player 1's far-off release
  EXPECT_EQ(view.Calls(Noticed), (Rows{"feedback:Invalid move!|Try another square", "cue:nomove"}));
}

TEST_F(TwoPersonTest, StrandingPlayer1CountsOnePassAndTheSecondPersonPlaysOn) {
  match.LoadPosition({".WB.....", "........", "........", "........", "........", "........",
                      "........", "......WB"});
  match.SetFirstPlayer(Player2);
  view.Clear();
  ClickSquare(1, 1);
  EXPECT_EQ(Board()[0], "BBB.....");
  EXPECT_EQ(view.Calls(Noticed), (Rows{"feedback:", "cue:move",
                                       "feedback:Player1 pass !|Player2 move again", "cue:pass"}));
  EXPECT_EQ(match.Now().Passes(), 1);
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_FALSE(match.Over());
  ClickSquare(8, 6);  // the second person can still move, and does
  EXPECT_EQ(Board()[7], ".....BBB");
  EXPECT_EQ(match.Now().Passes(), 1);  // Player 1 again has no square: passed once more
  EXPECT_EQ(match.ToMove(), Player2);
  ClickSquare(5, 5);  // now nobody can move: the second person's pass ends the game
  EXPECT_TRUE(match.Over());
  const Rows noticed = view.Calls(Noticed);
  EXPECT_EQ(Rows(noticed.end() - 5, noticed.end()),
            (Rows{"feedback:Pass !|You have no legal move", "cue:pass", "cue:Vit02",
                  "result:Player2 Won!/Double Forfeit", "feedback:Game Over"}));
}

TEST_F(TwoPersonTest, PassCommandOnTheSecondPersonsTurnOnlyNamesIt) {
  ClickSquare(3, 4);
  view.Clear();
  match.Pass();
  EXPECT_EQ(view.Calls(Noticed), Rows{"feedback:Computer's Move"});
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_EQ(match.Now().Passes(), 0);
}

}  // namespace
}  // namespace enginetest
