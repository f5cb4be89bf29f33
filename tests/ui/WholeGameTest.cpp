// SPDX-License-Identifier: GPL-3.0-or-later
// Plays whole games against the computer through the window, as a person would.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "WindowTestSupport.h"

namespace {

using window_tests::CompareDiscs;
using window_tests::ModalCloser;
using window_tests::WindowHarness;

// Player 1's turn: clicks the empty squares in reading order until the game takes one. When
// Player 1 has no legal square, the first click passes. Returns false if no click was taken.
bool PlayOneHumanTurn(WindowHarness& h) {
  const engine::Match& m = h.Match();
  const int turn = m.TurnNumber();
  const int passes = m.Now().Passes();
  for (int row = 1; row <= m.BoardSize(); ++row) {
    for (int col = 1; col <= m.BoardSize(); ++col) {
      if (m.Cells()(row, col) != engine::EmptyMark) continue;
      h.ClickSquare(row, col);
      if (m.TurnNumber() != turn) {
        EXPECT_EQ(m.Cells()(row, col), m.Disc(engine::Player1));
        return true;
      }
      if (m.Now().Passes() != passes || m.Over()) return true;
    }
  }
  return false;
}

struct GameCase {
  const char* name;
  std::vector<const char*> setup;  // menu items chosen before the first move
};

TEST(WholeGame, PlaysToTheEndAgainstTheComputerByClicking) {
  const std::vector<GameCase> cases{
      {"8 x 8, modern opening", {}},
      {"10 x 10, random opening, expert computer",
       {"menuBoard10x10", "menuRandomOpening", "menuSkillExpert"}},
  };
  for (const GameCase& c : cases) {
    SCOPED_TRACE(c.name);
    WindowHarness h;
    h.Show();
    for (const char* item : c.setup) h.Trigger(item);
    // Fifteen ticks still make the computer's move; they just come quicker.
    h.ComputerReplyTimer()->setInterval(1);
    const engine::Match& m = h.Match();
    ModalCloser closer;

    int humanTurns = 0;
    int computerMoves = 0;
    while (!m.Over()) {
      ASSERT_LT(humanTurns, m.BoardSize() * m.BoardSize()) << "the game does not end";
      if (m.ToMove() == engine::Player1) {
        ASSERT_TRUE(PlayOneHumanTurn(h)) << "no click was taken";
        ++humanTurns;
      } else {
        const int turn = m.TurnNumber();
        const int passes = m.Now().Passes();
        ASSERT_TRUE(h.ComputerReplyTimer()->isActive());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m.ToMove() == engine::Player1 || m.Over(); }, 20000));
        EXPECT_TRUE(m.TurnNumber() == turn + 1 || m.Now().Passes() == passes + 1);
        ++computerMoves;
      }
      // After every move the screen shows exactly the game's discs.
      const std::string difference = CompareDiscs(h, h.BoardOnScreen());
      ASSERT_EQ(difference, "") << "after turn " << m.TurnNumber();
    }
    EXPECT_GT(computerMoves, 0);

    // The result box was shown once, and closed.
    ASSERT_EQ(closer.Boxes().size(), 1u);
    EXPECT_TRUE(closer.OtherModals().empty());
    const ModalCloser::Box& box = closer.Boxes().front();
    EXPECT_TRUE(box.title == "Board Full" || box.title == "Double Forfeit")
        << box.title.toStdString();
    const int mine = m.Score(engine::Player1);
    const int theirs = m.Score(engine::Player2);
    const QString expected = mine > theirs   ? QStringLiteral("You Won!")
                             : mine < theirs ? QStringLiteral("The Computer is the Winner")
                                             : QStringLiteral("Tie Game");
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(h.Label("player1Score")->text(), QString::number(mine));
    EXPECT_EQ(h.Label("player2Score")->text(), QString::number(theirs));

    // The end is told on the strip, by a clip, and on the status panel.
    EXPECT_EQ(h.Label("feedbackStrip")->text(), QStringLiteral("Game Over"));
    EXPECT_TRUE(h.Label("feedbackStrip")->isVisible());
    const QString lastResultCue = [&] {
      for (auto it = h.Cues().rbegin(); it != h.Cues().rend(); ++it) {
        const QString cue = QString::fromStdString(*it);
        if (cue.startsWith("Vit") || cue.startsWith("Derr")) return cue;
      }
      return QString();
    }();
    if (mine > theirs) {
      EXPECT_TRUE(QRegularExpression("^Vit0[1-7]$").match(lastResultCue).hasMatch());
    } else if (mine < theirs) {
      EXPECT_TRUE(QRegularExpression("^Derr0[1-8]$").match(lastResultCue).hasMatch());
    }
    const std::vector<std::string> status = h.Window().presenter().StatusLines();
    ASSERT_EQ(status.size(), 3u);
    EXPECT_EQ(status[2], " Score Difference =  " + std::to_string(std::abs(mine - theirs)) + " ");
    // On the screen: two empty lines, then the difference; no "Turn #" line.
    QWidget* panel = h.Control("statusPanel");
    const window_tests::StatusInk ink = window_tests::InkOf(h.OnScreen(panel), panel, 4);
    EXPECT_EQ(ink.linesInked, (std::vector<bool>{false, false, true, false}));

    // A click now is refused, and the settings are free again without a new game.
    h.ClickSquare(1, 1);
    EXPECT_EQ(h.Cues().back(), "nomove");
    h.OpenMenu("menuGame");
    EXPECT_TRUE(h.Action("menuBoard20x20")->isEnabled());
    h.OpenMenu("menuOptions");
    EXPECT_TRUE(h.Action("menuPlayer2First")->isEnabled());

    // New Game is opened by the loser after a win, by the side that was to move after a tie.
    h.Trigger("menuNewGame");
    EXPECT_EQ(m.TurnNumber(), 1);
    EXPECT_FALSE(h.Label("feedbackStrip")->isVisible());
    if (mine > theirs) {
      EXPECT_EQ(m.ToMove(), engine::Player2);
    } else if (mine < theirs) {
      EXPECT_EQ(m.ToMove(), engine::Player1);
    }
    EXPECT_EQ(CompareDiscs(h, h.BoardOnScreen()), "");
    h.ComputerReplyTimer()->stop();
  }
}

}  // namespace
