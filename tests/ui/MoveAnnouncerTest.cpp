// SPDX-License-Identifier: GPL-3.0-or-later
// "Announce Moves" in the window: the notifications a screen reader speaks, the switch, and
// where each character of the texts stands for a reader's review of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "AccessibleEventLog.h"
#include "WindowTestSupport.h"
#include "ui/GameWindow.h"

namespace {

using window_tests::AccessibleEventLog;
using window_tests::ModalCloser;
using window_tests::WindowHarness;

// The texts of the announcements shown since the log was cleared, in order, each checked to
// be a notification inside the status panel, which is the window's status bar.
std::vector<QString> Announcements(const AccessibleEventLog& log, WindowHarness& h) {
  std::vector<QString> said;
  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(h.Control("statusPanel"));
  for (const AccessibleEventLog::Event& event : log.Events()) {
    if (event.type != QAccessible::ObjectShow || event.object != nullptr) continue;
    said.push_back(event.name);
    QAccessibleInterface* shown = status->child(0);
    EXPECT_NE(shown, nullptr);
    if (shown == nullptr) continue;
    EXPECT_EQ(shown->role(), QAccessible::Notification);
    EXPECT_EQ(shown->parent(), status);
    EXPECT_TRUE(shown->state().invisible);
  }
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  return said;
}

TEST(MoveAnnouncer, EachTurnIsAnnouncedOnceAsANotificationOfTheStatusBar) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  WindowHarness::Settle();
  EXPECT_TRUE(h.Window().AnnounceMoves());
  EXPECT_TRUE(h.Action("menuAnnounceMoves")->isChecked());
  log.Clear();
  h.ClickSquare(1, 1);
  WindowHarness::Settle();
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  EXPECT_EQ(Announcements(log, h),
            (std::vector<QString>{"Invalid move! Try another square.", "White D3, 1 turned."}));
  log.Clear();
  h.ComputerReplyTimer()->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.Match().ToMove() == engine::Player1; }, 5000));
  WindowHarness::Settle();
  const std::vector<QString> reply = Announcements(log, h);
  ASSERT_EQ(reply.size(), 1u);
  EXPECT_TRUE(reply[0].startsWith(QStringLiteral("Black "))) << reply[0].toStdString();
  EXPECT_TRUE(reply[0].endsWith(QStringLiteral(". Your move for White.")))
      << reply[0].toStdString();
}

TEST(MoveAnnouncer, SwitchedOffNothingIsAnnouncedAndTheChoiceIsKept) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  h.Trigger("menuAnnounceMoves");
  EXPECT_FALSE(h.Window().AnnounceMoves());
  EXPECT_FALSE(h.Action("menuAnnounceMoves")->isChecked());
  EXPECT_EQ(h.Window().Remembered().CurrentSettings().announceMoves, std::optional<bool>(false));
  log.Clear();
  h.ClickSquare(1, 1);
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  EXPECT_TRUE(Announcements(log, h).empty());
  // On again, it says what comes next, not what it missed.
  h.Trigger("menuAnnounceMoves");
  EXPECT_EQ(h.Window().Remembered().CurrentSettings().announceMoves, std::optional<bool>(true));
  h.ClickSquare(1, 1);
  WindowHarness::Settle();
  EXPECT_EQ(Announcements(log, h), std::vector<QString>{"Player2's Move."});
  h.ComputerReplyTimer()->stop();
}

TEST(MoveAnnouncer, WithoutAScreenReaderItIsOffUntilThePlayerSwitchesItOn) {
  AccessibleEventLog::SwitchOff();
  WindowHarness h;
  h.Show();
  ASSERT_FALSE(QAccessible::isActive());
  EXPECT_FALSE(h.Window().AnnounceMoves());
  EXPECT_FALSE(h.Action("menuAnnounceMoves")->isChecked());
  EXPECT_EQ(h.Window().Remembered().CurrentSettings().announceMoves, std::nullopt);
  // A remembered choice comes back; "auto" follows the screen reader again.
  settings::Settings s = h.Window().Remembered().CurrentSettings();
  s.announceMoves = true;
  h.Window().Remembered().ApplySettings(s);
  EXPECT_TRUE(h.Window().AnnounceMoves());
  EXPECT_TRUE(h.Action("menuAnnounceMoves")->isChecked());
  s.announceMoves.reset();
  h.Window().Remembered().ApplySettings(s);
  EXPECT_FALSE(h.Window().AnnounceMoves());
}

