// SPDX-License-Identifier: GPL-3.0-or-later
// Painting only draws: repainting and grabbing every widget of the window leaves the game as is.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>

#include "WindowTestSupport.h"
#include "ui/ThreadedMoveSource.h"

namespace window_tests {
namespace {

// A day: no tick comes while the window paints, so only painting could change anything.
constexpr int NoTickWhilePainting = 24 * 60 * 60 * 1000;

// Repaints every widget of the window, the window itself and the hidden ones included, and
// renders each into a picture, `rounds` times over.
void PaintEverything(WindowHarness& h, int rounds) {
  QList<QWidget*> widgets = h.Window().findChildren<QWidget*>();
  widgets.prepend(&h.Window());
  for (int round = 0; round < rounds; ++round) {
    for (QWidget* widget : widgets) {
      widget->repaint();
      (void)widget->grab();
    }
  }
}

// What the window holds beyond the match: the cues and beeps it gave, and its reply timer.
struct Heard {
  std::vector<std::string> cues;
  int beeps = 0;
  bool timerActive = false;
  bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
  *out << heard.cues.size() << " cues, " << heard.beeps << " beeps, the timer "
       << (heard.timerActive ? "running" : "stopped");
}

Heard HeardOf(const WindowHarness& h) {
  return {h.Cues(), h.Beeps(), h.ComputerReplyTimer()->isActive()};
}

TEST(Painting, ChangesNothingOfTheGameInAnyStateHoweverOftenItRuns) {
  struct Case {
    const char* name;
    std::function<void(WindowHarness&)> reach;
  };
  const std::vector<Case> cases{
      {"the start", [](WindowHarness&) {}},
      {"the computer's reply under way, some ticks counted",
       [](WindowHarness& h) {
         h.ClickSquare(3, 4);
         QTimer* timer = h.ComputerReplyTimer();
         timer->setInterval(1);
         ASSERT_TRUE(QTest::qWaitFor([&] { return h.Match().ReplyTicks() >= 3; }, 5000));
         timer->setInterval(NoTickWhilePainting);
         ASSERT_LT(h.Match().ReplyTicks(), 15);
         ASSERT_EQ(h.Match().ToMove(), engine::Player2);
       }},
      {"Master's search under way",
       [](WindowHarness& h) {
         search::Limits limits = ui::ThreadedMoveSource::DefaultLimits();
         limits.seconds = 60;
         limits.settledSeconds = 60;
         limits.openingBook = false;  // the reply to the first move is in the book
         h.Window().SetMasterLimits(limits);
         h.Trigger("menuSkillMaster");
         h.ClickSquare(3, 4);
         ASSERT_TRUE(h.Match().ComputerThinking());
       }},
      {"two-person mode, the second person to move",
       [](WindowHarness& h) {
         h.Trigger("menuTwoPerson");
         h.ClickSquare(3, 4);
       }},
      {"the aids on, after a move",
       [](WindowHarness& h) {
         h.Trigger("menuShowLegalMoves");
         h.Trigger("menuMarkLastMove");
         h.ClickSquare(3, 4);
       }},
      {"a refused click on the strip, after undo, with something to redo",
       [](WindowHarness& h) {
         h.Trigger("menuTwoPerson");
         h.ClickSquare(3, 4);
         h.ClickSquare(3, 3);
         h.Trigger("menuUndoMove");
         h.ClickSquare(1, 1);
         ASSERT_GT(h.Match().RedoDepth(), 0u);
         ASSERT_FALSE(h.Presenter().FeedbackText().empty());
       }},
      {"the end of a game",
       [](WindowHarness& h) {
         h.Window().LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB",
                                  "BBBBBBBB", "BBBBBBBB", "BBBBBBB."});
         ModalCloser closer;
         h.ClickSquare(8, 8);
         ASSERT_EQ(closer.Boxes().size(), 1u);
         ASSERT_TRUE(h.Match().Over());
       }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    WindowHarness h;
    h.Show();
    h.ComputerReplyTimer()->setInterval(NoTickWhilePainting);
    tc.reach(h);
    if (HasFatalFailure()) return;
    const ObservedMatch before = Observe(h);
    const Heard heard = HeardOf(h);
    // Once, then over and over: a paint that changed something only the second time, or
    // only after several, shows too.
    for (const int rounds : {1, 1, 5}) {
      PaintEverything(h, rounds);
      EXPECT_EQ(Observe(h), before);
      EXPECT_EQ(HeardOf(h), heard);
    }
  }
}

TEST(Painting, ChangesNothingWhileTheResultBoxIsOpen) {
  WindowHarness h;
  h.Show();
  h.ComputerReplyTimer()->setInterval(NoTickWhilePainting);
  h.Window().LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB",
                           "BBBBBBBB", "BBBBBBB."});
  bool painted = false;
  ModalCloser closer([&](const ModalCloser::Box&) {
    const ObservedMatch before = Observe(h);
    const Heard heard = HeardOf(h);
    PaintEverything(h, 3);
    EXPECT_EQ(Observe(h), before);
    EXPECT_EQ(HeardOf(h), heard);
    painted = true;
  });
  h.ClickSquare(8, 8);
  ASSERT_EQ(closer.Boxes().size(), 1u);
  EXPECT_TRUE(painted);
}

}  // namespace
}  // namespace window_tests
