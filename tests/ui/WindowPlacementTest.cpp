// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of where the window goes: wholly on its screen's free area, at every window size.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/WindowPlacement.h"

namespace {

using window_tests::WindowHarness;

TEST(WindowPlacement, MovesAWindowOnlyAsFarAsItMustToLieOnTheFreeArea) {
  const QRect screen(0, 0, 800, 600);
  const QRect belowAPanel(0, 30, 640, 370);  // a 640 x 400 desktop under a 30-pixel panel
  struct Case {
    const char* what;
    QRect frame;
    QRect available;
    QPoint expected;
  };
  const std::vector<Case> cases{
      {"already inside", {253, 120, 252, 392}, screen, {253, 120}},
      {"touching the bottom-right corner", {548, 208, 252, 392}, screen, {548, 208}},
      {"one pixel past the bottom", {253, 209, 252, 392}, screen, {253, 208}},
      {"past the right and the bottom", {700, 500, 252, 392}, screen, {548, 208}},
      {"above and left of the screen", {-40, -10, 252, 392}, screen, {0, 0}},
      {"under a panel at the top", {253, 10, 252, 340}, belowAPanel, {253, 30}},
      {"exactly as tall as the free area", {100, 200, 252, 370}, belowAPanel, {100, 30}},
      {"taller than the free area", {100, 200, 252, 560}, belowAPanel, {100, 30}},
      {"wider and taller", {300, 200, 1000, 800}, belowAPanel, {0, 30}},
      {"a screen that does not start at 0", {0, 0, 252, 392}, {1920, 0, 1280, 800}, {1920, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ui::PlaceOnScreen(c.frame, c.available), c.expected);
  }
}

// Runs in the ordinary offscreen screen and again on a small screen at a desktop scale of 2
// (ui_tests_small_screen in CMakeLists.txt), where the first place would hang below it.
TEST(WindowPlacement, TheRealWindowLiesOnItsScreenAtEverySizeThatFits) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  const QRect available = w.screen()->availableGeometry();
  // Along each axis the frame lies inside the free area, or, where it is longer, starts at
  // the area's start.
  const auto onScreen = [](int start, int length, int first, int room) {
    return length > room ? start == first : start >= first && start + length <= first + room;
  };
  const auto fitsOrHugsTheCorner = [&] {
    const QRect frame = w.frameGeometry();
    return onScreen(frame.left(), frame.width(), available.left(), available.width()) &&
           onScreen(frame.top(), frame.height(), available.top(), available.height());
  };
  EXPECT_TRUE(QTest::qWaitFor(fitsOrHugsTheCorner, 2000))
      << "frame " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
      << w.frameGeometry().width() << "x" << w.frameGeometry().height();
  for (ui::WindowSize size :
       {ui::WindowSize::Large, ui::WindowSize::Largest, ui::WindowSize::Normal}) {
    SCOPED_TRACE(static_cast<int>(size));
    w.Sizing().SetWindowSize(size);
    EXPECT_TRUE(QTest::qWaitFor(fitsOrHugsTheCorner, 2000))
        << "frame " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
        << w.frameGeometry().width() << "x" << w.frameGeometry().height() << " in "
        << available.width() << "x" << available.height();
    EXPECT_EQ(w.size(), w.Sizing().FixedWindowSize());
  }
}

}  // namespace