TEST(MoveAnnouncer, TheResultBoxNamesItsMessageWithTheLastMoveAndTheFinalScore) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  h.Window().LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB",
                           "BBBBBBBB", "BBBBBBB."});
  WindowHarness::Settle();
  QString spoken;
  QString shown;
  ModalCloser closer([&](const ModalCloser::Box&) {
    auto* label =
        QApplication::activeModalWidget()->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    spoken = label->accessibleName();
    shown = label->text();
  });
  log.Clear();
  h.ClickSquare(8, 8);
  WindowHarness::Settle();
  EXPECT_EQ(shown, QStringLiteral("You Won!"));  // what the box shows is unchanged
  EXPECT_EQ(spoken, QStringLiteral("White H8, 6 turned. You Won! White 39, Black 25."));
  // Said once the window has the keyboard back from the box (see the test below).
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Announcements(log, h).empty(); }, 5000));
  EXPECT_EQ(Announcements(log, h), std::vector<QString>{"Game Over."});
}

// Right after a dialog gives the keyboard back (Open Game's, say), the announcement waits for
// the window to settle, so that a reader busy with the dialog's closing does not drop it; at
// any other time it is made at once.
TEST(MoveAnnouncer, AfterADialogTheAnnouncementWaitsForTheWindowToSettle) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Window()));
  {
    QDialog dialog(&h.Window());
    dialog.show();
    dialog.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }, 5000));
  }
  h.Window().windowHandle()->requestActivate();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QGuiApplication::focusWindow() == h.Window().windowHandle(); }, 5000));
  QElapsedTimer since;
  since.start();
  log.Clear();
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  EXPECT_TRUE(Announcements(log, h).empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Announcements(log, h).empty(); }, 5000));
  EXPECT_GE(since.elapsed(), 400);
  EXPECT_EQ(Announcements(log, h), std::vector<QString>{"White D3, 1 turned."});
  h.ComputerReplyTimer()->stop();
  // Settled, the next is made at once.
  QTest::qWait(600);
  log.Clear();
  h.ClickSquare(1, 1);
  WindowHarness::Settle();
  EXPECT_EQ(Announcements(log, h).size(), 1u);
}

// Each character of each text lies inside its control, on the screen, line by line from the
// top, so that a reader's review of the window finds the texts where they are drawn.
TEST(MoveAnnouncer, EveryCharacterOfTheTextsHasItsPlaceOnTheScreen) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  h.ClickSquare(1, 1);  // the strip shows its two lines
  WindowHarness::Settle();
  for (const char* name :
       {"player1Score", "player2Caption", "player1Heading", "statusPanel", "feedbackStrip"}) {
    SCOPED_TRACE(name);
    QWidget* control = h.Control(name);
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(control)->textInterface();
    ASSERT_NE(text, nullptr);
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QString shown = text->text(0, -1);
    ASSERT_FALSE(shown.isEmpty());
    int lastTop = -1;
    int lastRight = -1;
    for (int offset = 0; offset < shown.size(); ++offset) {
      const QRect box = text->characterRect(offset);
      EXPECT_TRUE(onScreen.contains(box.topLeft())) << offset;
      EXPECT_GE(box.top(), lastTop) << offset;  // lines go down the control
      if (box.top() == lastTop && shown.at(offset) != QLatin1Char('\n')) {
        EXPECT_GE(box.left(), lastRight) << offset;  // and characters along each line
      }
      if (shown.at(offset) != QLatin1Char('\n')) {
        EXPECT_GT(box.width(), 0) << offset;
        EXPECT_EQ(text->offsetAtPoint(box.center()), offset);
      }
      lastTop = box.top();
      lastRight = box.right();
    }
    EXPECT_EQ(text->characterRect(static_cast<int>(shown.size())), QRect());
  }
  // The status panel's lines, each on its own line of the panel.
  QAccessibleTextInterface* status =
      QAccessible::queryAccessibleInterface(h.Control("statusPanel"))->textInterface();
  const QString lines = status->text(0, -1);
  const auto second = static_cast<int>(lines.indexOf(QLatin1Char('\n')) + 1);
  EXPECT_GT(status->characterRect(second).top(), status->characterRect(0).bottom());
}

}  // namespace
