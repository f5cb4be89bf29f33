// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzers' checks themselves: each one passes a real game and catches a state broken on
// purpose.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameChecker.h"
#include "MenuModel.h"
#include "ReferenceRules.h"
#include "engine/ClockRandom.h"
#include "engine/Game.h"
#include "engine/SilentView.h"

namespace {

using engine::GameState;
using invariants::EventReport;

class StartedGame : public ::testing::Test {
 protected:
  StartedGame() : game(view, random) {
    game.StartUp();
    random.Seed(7);
  }

  // Clicks the centre of (row, col) on the current board.
  void Click(int row, int col) {
    game.PlaySquare(static_cast<int16_t>(row), static_cast<int16_t>(col));
  }

  // Whether `text` is part of one of `failures`.
  static bool Mentions(const std::vector<std::string>& failures, const std::string& text) {
    for (const std::string& failure : failures) {
      if (failure.find(text) != std::string::npos) return true;
    }
    return false;
  }

  engine::SilentView view;
  engine::ClockRandom random;
  engine::Game game;
};

TEST_F(StartedGame, ARealGamePassesEveryCheck) {
  invariants::GameChecker checker;
  ASSERT_EQ(checker.StartUp(game.State()), std::vector<std::string>{});
  // White plays the first legal square each turn; the computer answers on its ticks.
  for (int turn = 0; turn < 5000 && !game.State().GameOver; ++turn) {
    EventReport report;
    const GameState& s = game.State();
    if (s.WhoseMove == engine::Player1) {
      const auto legal =
          reference::LegalSquares(reference::Position::Of(s), s.PlayerDisc[engine::Player1]);
      const reference::Square square = legal.empty() ? reference::Square{1, 1} : legal.front();
      if (!legal.empty()) report.legalClick = square;
      Click(square.first, square.second);
    } else if (s.TimerEnabled) {
      game.ComputerReplyTick();
      report.ticksDelivered = 1;
    }
    report.timerActive = s.TimerEnabled;
    report.resultBoxes = s.GameOver ? 1 : 0;
    report.resultTitle = invariants::ExpectedResultTitle(s);
    report.resultText = invariants::ExpectedResultText(s);
    ASSERT_EQ(checker.AfterEvent(s, report), std::vector<std::string>{}) << "turn " << turn;
  }
  EXPECT_TRUE(game.State().GameOver);
  EXPECT_EQ(checker.GamesFinished(), 1);
  EXPECT_GT(checker.MovesChecked(), 40);
}

TEST_F(StartedGame, EachBrokenStateIsCaught) {
  struct Case {
    const char* what;
    std::function<void(GameState&, EventReport&)> breakIt;
    const char* caught;  // part of the failure line
  };
  const std::vector<Case> cases{
      {"a score one short", [](GameState& s, EventReport&) { --s.Score[engine::Player1]; },
       "scores 3 but has 4 discs"},
      {"a frame square overwritten", [](GameState& s, EventReport&) { s.Cells(0, 3) = '.'; },
       "frame square (0, 3)"},
      {"DiscsOnBoard off the scores", [](GameState& s, EventReport&) { ++s.DiscsOnBoard; },
       "DiscsOnBoard is"},
      {"a move that closes nothing",
       [](GameState& s, EventReport&) {
         s.Cells(1, 1) = s.PlayerDisc[engine::Player2];
         ++s.Score[engine::Player2];
         ++s.DiscsOnBoard;
         ++s.TurnNo;
       },
       "Black played (1, 1), which closes no line"},
      {"a move out of turn",
       [](GameState& s, EventReport&) {
         s.Cells(2, 4) = s.PlayerDisc[engine::Player1];
         ++s.Score[engine::Player1];
         ++s.DiscsOnBoard;
         ++s.TurnNo;
       },
       "while Black was to move"},
      {"a move not counted", [](GameState& s, EventReport&) { --s.TurnNo; }, "TurnNo is 1"},
      {"an end with moves left",
       [](GameState& s, EventReport& e) {
         s.GameOver = true;
         e.resultBoxes = 1;
       },
       "neither a full board nor two passes"},
      {"a pass counted that was not made", [](GameState& s, EventReport&) { s.PassCount = 1; },
       "PassCount is 1"},
      {"a stopped timer on the computer's turn",
       [](GameState&, EventReport& e) { e.timerActive = false; }, "would stall"},
      {"a result box without an end", [](GameState&, EventReport& e) { e.resultBoxes = 1; },
       "no game ended"},
      {"a legal click not taken",
       [](GameState&, EventReport& e) {
         e.legalClick = reference::Square{3, 3};
       },
       "the legal square (3, 3) was not taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    invariants::GameChecker checker;
    ASSERT_EQ(checker.StartUp(game.State()), std::vector<std::string>{});
    // White's legal first move, checked; the computer is to move now.
    Click(3, 4);
    EventReport report;
    report.timerActive = true;
    report.legalClick = reference::Square{3, 4};
    ASSERT_EQ(checker.AfterEvent(game.State(), report), std::vector<std::string>{});
    // The next event hands over a broken state.
    GameState broken = game.State();
    report.legalClick.reset();
    c.breakIt(broken, report);
    const std::vector<std::string> failures = checker.AfterEvent(broken, report);
    EXPECT_TRUE(Mentions(failures, c.caught)) << (failures.empty() ? "" : failures.front());
    game.SetFirstPlayer(engine::Player1);
    game.NewGame();
  }
}

TEST_F(StartedGame, TheComputerMayNotWaitFifteenTicks) {
  invariants::GameChecker checker;
  ASSERT_EQ(checker.StartUp(game.State()), std::vector<std::string>{});
  Click(3, 4);
  EventReport moved;
  moved.timerActive = true;
  moved.legalClick = reference::Square{3, 4};
  ASSERT_EQ(checker.AfterEvent(game.State(), moved), std::vector<std::string>{});
  // The same position handed over again and again, as if the ticks did nothing.
  EventReport tick;
  tick.timerActive = true;
  tick.ticksDelivered = 1;
  for (int i = 1; i < 15; ++i) ASSERT_EQ(checker.AfterEvent(game.State(), tick).size(), 0u);
  EXPECT_TRUE(Mentions(checker.AfterEvent(game.State(), tick), "15 ticks pass"));
}

// What a window at its normal size shows: the game's menus, and the window's own size mark,
// which the game does not keep.
engine::MenuState ShownAtNormalSize(const engine::GameState& state) {
  engine::MenuState shown = state.Menus;
  shown[engine::MenuId::WindowNormal].Checked = true;
  return shown;
}

TEST_F(StartedGame, TheMenuModelCatchesMarksAndLocks) {
  invariants::MenuModel model;
  EXPECT_EQ(model.Compare(ShownAtNormalSize(game.State()), game.State()),
            std::vector<std::string>{});
  const engine::GameState start = game.State();
  Click(3, 4);
  model.BoardReleased();
  model.PersonMoved(start);
  game.LockGameMenuSettings();
  model.GameMenuOpened(game.State());
  EXPECT_EQ(model.Compare(ShownAtNormalSize(game.State()), game.State()),
            std::vector<std::string>{});

  engine::MenuState shown = ShownAtNormalSize(game.State());
  shown[engine::MenuId::Board16x16].Enabled = true;       // the lock not applied
  shown[engine::MenuId::BlackForPlayer1].Enabled = true;  // the colour not fixed by the click
  shown[engine::SkillItem(3)].Checked = false;
  shown[engine::MenuId::WindowLarge].Checked = true;  // a second size marked
  shown[engine::MenuId::WindowSizeMenu].Enabled = false;
  const std::vector<std::string> differences = model.Compare(shown, game.State());
  EXPECT_TRUE(Mentions(differences, "Board16x16 is enabled"));
  EXPECT_TRUE(Mentions(differences, "BlackForPlayer1 is enabled"));
  EXPECT_TRUE(Mentions(differences, "SkillPoor is unchecked"));
  EXPECT_TRUE(Mentions(differences, "WindowLarge is checked"));
  EXPECT_TRUE(Mentions(differences, "WindowSizeMenu is greyed"));

  // Once Largest is chosen, its mark alone is right.
  model.CommandGiven(engine::MenuId::WindowLargest, false, game.State());
  EXPECT_TRUE(Mentions(model.Compare(ShownAtNormalSize(game.State()), game.State()),
                       "WindowLargest is unchecked"));
}

}  // namespace
