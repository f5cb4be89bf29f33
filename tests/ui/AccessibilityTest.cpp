// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what screen readers learn: every control's name and text, and each change of them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "AccessibleEventLog.h"
#include "WindowTestSupport.h"

namespace {

using window_tests::AccessibleEventLog;
using window_tests::AccessibleName;
using window_tests::AccessibleValue;
using window_tests::WindowHarness;

// Drives the game window by mouse, keyboard and menu, and compares what its accessibility
// interfaces report with what the player should be told. WindowHarness supplies the window and its
// controls, while AccessibleEventLog collects the events sent on changes. Clearing the log
// separates the events of setting up from those under test, and Settle comes before results that
// need the window to finish its work. Tests in which White moves stop the computer's reply timer
// at the end of that step, so that no reply alters the board or the texts afterwards.
TEST(Accessibility, EveryControlHasANameAndTheTextsAreItsValues) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  struct Case {
    const char* control;
    const char* name;
    const char* value;
  };
  // The name says what a control is and stays free of its content; the value carries the shown
  // text. The board's value is empty because its cursor is not shown yet.
  const std::vector<Case> cases{
      {"Board", "Board", ""},
      {"player1Score", "Player 1 score", "2"},
      {"player2Score", "Player 2 score", "2"},
      {"player1Heading", "Player 1", "Player 1:"},
      {"player2Heading", "Player 2", "Player 2:"},
      {"player1Caption", "Player 1 is", "(Human)"},
      {"player2Caption", "Player 2 is", "(Computer)"},
      {"statusPanel", "Status",
       "Turn # 1\nYour move for White\n(point and click on desired square)"},
      {"scorePanel", "Scores", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget* control = h.Control(c.control);
    EXPECT_EQ(AccessibleName(control), QString::fromLatin1(c.name));
    EXPECT_EQ(AccessibleValue(control), QString::fromLatin1(c.value));
  }
  EXPECT_EQ(AccessibleName(h.Control("feedbackStrip")), QStringLiteral("Message"));
  EXPECT_FALSE(
      QAccessible::queryAccessibleInterface(h.Board())->text(QAccessible::Description).isEmpty());
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(h.Board())->state().focusable);
  // Nothing in the window goes unnamed.
  for (QWidget* widget : h.Window().centralWidget()->findChildren<QWidget*>()) {
    // Puts the object name into the failure, since an unnamed widget could not be told from the
    // others.
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_FALSE(AccessibleName(widget).isEmpty());
  }
  EXPECT_FALSE(AccessibleName(h.Window().centralWidget()).isEmpty());
  // After Player 2 = Human the label says so, and so does its value.
  h.Trigger("menuTwoPerson");
  EXPECT_EQ(AccessibleValue(h.Control("player2Caption")), QStringLiteral("(Human)"));
}

TEST(Accessibility, EachFeedbackTextScoreAndStatusChangeIsAnnounced) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  QWidget* strip = h.Control("feedbackStrip");
  WindowHarness::Settle();
  log.Clear();
  h.ClickSquare(1, 1);
  WindowHarness::Settle();
  h.ClickSquare(1, 1);  // the same text again is said again, as it beeps again
  WindowHarness::Settle();
  const QString invalid = QStringLiteral("Invalid move!\nTry another square");
  EXPECT_EQ(log.TextUpdatesOf(strip),
            (std::vector<QString>{QStringLiteral(" > ") + invalid,
                                  invalid + QStringLiteral(" > ") + invalid}));
  EXPECT_EQ(AccessibleValue(strip), invalid);

  log.Clear();
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  EXPECT_EQ(log.TextUpdatesOf(strip), std::vector<QString>{invalid + QStringLiteral(" > ")});
  EXPECT_EQ(log.TextUpdatesOf(h.Control("player1Score")), std::vector<QString>{"2 > 4"});
  EXPECT_EQ(log.TextUpdatesOf(h.Control("player2Score")), std::vector<QString>{"2 > 1"});
  EXPECT_EQ(log.TextUpdatesOf(h.Control("statusPanel")).back(),
            QStringLiteral("Turn # 1\nYour move for White\n(point and click on desired square) > "
                           "Turn # 2\nComputer's move for Black"));
  // Text is what these controls have: no value change, which Qt cannot send without a value
  // interface, goes out for any of them.
  EXPECT_EQ(log.CountOf(QAccessible::ValueChanged), 0);
  h.ComputerReplyTimer()->stop();
}

TEST(Accessibility, TheBoardSaysTheCursorSquareAndEachChangeOfIt) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  ui::BoardView* board = h.Board();
  log.Clear();
  QTest::keyClick(board, Qt::Key_Up);  // shows the cursor on (4, 4)
  QTest::keyClick(board, Qt::Key_Right);
  QTest::keyClick(board, Qt::Key_Up);
  QTest::keyClick(board, Qt::Key_Up);
  QTest::keyClick(board, Qt::Key_Down);
  EXPECT_EQ(log.Focused(), (std::vector<QString>{"D4, black", "E4, white", "E3, empty", "E2, empty",
                                                 "E3, empty"}));
  EXPECT_EQ(AccessibleValue(board), QStringLiteral("E3, empty"));
  // A step against the edge moves nothing and says nothing.
  QTest::keyClick(board, Qt::Key_End);
  log.Clear();
  QTest::keyClick(board, Qt::Key_End);
  EXPECT_TRUE(log.Focused().empty());
  // A move on the cursor square is said as the disc appears.
  QTest::keyClick(board, Qt::Key_Home);
  for (int i = 0; i < 4; ++i) QTest::keyClick(board, Qt::Key_Right);  // (3, 5) is not legal
  QTest::keyClick(board, Qt::Key_Left);                               // (3, 4) is
  log.Clear();
  QTest::keyClick(board, Qt::Key_Space);
  WindowHarness::Settle();
  EXPECT_EQ(AccessibleValue(board), QStringLiteral("D3, white"));
  const std::vector<QString> renamed = log.Renamed();
  EXPECT_NE(std::find(renamed.begin(), renamed.end(), QStringLiteral("D3, white")), renamed.end());
  h.ComputerReplyTimer()->stop();
}

