// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the window's own menu items: How to Play, Animate Moves, Fit to Window, the greying.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/help/HowToPlay.h"

namespace {

using ui::WindowSize;
using window_tests::WindowHarness;

// The top-level windows titled "How to Play" that belong to `window`.
std::vector<QWidget*> HowToPlayWindows(const QWidget& window) {
  std::vector<QWidget*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == QString::fromLatin1(help::HowToPlayTitle) &&
        w->parentWidget() != nullptr && w->parentWidget()->window() == &window) {
      found.push_back(w);
    }
  }
  return found;
}

TEST(HelpMenu, HowToPlayOpensOneWindowBesideTheGameWhichGoesOn) {
  WindowHarness h;
  h.Show();
  EXPECT_EQ(h.Window().menuBar()->actions().back(), h.Menu("menuHelp")->menuAction());
  ASSERT_TRUE(HowToPlayWindows(h.Window()).empty());
  h.Trigger("menuHowToPlay");
  WindowHarness::Settle();
  ASSERT_EQ(HowToPlayWindows(h.Window()).size(), 1U);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Chosen again (F1 pressed again), the same window comes to the front.
  h.Trigger("menuHowToPlay");
  WindowHarness::Settle();
  EXPECT_EQ(HowToPlayWindows(h.Window()).size(), 1U);
  // The game is untouched and still takes a move.
  h.ClickSquare(3, 4);
  EXPECT_EQ(h.Match().TurnNumber(), 2);
  HowToPlayWindows(h.Window()).front()->close();
}

TEST(HelpMenu, F1OpensHowToPlayFromTheBoard) {
  WindowHarness h;
  h.Show();
  h.Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Window()));
  QTest::keyClick(h.Board(), Qt::Key_F1);
  WindowHarness::Settle();
  ASSERT_EQ(HowToPlayWindows(h.Window()).size(), 1U);
  HowToPlayWindows(h.Window()).front()->close();
}

TEST(AnimateMovesItem, IsOffAtStartAndSwitchesTheBoardsAnimation) {
  WindowHarness h;
  EXPECT_FALSE(h.Action("menuAnimateMoves")->isChecked());
  EXPECT_FALSE(h.Board()->AnimateMoves());
  for (const bool on : {true, false, true}) {
    SCOPED_TRACE(on);
    h.Trigger("menuAnimateMoves");
    EXPECT_EQ(h.Board()->AnimateMoves(), on);
    EXPECT_EQ(h.Action("menuAnimateMoves")->isChecked(), on);
    EXPECT_EQ(h.Window().AnimateMoves(), on);
  }
  // A switch of the window: the game is where it was.
  EXPECT_EQ(h.Match().TurnNumber(), 1);
}

// Which of the four Window Size items carry a mark, as "name name ...".
std::string CheckedSizeItems(const WindowHarness& h) {
  std::string checked;
  for (const char* name :
       {"menuWindowNormal", "menuWindowLarge", "menuWindowLargest", "menuFitToWindow"}) {
    if (h.Action(name)->isChecked()) checked += std::string(checked.empty() ? "" : " ") + name;
  }
  return checked;
}

TEST(FitToWindowItem, ItsMarkFollowsTheWindowsModeAsARadioItem) {
  struct Step {
    const char* item;
    bool fitted;
    const char* checked;
  };
  // After Fit to Window is left, the fitted window of the size it had goes back to Normal.
  const std::vector<Step> steps{
      {"menuFitToWindow", true, "menuFitToWindow"},
      {"menuWindowLarge", false, "menuWindowLarge"},
      {"menuFitToWindow", true, "menuFitToWindow"},
      {"menuFitToWindow", false, "menuWindowLarge"},
      {"menuWindowNormal", false, "menuWindowNormal"},
      {"menuFitToWindow", true, "menuFitToWindow"},
      {"menuWindowNormal", false, "menuWindowNormal"},
  };
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  EXPECT_FALSE(w.Sizing().FitToWindow());
  ASSERT_EQ(CheckedSizeItems(h), "menuWindowNormal");
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(std::to_string(i) + " " + steps[i].item);
    h.Trigger(steps[i].item);
    WindowHarness::Settle();
    EXPECT_EQ(w.Sizing().FitToWindow(), steps[i].fitted);
    EXPECT_EQ(CheckedSizeItems(h), steps[i].checked);
    // Fitted, the window can be resized; otherwise it has its one size.
    if (steps[i].fitted) {
      EXPECT_NE(w.minimumSize(), w.maximumSize());
    } else {
      EXPECT_EQ(w.size(), w.Sizing().FixedWindowSize());
    }
  }
  // The programmatic switch moves the mark as well.
  w.Sizing().SetFitToWindow(true);
  EXPECT_EQ(CheckedSizeItems(h), "menuFitToWindow");
  EXPECT_EQ(h.Match().TurnNumber(), 1);
}

