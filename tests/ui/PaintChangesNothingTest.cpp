// SPDX-License-Identifier: GPL-3.0-or-later
// Painting only draws: repainting and grabbing every widget of the window leaves the game as is.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>

#include "WindowTestSupport.h"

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

TEST(Painting, ChangesNothingOfTheGameInAnyState) {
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
         ASSERT_TRUE(QTest::qWaitFor([&] { return h.State().Ticks >= 3; }, 5000));
         timer->setInterval(NoTickWhilePainting);
         ASSERT_LT(h.State().Ticks, 15);
         ASSERT_EQ(h.State().WhoseMove, engine::Player2);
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
      {"the end of a game",
       [](WindowHarness& h) {
         h.Window().LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB",
                                  "BBBBBBBB", "BBBBBBBB", "BBBBBBB."});
         ModalCloser closer;
         h.ClickSquare(8, 8);
         ASSERT_EQ(closer.Boxes().size(), 1u);
       }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    WindowHarness h;
    h.Show();
    h.ComputerReplyTimer()->setInterval(NoTickWhilePainting);
    tc.reach(h);
    const engine::GameState before = h.State();
    const std::vector<std::string> cues = h.Cues();
    const int beeps = h.Beeps();
    PaintEverything(h, 3);
    EXPECT_EQ(h.State(), before);
    EXPECT_EQ(h.Cues(), cues);
    EXPECT_EQ(h.Beeps(), beeps);
  }
}

}  // namespace
}  // namespace window_tests