TEST(Accessibility, TheTextsReadAsTextAndEachChangeReplacesTheOldText) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  const std::vector<const char*> texts{"player1Score",   "player2Score",   "player1Caption",
                                       "player2Caption", "player1Heading", "player2Heading",
                                       "statusPanel",    "feedbackStrip"};
  for (const char* name : texts) {
    SCOPED_TRACE(name);
    // Read once first, as a screen reader walking the window does.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(h.Control(name));
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), face->text(QAccessible::Value));
    EXPECT_EQ(text->characterCount(), face->text(QAccessible::Value).size());
    EXPECT_EQ(text->text(2, 4), face->text(QAccessible::Value).mid(2, 2));
    EXPECT_EQ(text->text(-3, 1000), face->text(QAccessible::Value));
  }
  log.Clear();
  h.ClickSquare(1, 1);
  WindowHarness::Settle();
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  const QString refused = QStringLiteral("Invalid move!\nTry another square");
  struct Case {
    const char* control;
    std::vector<QString> updates;
  };
  const std::vector<Case> cases{
      {"feedbackStrip", {QStringLiteral(" > ") + refused, refused + QStringLiteral(" > ")}},
      {"player1Score", {"2 > 4"}},
      {"player2Score", {"2 > 1"}},
      {"statusPanel",
       {"Turn # 1\nYour move for White\n(point and click on desired square) > "
        "Turn # 2\nComputer's move for Black"}},
      {"player2Caption", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(log.TextUpdatesOf(h.Control(c.control)), c.updates);
  }
  h.ComputerReplyTimer()->stop();

  // A caption the menus change is said once, when it changes, and not at every command.
  h.Trigger("menuTwoPerson");
  WindowHarness::Settle();
  h.Trigger("menuSound");
  WindowHarness::Settle();
  EXPECT_EQ(log.TextUpdatesOf(h.Control("player2Caption")),
            std::vector<QString>{"(Computer) > (Human)"});
}

TEST(Accessibility, TheHiddenStripStaysVisibleToReadersWithNoExtentUntilItShows) {
  // A reader told only "showing" as it comes back keeps what it first noted of "visible":
  // the strip, hidden at the start, must not be noted invisible.
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(h.Control("feedbackStrip"));
  ASSERT_FALSE(h.Control("feedbackStrip")->isVisible());
  EXPECT_FALSE(strip->state().invisible);
  EXPECT_TRUE(strip->rect().isEmpty());
  EXPECT_EQ(strip->textInterface()->characterCount(), 0);
  h.ClickSquare(1, 1);
  ASSERT_TRUE(h.Control("feedbackStrip")->isVisible());
  EXPECT_FALSE(strip->state().invisible);
  EXPECT_EQ(strip->rect().size(), h.Control("feedbackStrip")->size());
}

TEST(Accessibility, ManyChangesInOneEventAreOneTextUpdate) {
  // A game opened is replayed move by move inside one event; a reader hears where it ends,
  // not each score it passed through.
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("game.txt"));
  {
    WindowHarness played;
    played.Show();
    played.Trigger("menuTwoPerson");  // both sides by clicks, with no timer between them
    for (int turn = 0; turn < 6; ++turn) {
      const engine::Square square = played.Match().Now().LegalSquares().front();
      played.ClickSquare(square.row, square.col);
    }
    ASSERT_EQ(played.Match().TurnNumber(), 7);
    QString problem;
    ASSERT_TRUE(played.Window().SavedGames().SaveGameTo(path, problem)) << problem.toStdString();
  }
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  WindowHarness::Settle();
  log.Clear();
  ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(path));
  WindowHarness::Settle();
  for (const char* name : {"player1Score", "player2Score", "statusPanel"}) {
    SCOPED_TRACE(name);
    const std::vector<QString> updates = log.TextUpdatesOf(h.Control(name));
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_TRUE(
        updates.front().endsWith(AccessibleValue(h.Control(name)).prepend(QStringLiteral(" > "))));
  }
  h.ComputerReplyTimer()->stop();
}

TEST(Accessibility, AScreenReaderThatComesLateHearsTheTextThatWasThere) {
  // Has to come before the window is made, so that its first texts are set with accessibility off.
  AccessibleEventLog::SwitchOff();
  WindowHarness h;
  h.Show();  // the scores go from the labels' first "0" to "2" with nobody listening
  // If accessibility were still on, the test would only repeat the ordinary case, so it stops
  // here.
  ASSERT_FALSE(QAccessible::isActive());
  AccessibleEventLog log;
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  // The old text must be "2", the one on screen when listening began, and not the label's first
  // "0".
  EXPECT_EQ(log.TextUpdatesOf(h.Control("player1Score")), std::vector<QString>{"2 > 4"});
  EXPECT_EQ(log.TextUpdatesOf(h.Control("player2Score")), std::vector<QString>{"2 > 1"});
  h.ComputerReplyTimer()->stop();
}

}  // namespace