// Whether the window fixed at `size` lies wholly on the screen's free area, its frame and
// menu bar included, worked out from the layout's size at that scale.
bool WouldFit(const ui::GameWindow& w, WindowSize size) {
  const QSize client = ui::WindowScale(size).Extent(3750, 5520);
  const QMargins frame(w.geometry().left() - w.frameGeometry().left(),
                       w.geometry().top() - w.frameGeometry().top(),
                       w.frameGeometry().right() - w.geometry().right(),
                       w.frameGeometry().bottom() - w.geometry().bottom());
  const QSize whole(
      client.width() + frame.left() + frame.right(),
      client.height() + w.menuBar()->heightForWidth(client.width()) + frame.top() + frame.bottom());
  const QSize room = w.screen()->availableGeometry().size();
  return whole.width() <= room.width() && whole.height() <= room.height();
}

// Run on the default screen and again on a small screen at a desktop scale of 2 (CTest),
// where the larger sizes cannot fit.
TEST(WindowSizeItems, AreGreyedExactlyWhenTheyCannotFitTheScreen) {
  WindowHarness h;
  h.Show();
  h.OpenMenu("menuWindowSize");
  const std::vector<std::pair<const char*, WindowSize>> items{
      {"menuWindowNormal", WindowSize::Normal},
      {"menuWindowLarge", WindowSize::Large},
      {"menuWindowLargest", WindowSize::Largest}};
  for (const auto& [name, size] : items) {
    SCOPED_TRACE(name);
    EXPECT_EQ(h.Action(name)->isEnabled(), WouldFit(h.Window(), size));
  }
  EXPECT_TRUE(h.Action("menuFitToWindow")->isEnabled());
  // A greyed size cannot be chosen from the menu: the window keeps its size.
  for (const auto& [name, size] : items) {
    if (h.Action(name)->isEnabled()) continue;
    h.Trigger(name);
    EXPECT_NE(h.Window().Sizing().CurrentWindowSize(), size);
  }
}

}  // namespace

