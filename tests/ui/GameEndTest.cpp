// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game and the modal boxes in the real window: what the panel shows under the
// result box, the timer under every modal box, and nothing arriving after the result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "WindowTestSupport.h"

namespace {

using window_tests::ModalCloser;
using window_tests::WindowHarness;

// Two people play White's and Black's moves in turn from the start; after White's ninth
// Black has no disc left that either side could play next to.
const std::vector<std::pair<int, int>> NineMoveWipeOut{{3, 4}, {3, 3}, {3, 2}, {2, 4}, {1, 5},
                                                       {6, 4}, {7, 4}, {3, 5}, {4, 6}};

// White's moves against the "Expert Computer" (which answers each the same way every time)
// that leave neither side a square after White's ninth.
const std::vector<std::pair<int, int>> WhiteBeatsTheExpert{{3, 4}, {3, 2}, {4, 3}, {5, 6}, {3, 7},
                                                           {6, 3}, {5, 8}, {7, 3}, {4, 8}};

// Plays White's moves against the computer, its timer cut to a millisecond a tick, waiting
// for each answer.
void PlayAgainstTheExpert(WindowHarness& h, const std::vector<std::pair<int, int>>& moves) {
  h.Trigger("menuSkillExpert");
  h.ComputerReplyTimer()->setInterval(1);
  for (const auto& [row, col] : moves) {
    const int turn = h.Match().TurnNumber();
    h.ClickSquare(row, col);
    ASSERT_EQ(h.Match().TurnNumber(), turn + 1) << row << "," << col;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return h.Match().ToMove() == engine::Player1 && !h.ComputerReplyTimer()->isActive();
        },
        5000));
  }
}

TEST(GameEnd, TheStatusPanelShowsTheTurnUnderTheResultBoxAndTheDifferenceAfterIt) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuTwoPerson");
  for (const auto& [row, col] : NineMoveWipeOut) h.ClickSquare(row, col);
  ASSERT_EQ(h.Match().TurnNumber(), 10);
  ASSERT_FALSE(h.Match().Over());

  QWidget* panel = h.Control("statusPanel");
  window_tests::StatusInk underTheBox;
  std::vector<std::string> linesUnderTheBox;
  ModalCloser closer([&](const ModalCloser::Box&) {
    panel->repaint();  // as when the box first covers the window
    underTheBox = window_tests::InkOf(h.OnScreen(panel), panel, 3);
    linesUnderTheBox = h.Window().presenter().StatusLines();
  });
  h.ClickSquare(1, 1);  // White has no square either: its pass is the second in a row
  ASSERT_TRUE(h.Match().Over());
  ASSERT_EQ(closer.Boxes().size(), 1u);
  EXPECT_EQ(closer.Boxes().front().title, QStringLiteral("Double Forfeit"));
  EXPECT_EQ(linesUnderTheBox,
            (std::vector<std::string>{"Turn #  10 ", "", " Computer's move for Black"}));
  EXPECT_EQ(underTheBox.linesInked, (std::vector<bool>{true, false, true}));

  const window_tests::StatusInk after = window_tests::InkOf(h.OnScreen(panel), panel, 3);
  EXPECT_EQ(after.linesInked, (std::vector<bool>{false, false, true}));  // the difference
}

TEST(GameEnd, NothingArrivesAfterTheResultBoxOfAGameEndedByPlayerOne) {
  WindowHarness h;
  h.Show();
  PlayAgainstTheExpert(h, WhiteBeatsTheExpert);
  ASSERT_FALSE(h.Match().Over());
  ModalCloser closer;
  h.ClickSquare(1, 1);  // White passes too: the end, after the pass armed the computer's turn
  ASSERT_TRUE(h.Match().Over());
  ASSERT_EQ(closer.Boxes().size(), 1u);
  const std::vector<std::string> cuesAtTheEnd = h.Cues();
  ASSERT_EQ(cuesAtTheEnd.back().rfind("Vit", 0), 0u);  // the result cue

  QTest::qWait(100);  // far beyond fifteen ticks of a millisecond
  EXPECT_FALSE(h.ComputerReplyTimer()->isActive());
  EXPECT_EQ(h.Cues(), cuesAtTheEnd);
  EXPECT_EQ(h.Label("feedbackStrip")->text(), QStringLiteral("Game Over"));
}

TEST(GameEnd, NoTickReachesTheGameUnderTheAboutBoxOrABoxOpenedFromIt) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuPlayer2First");  // the computer is to move: its timer runs
  QTimer* timer = h.ComputerReplyTimer();
  ASSERT_TRUE(timer->isActive());
  timer->setInterval(1);
  const engine::Match& match = h.Match();

  bool heldUnderAbout = false;
  bool heldUnderWebAccess = false;
  ModalCloser closer({}, [&](QWidget* about) {
    const uint8_t ticks = match.ReplyTicks();
    QTest::qWait(50);
    heldUnderAbout = match.ReplyTicks() == ticks && match.ToMove() == engine::Player2 &&
                     match.TurnNumber() == 1 && timer->isActive();
    // A box opened from the About box, as its "Web Access" failure box is.
    QMessageBox webAccess(QMessageBox::Critical, QStringLiteral("Web Access"),
                          QStringLiteral("No handler"), QMessageBox::Ok, about);
    QTimer::singleShot(50, &webAccess, [&] {
      heldUnderWebAccess = match.ReplyTicks() == ticks && match.TurnNumber() == 1;
      webAccess.done(QMessageBox::Ok);
    });
    webAccess.exec();
  });
  h.Trigger("menuAbout");
  ASSERT_EQ(closer.OtherModals().size(), 1u);
  EXPECT_TRUE(heldUnderAbout);
  EXPECT_TRUE(heldUnderWebAccess);
  // Once the boxes are closed the count goes on and the computer moves.
  EXPECT_TRUE(QTest::qWaitFor([&] { return match.ToMove() == engine::Player1; }, 10000));
  EXPECT_EQ(match.TurnNumber(), 2);
}

TEST(GameEnd, TheResultBoxIsWideEnoughForItsTitle) {
  struct Case {
    const char* title;
    const char* text;
  };
  for (const Case& c : {Case{"Double Forfeit", "Tie Game"}, Case{"Board Full", "You Won!"},
                        Case{"Double Forfeit", "The Computer is the Winner"}}) {
    SCOPED_TRACE(c.title);
    WindowHarness h;
    h.Show();
    ModalCloser closer;
    static_cast<engine::GameView&>(h.Window()).ShowResult(c.text, c.title);
    ASSERT_EQ(closer.Boxes().size(), 1u);
    // A title bar shows the caption in bold beside the window's icon and three buttons, each
    // about as wide as the bar is high.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int bar = metrics.height() + 8;
    const int needed = metrics.horizontalAdvance(QString::fromLatin1(c.title)) + 4 * bar;
    EXPECT_GE(closer.Boxes().front().width, needed);
  }
}

}  // namespace
