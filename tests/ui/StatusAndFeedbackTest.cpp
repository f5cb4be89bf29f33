// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the status panel, the feedback strip, window clicks and the result box's loop.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include "WindowTestSupport.h"

namespace {

using window_tests::ModalCloser;
using window_tests::WindowHarness;

TEST(StatusPanel, PrintsTheTurnAndTheSideToMoveGreenOnBlack) {
  struct Case {
    const char* situation;
    const char* item;  // menu item that brings the situation about, or nullptr
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"Player 1 to move",
       nullptr,
       {"Turn #  1 ", "", " Your move for White", " (point and click on desired square)"}},
      {"Player 2 to move", "menuPlayer2First", {"Turn #  1 ", "", " Computer's move for Black"}},
      {"Player 1 plays Black",
       "menuBlackForPlayer1",
       {"Turn #  1 ", "", " Computer's move for White"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    WindowHarness h;
    h.Show();
    if (c.item != nullptr) h.Trigger(c.item);
    EXPECT_EQ(h.Window().presenter().StatusLines(), c.lines);
    QWidget* panel = h.Control("statusPanel");
    // What the screen shows, so the panel must also have been repainted after the change.
    const window_tests::StatusInk ink = window_tests::InkOf(h.OnScreen(panel), panel, 4);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const bool printed = i < c.lines.size() && !c.lines[i].empty();
      EXPECT_EQ(ink.linesInked[i], printed);
    }
    EXPECT_EQ(ink.strayPixels, 0);
    // Nothing is cut off on the right.
    EXPECT_LT(ink.rightmost, panel->width() - 1);
  }
}

TEST(StatusPanel, AnyRepaintArmsTheComputersTimer) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuPlayer2First");
  QTimer* timer = h.ComputerReplyTimer();
  ASSERT_TRUE(timer->isActive());
  timer->stop();
  h.Control("statusPanel")->repaint();
  EXPECT_TRUE(timer->isActive());
  // With Player 1 to move a repaint arms nothing.
  h.Trigger("menuPlayer1First");
  timer->stop();
  h.Control("statusPanel")->repaint();
  EXPECT_FALSE(timer->isActive());
}

TEST(computerReplyTimer, ArmingItWhileItRunsKeepsItsCount) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuPlayer2First");
  QTimer* timer = h.ComputerReplyTimer();
  ASSERT_TRUE(timer->isActive());
  constexpr int Interval = 100000;  // long enough that it cannot fire during the test
  // A precise timer reports its remaining time without the coarse timer's 5 % slack.
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(Interval);  // restarts it, now
  QTest::qWait(40);
  // A click during the computer's turn arms the timer again, and so does any repaint.
  h.ClickSquare(1, 1);
  EXPECT_EQ(h.Label("feedbackStrip")->text(), QStringLiteral("Player2's Move"));
  EXPECT_EQ(h.Cues().back(), "nomove");
  h.Control("statusPanel")->repaint();
  EXPECT_TRUE(timer->isActive());
  EXPECT_LE(timer->remainingTime(), Interval - 40);
}