// Run on the default screen, where every size fits, on a small screen at a desktop scale of
// 2, where only Normal does, and on a screen too low for Largest alone (CTest): every way of
// changing the size keeps to the sizes that fit, and the menu's mark follows what was taken.
TEST(WindowSizeItems, NoWayOfChangingTheSizeTakesOneThatDoesNotFit) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  WindowHarness::Settle();  // the frame, where the platform gives one, is known
  const std::vector<WindowSize> sizes{WindowSize::Normal, WindowSize::Large, WindowSize::Largest};
  // The largest size up to `size` that fits, as the screen says.
  const auto fitting = [&](WindowSize size) {
    WindowSize best = WindowSize::Normal;
    for (WindowSize s : sizes) {
      if (s <= size && WouldFit(w, s)) best = s;
    }
    return best;
  };
  const auto checkedSize = [&] {
    std::vector<WindowSize> checked;
    for (const auto& [name, size] : std::vector<std::pair<const char*, WindowSize>>{
             {"menuWindowNormal", WindowSize::Normal},
             {"menuWindowLarge", WindowSize::Large},
             {"menuWindowLargest", WindowSize::Largest}}) {
      if (h.Action(name)->isChecked()) checked.push_back(size);
    }
    return checked;
  };
  const auto onScreen = [&] {
    return w.size() == w.Sizing().FixedWindowSize() &&
           (w.Sizing().CurrentWindowSize() == WindowSize::Normal ||
            w.screen()->availableGeometry().contains(w.frameGeometry()));
  };

  // Ctrl++ steps up only as far as the sizes that fit, and stays there.
  WindowSize expected = WindowSize::Normal;
  for (int press = 0; press < 3; ++press) {
    SCOPED_TRACE("Ctrl++ " + std::to_string(press + 1));
    QTest::keyClick(h.Board(), Qt::Key_Plus, Qt::ControlModifier);
    WindowHarness::Settle();
    const WindowSize up = expected == WindowSize::Normal ? WindowSize::Large : WindowSize::Largest;
    if (WouldFit(w, up)) expected = up;
    EXPECT_EQ(w.Sizing().CurrentWindowSize(), expected);
    EXPECT_EQ(checkedSize(), std::vector<WindowSize>{expected});
    EXPECT_TRUE(QTest::qWaitFor(onScreen, 2000));
  }
  // Asked for directly (as a remembered size is applied), each size gives the largest one
  // up to it that fits.
  for (WindowSize size : {WindowSize::Largest, WindowSize::Normal, WindowSize::Large}) {
    SCOPED_TRACE(static_cast<int>(size));
    w.Sizing().SetWindowSize(size);
    WindowHarness::Settle();
    EXPECT_EQ(w.Sizing().CurrentWindowSize(), fitting(size));
    EXPECT_EQ(w.Sizing().LargestSizeThatFits(size), fitting(size));
    EXPECT_EQ(checkedSize(), std::vector<WindowSize>{fitting(size)});
    EXPECT_TRUE(QTest::qWaitFor(onScreen, 2000));
  }
  settings::Settings remembered = w.Remembered().CurrentSettings();
  remembered.windowSize = settings::WindowSize::Largest;
  w.Remembered().ApplySettings(remembered);
  WindowHarness::Settle();
  EXPECT_EQ(w.Sizing().CurrentWindowSize(), fitting(WindowSize::Largest));
  EXPECT_EQ(checkedSize(), std::vector<WindowSize>{fitting(WindowSize::Largest)});

  // The screens CTest gives make the cases above mean something: where Largest cannot fit
  // but Large can, and where neither can.
  const int room = w.screen()->availableGeometry().height();
  if (room >= 800) {
    EXPECT_TRUE(WouldFit(w, WindowSize::Largest));
  } else if (room >= 650 && room < 736) {
    EXPECT_EQ(fitting(WindowSize::Largest), WindowSize::Large);
  } else if (room < 552) {
    EXPECT_EQ(fitting(WindowSize::Largest), WindowSize::Normal);
  }
}

// A size chosen before the window is shown, as a remembered one is, is judged without the
// window system's frame, which is not known yet; once it is, a size that no longer fits
// steps down. Run everywhere the other WindowSizeItems tests run, and on a screen just too
// low for Large with its frame and high enough without it (screens/frame-edge.json).
TEST(WindowSizeItems, ASizeTakenBeforeTheFrameWasKnownStepsDownOnceItIs) {
  WindowHarness h;
  ui::GameWindow& w = h.Window();
  w.Sizing().SetWindowSize(WindowSize::Large);
  const WindowSize before = w.Sizing().CurrentWindowSize();
  h.Show();
  WindowHarness::Settle();
  const WindowSize expected =
      WouldFit(w, WindowSize::Large) ? WindowSize::Large : WindowSize::Normal;
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.Sizing().CurrentWindowSize() == expected; }, 2000));
  EXPECT_TRUE(h.Action(expected == WindowSize::Large ? "menuWindowLarge" : "menuWindowNormal")
                  ->isChecked());
  EXPECT_EQ(w.size(), w.Sizing().FixedWindowSize());
  // On the screen made for it, the case is the one the test is about.
  if (w.screen()->availableGeometry().height() == 573) {
    EXPECT_EQ(before, WindowSize::Large);
    EXPECT_EQ(expected, WindowSize::Normal);
  }
}
