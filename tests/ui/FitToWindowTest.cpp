// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of "Fit to Window": a resizable window whose board and panel scale to fill it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

#include "WindowTestSupport.h"
#include "ui/FitToWindow.h"

namespace {

using ui::WindowSize;
using window_tests::WindowHarness;

// A picture in the window's own pixels: at a desktop scale of 2 it has two pixels each way
// for each of them, and the nearest one stands for them.
QImage Logical(QImage image) {
  const qreal ratio = image.devicePixelRatio();
  if (ratio == 1.0) return image;
  image = image.scaled(image.size() / ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  image.setDevicePixelRatio(1.0);
  return image;
}

// The board as it paints itself, in its own pixels. (The offscreen screen's own picture
// takes a grab's place and size for device pixels, so at scale 2 it would show a quarter.)
QImage BoardOnScreen(WindowHarness& h) {
  WindowHarness::Settle();
  return Logical(h.Board()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The pixel columns (or rows) where the grid's lines start, along one row (or column) of
// pixels through the empty first row (or column) of squares: runs of pure black.
std::vector<int> LineStarts(const QImage& board, const QRect& inside, int at, bool across) {
  std::vector<int> starts;
  bool inLine = false;
  const int length = across ? inside.width() : inside.height();
  for (int i = 0; i < length; ++i) {
    const QPoint p = across ? QPoint(inside.left() + i, at) : QPoint(at, inside.top() + i);
    const bool black = (board.pixel(p) & 0xFFFFFF) == 0;
    if (black && !inLine) starts.push_back(i);
    inLine = black;
  }
  return starts;
}

// The sides of the squares between two lines, along one axis.
std::vector<int> Gaps(const std::vector<int>& starts) {
  std::vector<int> gaps;
  for (size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
  return gaps;
}

// Window sizes as shares of the screen's free area, so that the cases mean the same on any
// screen: tall, wide, nearly full, small.
struct Shape {
  const char* name;
  double width;
  double height;
};
const std::vector<Shape> Shapes{{"tall", 0.45, 0.95},      {"wide", 0.9, 0.7},
                                {"nearly full", 0.8, 0.9}, {"small", 0.4, 0.75},
                                {"very wide", 0.95, 0.4},  {"twice as wide", 0.95, 0.45},
                                {"wide and low", 0.9, 0.3}};

TEST(FitToWindow, TheBoardFillsTheWindowWithSquareCellsAndTheStartReadsRight) {
  std::set<ui::PanelPlace> placesSeen;
  for (const Shape& shape : Shapes) {
    SCOPED_TRACE(shape.name);
    WindowHarness h;
    h.Show();
    ui::GameWindow& w = h.Window();
    w.Sizing().SetFitToWindow(true);
    ASSERT_TRUE(w.Sizing().FitToWindow());
    const QRect available = w.screen()->availableGeometry();
    const QSize wanted(static_cast<int>(available.width() * shape.width),
                       static_cast<int>(available.height() * shape.height));
    w.resize(wanted);
    WindowHarness::Settle();
    QTest::qWait(20);  // nothing snaps the window back to a fixed size
    WindowHarness::Settle();
    // No smaller than the layout at its smallest, which a low screen at scale 2 reaches.
    EXPECT_EQ(w.size(), wanted.expandedTo(w.minimumSize()));

    // The layout fills the client area along one side and is centred along the other: at
    // Normal 250 x 368 with the panel below the board, or 497 x 244 with the panel on the
    // board's right, whichever makes the board larger.
    const QSize client = w.centralWidget()->size();
    const double below = std::min(client.width() / 250.0, client.height() / 368.0);
    const double beside = std::min(client.width() / 497.0, client.height() / 244.0);
    const bool wide = beside > below && beside >= ui::SmallestFitFactor;
    const double factor = wide ? beside : below;
    EXPECT_EQ(w.Sizing().PanelPlacement(), wide ? ui::PanelPlace::Beside : ui::PanelPlace::Below);
    placesSeen.insert(w.Sizing().PanelPlacement());
    const QRect board = h.Board()->geometry();
    const QSize layout(static_cast<int>((wide ? 497 : 250) * factor),
                       static_cast<int>((wide ? 244 : 368) * factor));
    const QPoint origin((client.width() - layout.width()) / 2,
                        (client.height() - layout.height()) / 2);
    const QRect expected(
        origin + QPoint(static_cast<int>(3 * factor), static_cast<int>(2 * factor)),
        QSize(static_cast<int>(244 * factor), static_cast<int>(240 * factor)));
    // The panel, 244 x 122 at Normal, below the board or level with its top on its right.
    const QRect panel = h.Label("scorePanel")->geometry();
    const QPoint panelCorner =
        wide ? QPoint(static_cast<int>(250 * factor), static_cast<int>(2 * factor))
             : QPoint(static_cast<int>(3 * factor), static_cast<int>(244 * factor));
    EXPECT_LE(std::abs(panel.left() - (origin.x() + panelCorner.x())), 2);
    EXPECT_LE(std::abs(panel.top() - (origin.y() + panelCorner.y())), 2);
    EXPECT_LE(std::abs(panel.width() - static_cast<int>(244 * factor)), 2);
    EXPECT_LE(std::abs(panel.height() - static_cast<int>(122 * factor)), 2);
    EXPECT_TRUE(wide ? panel.left() > board.right() : panel.top() > board.bottom());
    for (const char* name : {"statusPanel", "feedbackStrip", "player1Heading", "player2Caption"}) {
      EXPECT_TRUE(panel.contains(h.Control(name)->geometry().topLeft())) << name;
    }
    EXPECT_LE(std::abs(board.left() - expected.left()), 2);
    EXPECT_LE(std::abs(board.top() - expected.top()), 2);
    EXPECT_LE(std::abs(board.width() - expected.width()), 2);
    EXPECT_LE(std::abs(board.height() - expected.height()), 2);
    EXPECT_TRUE(std::abs(layout.width() - client.width()) <= 2 ||
                std::abs(layout.height() - client.height()) <= 2);
    EXPECT_GE(factor, ui::SmallestFitFactor - 0.01);

    // Square cells: every square between two lines is as wide as every other is high, to a
    // pixel, as crisp lines on whole pixels allow.
    const QImage image = BoardOnScreen(h);
    const QRect inside = h.Board()->contentsRect();
    const QPoint firstSquare = h.SquareCentre(1, 1);
    const std::vector<int> across = Gaps(LineStarts(image, inside, firstSquare.y(), true));
    const std::vector<int> down = Gaps(LineStarts(image, inside, firstSquare.x(), false));
    ASSERT_EQ(across.size(), 6u);  // the seven lines inside an 8 x 8 board
    ASSERT_EQ(down.size(), 6u);
    std::vector<int> sides = across;
    sides.insert(sides.end(), down.begin(), down.end());
    const auto [smallest, largest] = std::minmax_element(sides.begin(), sides.end());
    EXPECT_LE(*largest - *smallest, 1);
    EXPECT_NEAR(*smallest, 30 * factor, 1.5);

    // The start position, read from the pixels: the four centre discs and nothing else.
    EXPECT_EQ(window_tests::CompareDiscs(h, image), "");
    EXPECT_EQ(h.Match().Cells().Rows()[3], "...BW...");
    EXPECT_EQ(h.Match().Cells().Rows()[4], "...WB...");
    EXPECT_EQ(window_tests::DiscAt(image, h.SquareCentre(4, 4)), engine::BlackMark);
    EXPECT_EQ(window_tests::DiscAt(image, h.SquareCentre(4, 5)), engine::WhiteMark);
    // And a click on a square's centre plays it.
    h.ClickSquare(3, 4);
    EXPECT_EQ(h.Match().Cells()(3, 4), engine::WhiteMark);
    EXPECT_EQ(window_tests::CompareDiscs(h, BoardOnScreen(h)), "");
    h.ComputerReplyTimer()->stop();

    // The fonts grow with the board.
    EXPECT_NEAR(h.Control("statusPanel")->font().pixelSize(), 11 * factor, 1.0);
    EXPECT_NEAR(h.Label("player1Score")->font().pixelSize(), 32 * factor, 1.0);
    // The menu bar keeps the desktop's size.
    EXPECT_EQ(w.menuBar()->font(), QApplication::font(w.menuBar()));
  }
  // The shapes take in both places of the panel, on any screen the tests run on.
  EXPECT_EQ(placesSeen.size(), 2u);
}

TEST(FitToWindow, MaximizedItFillsTheScreenAndLeavingItGivesTheFixedWindowBack) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  QWidget* client = w.centralWidget();
  const auto picture = [client] {
    WindowHarness::Settle();
    return client->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage normal = picture();
  w.Sizing().SetFitToWindow(true);
  // Switched on, nothing moves until the window is resized.
  EXPECT_TRUE(picture() == normal);
  EXPECT_LT(w.minimumSize().width(), w.maximumSize().width());
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  w.setWindowState(Qt::WindowMaximized);
  const QRect available = w.screen()->availableGeometry();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return w.frameGeometry().height() >= available.height() - 1; }, 5000));
  QTest::qWait(20);
  EXPECT_TRUE(w.windowState().testFlag(Qt::WindowMaximized));
  EXPECT_GT(h.Board()->height(), 240);
  EXPECT_EQ(window_tests::CompareDiscs(h, BoardOnScreen(h)), "");

  // Any of the three sizes leaves the mode: the window is fixed again, exactly as before.
  w.Sizing().SetWindowSize(WindowSize::Normal);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !w.windowState().testFlag(Qt::WindowMaximized); }, 5000));
  WindowHarness::Settle();
  EXPECT_FALSE(w.Sizing().FitToWindow());
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.size() == w.Sizing().FixedWindowSize(); }, 5000));
  EXPECT_TRUE(picture() == normal);
}

