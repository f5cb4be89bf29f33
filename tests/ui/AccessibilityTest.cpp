// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what screen readers learn: every control's name and text, and each change of them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "AccessibleEventLog.h"
#include "WindowTestSupport.h"

namespace {

using window_tests::AccessibleEventLog;
using window_tests::AccessibleName;
using window_tests::AccessibleValue;
using window_tests::WindowHarness;

TEST(Accessibility, EveryControlHasANameAndTheTextsAreItsValues) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  struct Case {
    const char* control;
    const char* name;
    const char* value;
  };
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
  log.Clear();
  h.ClickSquare(1, 1);
  h.ClickSquare(1, 1);  // the same text again is said again, as it beeps again
  const QString invalid = QStringLiteral("Invalid move!\nTry another square");
  EXPECT_EQ(log.ValuesOf(strip), (std::vector<QString>{invalid, invalid}));
  EXPECT_EQ(AccessibleValue(strip), invalid);

  log.Clear();
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  EXPECT_EQ(log.ValuesOf(strip), std::vector<QString>{QString()});
  EXPECT_EQ(log.ValuesOf(h.Control("player1Score")).back(), QStringLiteral("4"));
  EXPECT_EQ(log.ValuesOf(h.Control("player2Score")).back(), QStringLiteral("1"));
  EXPECT_EQ(log.ValuesOf(h.Control("statusPanel")).back(),
            QStringLiteral("Turn # 2\nComputer's move for Black"));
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
  EXPECT_EQ(log.ValuesOf(board),
            (std::vector<QString>{"row 4, column 4, black", "row 4, column 5, white",
                                  "row 3, column 5, empty", "row 2, column 5, empty",
                                  "row 3, column 5, empty"}));
  // A step against the edge moves nothing and says nothing.
  QTest::keyClick(board, Qt::Key_End);
  log.Clear();
  QTest::keyClick(board, Qt::Key_End);
  EXPECT_TRUE(log.ValuesOf(board).empty());
  // A move on the cursor square is said as the disc appears.
  QTest::keyClick(board, Qt::Key_Home);
  for (int i = 0; i < 4; ++i) QTest::keyClick(board, Qt::Key_Right);  // (3, 5) is not legal
  QTest::keyClick(board, Qt::Key_Left);                               // (3, 4) is
  log.Clear();
  QTest::keyClick(board, Qt::Key_Space);
  EXPECT_EQ(AccessibleValue(board), QStringLiteral("row 3, column 4, white"));
  ASSERT_FALSE(log.ValuesOf(board).empty());
  EXPECT_EQ(log.ValuesOf(board).back(), QStringLiteral("row 3, column 4, white"));
  h.ComputerReplyTimer()->stop();
}

}  // namespace