TEST(FeedbackStrip, ShowsEachTextWithABeepAndHidesWhenCleared) {
  WindowHarness h;
  h.Show();
  QLabel* strip = h.Label("feedbackStrip");
  EXPECT_FALSE(strip->isVisible());  // start-up clears it
  EXPECT_EQ(h.Beeps(), 0);

  struct Step {
    const char* action;
    std::function<void(WindowHarness&)> run;
    bool shown;
    QString text;
    int beeps;  // counted from the start
  };
  const std::vector<Step> steps{
      {"pass while a move is possible", [](auto& w) { w.Trigger("menuPass"); }, true,
       "You have a valid move", 1},
      {"the same text again", [](auto& w) { w.Trigger("menuPass"); }, true, "You have a valid move",
       2},
      {"an illegal square", [](auto& w) { w.ClickSquare(1, 1); }, true,
       "Invalid move!\nTry another square", 3},
      {"new game", [](auto& w) { w.Trigger("menuNewGame"); }, false, "", 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    step.run(h);
    WindowHarness::Settle();
    EXPECT_EQ(strip->isVisible(), step.shown);
    EXPECT_EQ(strip->text(), step.text);
    EXPECT_EQ(h.Beeps(), step.beeps);
  }
}

TEST(FeedbackStrip, ShowsTwoLineMessagesAsTwoCentredLines) {
  WindowHarness h;
  h.Show();
  h.ClickSquare(1, 1);
  QLabel* strip = h.Label("feedbackStrip");
  ASSERT_TRUE(strip->isVisible());
  const QImage image = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Rows and columns with dark red ink.
  std::vector<int> inkRows;
  int leftmost = image.width();
  int rightmost = -1;
  for (int y = 0; y < image.height(); ++y) {
    bool inked = false;
    for (int x = 2; x < image.width() - 2; ++x) {
      const QColor c(image.pixel(x, y));
      if (c.red() > 120 && c.green() < 100 && c.blue() < 100) {
        inked = true;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
    }
    if (inked) inkRows.push_back(y);
  }
  ASSERT_FALSE(inkRows.empty());
  // Two bands of ink with a gap between them.
  int bands = 1;
  for (size_t i = 1; i < inkRows.size(); ++i) {
    if (inkRows[i] != inkRows[i - 1] + 1) ++bands;
  }
  EXPECT_EQ(bands, 2);
  // The wider line, "Try another square", is centred: equal margins to within a pixel or two.
  EXPECT_NEAR(leftmost, image.width() - 1 - rightmost, 3);
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

TEST(FormClick, ClickOnTheBareWindowRedrawsBoardAndStatus) {
  struct Case {
    const char* where;
    QPoint point;  // in the client area
    bool redraws;
  };
  const std::vector<Case> cases{
      {"left of the board", {1, 100}, true},
      {"between board and panel", {100, 243}, true},
      {"on the black panel", {120, 250}, false},
      {"on a caption", {20, 252}, false},
      {"on the hidden strip's place", {120, 350}, false},  // the black panel is under it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    WindowHarness h;
    h.Show();
    PaintCounter board(h.Board());
    PaintCounter status(h.Control("statusPanel"));
    QWidget* client = h.Window().centralWidget();
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, c.point);
    WindowHarness::Settle();
    EXPECT_EQ(board.count > 0, c.redraws);
    EXPECT_EQ(status.count > 0, c.redraws);
    EXPECT_EQ(h.Match().TurnNumber(), 1);
  }
}

TEST(ResultBox, TimerTicksAreDroppedWhileItIsOpenAndCountOnAfterwards) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuPlayer2First");  // the computer is to move: its timer runs
  QTimer* timer = h.ComputerReplyTimer();
  ASSERT_TRUE(timer->isActive());
  timer->setInterval(1);
  QSignalSpy ticks(timer, &QTimer::timeout);

  const engine::Match& match = h.Match();
  int ticksWhileOpen = 0;
  bool stateHeld = false;
  ModalCloser closer([&](const ModalCloser::Box&) {
    const uint8_t before = match.ReplyTicks();
    const int firedBefore = static_cast<int>(ticks.count());
    QTest::qWait(40);
    ticksWhileOpen = static_cast<int>(ticks.count()) - firedBefore;
    stateHeld = match.ReplyTicks() == before && match.ToMove() == engine::Player2 &&
                match.TurnNumber() == 1;
  });
  static_cast<engine::GameView&>(h.Window()).ShowResult("Tie Game", "Board Full");

  ASSERT_EQ(closer.Boxes().size(), 1u);
  const ModalCloser::Box& box = closer.Boxes().front();
  EXPECT_EQ(box.title, QStringLiteral("Board Full"));
  EXPECT_EQ(box.text, QStringLiteral("Tie Game"));
  EXPECT_EQ(box.icon, static_cast<int>(QMessageBox::Information));
  EXPECT_EQ(box.buttons, static_cast<int>(QMessageBox::Ok));
  EXPECT_GT(ticksWhileOpen, 0);  // the timer did fire inside the box
  EXPECT_TRUE(stateHeld);        // and the game saw none of it

  // Once the box is closed the count goes on and the computer moves.
  EXPECT_TRUE(QTest::qWaitFor([&] { return match.ToMove() == engine::Player1; }, 10000));
  EXPECT_EQ(match.TurnNumber(), 2);
  EXPECT_FALSE(timer->isActive());  // the fifteenth tick stopped it
}

}  // namespace