TEST(FitToWindow, TheWindowNeverGrowsPastOrHangsOffItsScreen) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  w.Sizing().SetFitToWindow(true);
  const QRect available = w.screen()->availableGeometry();
  // Moved towards the bottom-right corner, then made larger than the screen.
  w.move(available.center());
  w.resize(available.size() * 2);
  const auto inside = [&] { return available.contains(w.frameGeometry()); };
  EXPECT_TRUE(QTest::qWaitFor(inside, 5000))
      << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width()
      << "x" << w.frameGeometry().height();
  EXPECT_EQ(window_tests::CompareDiscs(h, BoardOnScreen(h)), "");
}

TEST(FitToWindow, ASizeFitsAScreenWhenItsFrameAndMenuBarFitTheFreeArea) {
  struct Case {
    const char* screen;
    QRect available;
    QMargins frame;
    bool normal, large, largest;
  };
  const int menuBar = 24;
  const QMargins caption(1, 28, 1, 1);
  const std::vector<Case> cases{
      {"1920 x 1080 at scale 1", {0, 0, 1920, 1040}, caption, true, true, true},
      {"1920 x 1080 at scale 1.5", {0, 0, 1280, 693}, caption, true, true, false},
      {"1920 x 1080 at scale 2", {0, 0, 960, 520}, caption, true, false, false},
      {"1280 x 800 at scale 2", {0, 0, 640, 400}, caption, false, false, false},
      {"1280 x 800 at scale 2, no frame", {0, 0, 640, 400}, {}, true, false, false},
      {"exactly Largest", {100, 50, 500, 736 + menuBar}, {}, true, true, true},
      {"a pixel short of Largest", {0, 0, 500, 736 + menuBar - 1}, {}, true, true, false},
      {"too narrow for Large", {0, 0, 374, 1000}, {}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(ui::SizeFits(WindowSize::Normal, menuBar, c.frame, c.available), c.normal);
    EXPECT_EQ(ui::SizeFits(WindowSize::Large, menuBar, c.frame, c.available), c.large);
    EXPECT_EQ(ui::SizeFits(WindowSize::Largest, menuBar, c.frame, c.available), c.largest);
  }
}

// Run on the ordinary offscreen screen and again on a 1280 x 800 screen at a desktop scale of
// 2 (CMakeLists.txt), where Largest, and Large, cannot fit.
TEST(FitToWindow, TheScreenQueryTellsWhichFixedSizesReallyFit) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  const QRect available = w.screen()->availableGeometry();
  for (WindowSize size : {WindowSize::Normal, WindowSize::Large, WindowSize::Largest}) {
    SCOPED_TRACE(static_cast<int>(size));
    const bool fits = w.Sizing().SizeFitsScreen(size);
    w.Sizing().SetWindowSize(size);
    WindowHarness::Settle();
    // A size that does not fit is never taken: the window has the largest smaller one that
    // does, and the frame it would have at `size` is worked out from the real one.
    EXPECT_EQ(w.Sizing().CurrentWindowSize() == size, fits || size == WindowSize::Normal);
    const QSize now = ui::WindowScale(w.Sizing().CurrentWindowSize()).Extent(3750, 5520);
    const QSize then = ui::WindowScale(size).Extent(3750, 5520);
    const QSize frame = w.frameGeometry().size() + (then - now) +
                        QSize(0, w.menuBar()->heightForWidth(then.width()) -
                                     w.menuBar()->heightForWidth(now.width()));
    EXPECT_EQ(fits, frame.width() <= available.width() && frame.height() <= available.height())
        << frame.width() << "x" << frame.height() << " on " << available.width() << "x"
        << available.height();
  }
  // Largest is 736 pixels of layout under the menu bar, Large 552: on a screen lower than
  // that (the small one at scale 2 is 400 high), neither can fit.
  if (available.height() < 552) {
    EXPECT_FALSE(w.Sizing().SizeFitsScreen(WindowSize::Large));
    EXPECT_FALSE(w.Sizing().SizeFitsScreen(WindowSize::Largest));
  }
  if (available.height() >= 800) {
    EXPECT_TRUE(w.Sizing().SizeFitsScreen(WindowSize::Largest));
  }
}

}  // namespace
