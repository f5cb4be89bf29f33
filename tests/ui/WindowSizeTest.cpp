// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the three window sizes: layout, fonts, pictures, clicks, the fixed size, scores.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/Pictures.h"
#include "ui/ScoreFit.h"
#include "ui/WindowScale.h"

namespace {

using ui::WindowScale;
using ui::WindowSize;
using window_tests::CompareDiscs;
using window_tests::DiscAt;
using window_tests::WindowHarness;

// Ties a size to the factor it stands for, so that expected pixels can be worked out from the
// factor without asking the code under test.
struct SizeCase {
  const char* name;
  WindowSize size;
  double factor;
};
// The order matters: the menu test below picks entries by index, 0 for Normal, 1 for Large and 2
// for Largest.
const std::vector<SizeCase> Sizes{{"Normal", WindowSize::Normal, 1.0},
                                  {"Large", WindowSize::Large, 1.5},
                                  {"Largest", WindowSize::Largest, 2.0}};

// Twips to pixels as the layout means them, computed independently of WindowScale.
int Px(int twips, double factor) {
  // The scaling comes before the one rounding down. 14 twips at 1.5 are 21 / 15 = 1.4, so 1 pixel;
  // rounding to whole pixels first would give 0. The three factors are exact in binary, so whole
  // results do not slip below their value.
  return static_cast<int>(std::floor(twips * factor / 15.0));
}
// Width and height are rounded by themselves, not taken from the scaled far edges. The status
// panel at Large has top 415 (from 415.5) and height 88 (from 88.5), so it ends at 503, although
// its bottom edge of 5040 twips would scale to 504.
QRect PxRect(int left, int top, int width, int height, double factor) {
  return {Px(left, factor), Px(top, factor), Px(width, factor), Px(height, factor)};
}

TEST(WindowScale, NormalIsTheLayoutAsItWasAndTheOthersScaleIt) {
  struct Case {
    int twips;
    int normal;
    int large;
    int largest;
  };
  // Several entries do not divide evenly, to pin the rounding down: 45 twips at Large are 4.5 and
  // give 4, and 2865 are 286.5 and give 286.
  const std::vector<Case> cases{
      {0, 0, 0, 0},          {14, 0, 1, 1},         {15, 1, 1, 2},         {45, 3, 4, 6},
      {3660, 244, 366, 488}, {3750, 250, 375, 500}, {5520, 368, 552, 736}, {2865, 191, 286, 382},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.twips);
    EXPECT_EQ(WindowScale(WindowSize::Normal).Pixels(c.twips), c.normal);
    EXPECT_EQ(WindowScale(WindowSize::Large).Pixels(c.twips), c.large);
    EXPECT_EQ(WindowScale(WindowSize::Largest).Pixels(c.twips), c.largest);
  }
  // Font sizes: 8.25, 9.75 and 24 points are 11, 13 and 32 pixels at Normal.
  EXPECT_EQ(WindowScale().FontPixels(8.25), 11);
  EXPECT_EQ(WindowScale().FontPixels(24), 32);
  // Fonts round to the nearest pixel where lengths round down: 9.75 points are 13 pixels at
  // Normal, 19.5 at Large, and 20 is expected.
  EXPECT_EQ(WindowScale(WindowSize::Large).FontPixels(9.75), 20);
  EXPECT_EQ(WindowScale(WindowSize::Largest).FontPixels(24), 64);
}

// Needs a screen on which Largest fits, since a size that does not fit is replaced by a smaller
// one and the first check after the change would fail. Each size starts from a new window at
// Normal.
TEST(WindowSize, EveryControlAndFontScalesAndTheWindowStaysFixed) {
  struct Fixed {
    const char* name;
    int left, top, width, height;
  };
  const std::vector<Fixed> fixed{{"statusPanel", 105, 4155, 3510, 885},
                                 {"Board", 45, 30, 3660, 3600},
                                 {"feedbackStrip", 90, 5010, 3555, 435},
                                 {"scorePanel", 45, 3660, 3660, 1830}};
  struct Caption {
    const char* name;
    int left, top;
    int normalPixels;
  };
  const std::vector<Caption> captions{
      {"player2Caption", 2040, 3945, 11}, {"player1Caption", 315, 3945, 11},
      {"player1Score", 1095, 3645, 32},   {"player2Score", 2865, 3645, 32},
      {"player1Heading", 165, 3705, 13},  {"player2Heading", 1905, 3705, 13}};
  for (const SizeCase& size : Sizes) {
    SCOPED_TRACE(size.name);
    WindowHarness h;
    h.Show();
    ui::GameWindow& w = h.Window();
    w.Sizing().SetWindowSize(size.size);
    WindowHarness::Settle();
    EXPECT_EQ(w.Sizing().CurrentWindowSize(), size.size);
    const QSize client(Px(3750, size.factor), Px(5520, size.factor));
    EXPECT_EQ(w.centralWidget()->size(), client);
    // The menu bar is no part of the scaled layout, so its real height is added instead of a
    // scaled one.
    EXPECT_EQ(w.size(), QSize(client.width(), client.height() + w.menuBar()->height()));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.Sizing().FixedWindowSize(), w.size());
    for (const Fixed& f : fixed) {
      SCOPED_TRACE(f.name);
      EXPECT_EQ(h.Control(f.name)->geometry(),
                PxRect(f.left, f.top, f.width, f.height, size.factor));
    }
    for (const Caption& c : captions) {
      SCOPED_TRACE(c.name);
      QLabel* label = h.Label(c.name);
      EXPECT_EQ(label->pos(), QPoint(Px(c.left, size.factor), Px(c.top, size.factor)));
      // lround takes halves away from zero: 11 pixels at Large are 16.5 and become 17, 13 are 19.5
      // and become 20.
      EXPECT_EQ(label->font().pixelSize(), std::lround(c.normalPixels * size.factor));
      // Holds only if the label is fitted to its text again after the font has changed.
      EXPECT_EQ(label->size(), label->sizeHint());
    }
    EXPECT_EQ(h.Control("statusPanel")->font().pixelSize(), std::lround(11 * size.factor));
    EXPECT_EQ(h.Label("feedbackStrip")->font().pixelSize(), std::lround(11 * size.factor));
  }
}

TEST(WindowSize, TheBoardScalesItsStoneAndKeepsItsSquaresForClicks) {
  for (const SizeCase& size : Sizes) {
    SCOPED_TRACE(size.name);
    WindowHarness h;
    h.Show();
    h.Window().Sizing().SetWindowSize(size.size);
    const QImage board = h.BoardOnScreen();
    EXPECT_EQ(CompareDiscs(h, board), "");
    // The stone is drawn from the inside's corner, each texture pixel `factor` pixels wide.
    const QRect inside = h.Board()->contentsRect();
    // The texture in its own pixels, unscaled, serves as the reference for each size.
    const QImage& texture = ui::BoardTexture();
    for (const QPoint texel : {QPoint(1, 1), QPoint(7, 3), QPoint(20, 11)}) {
      // The middle of the pixels one texture pixel covers.
      const auto middle = [&](int t) { return static_cast<int>((t + 0.5) * size.factor); };
      // For Large, texel (7, 3) has its middle at 7.5 * 1.5 = 11.25 and 3.5 * 1.5 = 5.25, so pixel
      // (11, 5) from the inside's corner is read. Taking the middle keeps clear of the edges,
      // where two texture pixels meet.
      const QPoint shown = inside.topLeft() + QPoint(middle(texel.x()), middle(texel.y()));
      // The mask drops the alpha byte, so only red, green and blue are compared.
      EXPECT_EQ(board.pixel(shown) & 0xFFFFFF, texture.pixel(texel) & 0xFFFFFF);
    }
    // A click on a square's centre plays that square, as at every size.
    h.ClickSquare(3, 4);
    EXPECT_EQ(h.Match().Cells()(3, 4), engine::WhiteMark);
    EXPECT_EQ(CompareDiscs(h, h.BoardOnScreen()), "");
  }
}

TEST(WindowSize, LinesStayCrispAndWidenOnlyAtLargest) {
  for (const SizeCase& size : Sizes) {
    SCOPED_TRACE(size.name);
    WindowHarness h;
    h.Show();
    h.Window().Sizing().SetWindowSize(size.size);
    const QImage board = h.RenderBoard();
    const QRect inside = h.Board()->contentsRect();
    // The first vertical line, crossing the empty first row.
    const int y = h.SquareCentre(1, 1).y();
    // The line stands at 450 parts of an inside width counted as 3660. At Normal the inside is 244
    // - 4 = 240 pixels wide, which gives 29.5 and so column 29. The row runs through the middle of
    // the squares, away from the horizontal lines.
    const int x = inside.left() + static_cast<int>(std::floor(450 * inside.width() / 3660.0));
    // Counts black pixels to the right from the expected column. If the line began further right,
    // the count would stay 0 and the check would fail.
    int width = 0;
    while ((board.pixel(x + width, y) & 0xFFFFFF) == 0) ++width;
    // A factor of 1.5 still gives one pixel; a second one comes only with the full doubling.
    EXPECT_EQ(width, size.size == WindowSize::Largest ? 2 : 1);
    // The pixel before must not be black; otherwise x would lie inside the line and the count
    // would miss part of its width.
    EXPECT_NE(board.pixel(x - 1, y) & 0xFFFFFF, 0u);
  }
}

TEST(WindowSize, BackToNormalIsPixelForPixelTheWindowOfStartUp) {
  WindowHarness h;
  h.Show();
  QWidget* client = h.Window().centralWidget();
  const QImage before = h.OnScreen(client);
  // The way back leads through both other sizes, so a layout that scaled its current pixels
  // instead of the original twips would gather rounding errors and differ in the end.
  h.Window().Sizing().SetWindowSize(WindowSize::Largest);
  h.Window().Sizing().SetWindowSize(WindowSize::Large);
  h.Window().Sizing().SetWindowSize(WindowSize::Normal);
  EXPECT_EQ(h.Window().size(), h.Window().Sizing().FixedWindowSize());
  EXPECT_TRUE(h.OnScreen(client) == before);
}

TEST(WindowSize, MaximizeSnapsBackToTheFixedSizeAtEverySize) {
  for (const SizeCase& size : Sizes) {
    SCOPED_TRACE(size.name);
    WindowHarness h;
    h.Show();
    ui::GameWindow& w = h.Window();
    w.Sizing().SetWindowSize(size.size);
    const QSize fixed = w.Sizing().FixedWindowSize();
    // The later checks compare with `fixed`, so the window must really have that size before its
    // state is changed.
    ASSERT_EQ(w.size(), fixed);
    w.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w.windowState() == Qt::WindowNoState && w.size() == fixed; }, 5000));
    // Goes on with the window that has just snapped back, so a normal size wrongly remembered from
    // the maximized state would show on restoring.
    w.setWindowState(Qt::WindowMinimized);
    WindowHarness::Settle();
    w.setWindowState(Qt::WindowNoState);
    WindowHarness::Settle();
    EXPECT_EQ(w.size(), fixed);
  }
}

TEST(WindowSize, TheZoomKeysStepTheSizeAndCtrlZeroGoesBackToNormal) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  w.activateWindow();
  // Qt matches a window's shortcuts only while that window is active, so without this wait the
  // keys could go unheard.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    WindowSize after;
  };
  // Each step starts from the size the one before left. The ends are covered by Ctrl+- at Normal
  // and Ctrl++ at Largest, which change nothing. Ctrl+= counts as zooming in because on many
  // keyboards plus is the shifted equals key. The last step shows that plus without Ctrl does
  // nothing.
  const std::vector<Step> steps{
      {Qt::Key_Minus, Qt::ControlModifier, WindowSize::Normal},
      {Qt::Key_Plus, Qt::ControlModifier, WindowSize::Large},
      {Qt::Key_Equal, Qt::ControlModifier, WindowSize::Largest},
      {Qt::Key_Plus, Qt::ControlModifier, WindowSize::Largest},
      {Qt::Key_Minus, Qt::ControlModifier, WindowSize::Large},
      {Qt::Key_0, Qt::ControlModifier, WindowSize::Normal},
      {Qt::Key_Plus, Qt::NoModifier, WindowSize::Normal},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    QTest::keyClick(h.Board(), steps[i].key, steps[i].modifiers);
    // There is no settling in between: the new size must be in force when keyClick returns.
    EXPECT_EQ(w.Sizing().CurrentWindowSize(), steps[i].after);
    EXPECT_EQ(w.size(), w.Sizing().FixedWindowSize());
  }
  // The keys change the window only: the game is where it was.
  EXPECT_EQ(h.Match().TurnNumber(), 1);
  EXPECT_TRUE(h.Cues().empty());
}

// Which Window Size item carries a mark, as "name name ...".
std::string CheckedSizeItems(const WindowHarness& h) {
  // No mark gives an empty string and two marks give two names, so equality with a single name
  // proves that exactly that item is marked.
  std::string checked;
  for (const char* name : {"menuWindowNormal", "menuWindowLarge", "menuWindowLargest"}) {
    if (h.Action(name)->isChecked()) checked += std::string(checked.empty() ? "" : " ") + name;
  }
  return checked;
}

TEST(WindowSize, TheMenuSetsTheSizeAndItsMarkFollowsTheRealSize) {
  struct Case {
    const char* item;
    // Refers to an element of Sizes, which is constant and outlives the test, so the reference
    // stays valid.
    const SizeCase& size;
  };
  const std::vector<Case> cases{
      {"menuWindowLarge", Sizes[1]},   {"menuWindowLarge", Sizes[1]},  // chosen again: stays
      {"menuWindowLargest", Sizes[2]}, {"menuWindowNormal", Sizes[0]},
      {"menuWindowNormal", Sizes[0]},  {"menuWindowLargest", Sizes[2]},
      {"menuWindowLarge", Sizes[1]},
  };
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  ASSERT_EQ(CheckedSizeItems(h), "menuWindowNormal");
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(std::to_string(i) + " " + cases[i].item);
    h.Trigger(cases[i].item);
    WindowHarness::Settle();
    EXPECT_EQ(w.Sizing().CurrentWindowSize(), cases[i].size.size);
    EXPECT_EQ(w.centralWidget()->size(),
              QSize(Px(3750, cases[i].size.factor), Px(5520, cases[i].size.factor)));
    EXPECT_EQ(w.size(), w.Sizing().FixedWindowSize());
    // Choosing Large or Normal a second time must leave its mark on, as a radio item does; a plain
    // checkable item would switch itself off and give an empty string here.
    EXPECT_EQ(CheckedSizeItems(h), cases[i].item);
  }
  // The window only: the game is where it was.
  EXPECT_EQ(h.Match().TurnNumber(), 1);
  EXPECT_TRUE(h.Cues().empty());
}

TEST(WindowSize, TheZoomKeysMoveTheMenusMark) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // The size is set by the menu first, so the first key press has to step on from there: Ctrl++
  // leads to Largest, not to Large.
  h.Trigger("menuWindowLarge");
  ASSERT_EQ(CheckedSizeItems(h), "menuWindowLarge");
  struct Step {
    Qt::Key key;
    const char* checked;
  };
  const std::vector<Step> steps{
      {Qt::Key_Plus, "menuWindowLargest"}, {Qt::Key_Minus, "menuWindowLarge"},
      {Qt::Key_Minus, "menuWindowNormal"}, {Qt::Key_Equal, "menuWindowLarge"},
      {Qt::Key_Plus, "menuWindowLargest"}, {Qt::Key_0, "menuWindowNormal"}};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    QTest::keyClick(h.Board(), steps[i].key, Qt::ControlModifier);
    EXPECT_EQ(CheckedSizeItems(h), steps[i].checked);
  }
  EXPECT_EQ(w.Sizing().CurrentWindowSize(), WindowSize::Normal);
}

// Three-digit scores on the largest boards: each score stays inside the room before the
// next caption (Player 1's) or the panel's inner edge (Player 2's).
TEST(ScoreFit, EveryScoreUpTo400FitsItsRoomAndShortOnesAreUnchanged) {
  // Both sides of the step from two digits to three, 99 and 100, are included, as the checks below
  // differ there.
  const std::vector<int> scores{0, 9, 99, 100, 259, 400};
  for (const SizeCase& size : Sizes) {
    SCOPED_TRACE(size.name);
    WindowHarness h;
    h.Show();
    ui::GameWindow& w = h.Window();
    w.Sizing().SetWindowSize(size.size);
    QLabel* label3 = h.Label("scorePanel");
    // The last column inside the panel's frame: right() is itself the last column of the panel,
    // and the frame takes frameWidth() columns from it.
    const int panelInnerRight = label3->geometry().right() - label3->frameWidth();
    const int fullPixels = static_cast<int>(std::lround(32 * size.factor));
    for (int score : scores) {
      SCOPED_TRACE(score);
      // Both scores get the same number, so at 400 the two are at their widest together.
      w.ShowScore(engine::Player1, std::to_string(score));
      w.ShowScore(engine::Player2, std::to_string(score));
      const QRect human = h.Label("player1Score")->geometry();
      const QRect computer = h.Label("player2Score")->geometry();
      EXPECT_LT(human.right(), h.Label("player2Heading")->geometry().left());
      EXPECT_LT(h.Label("player1Heading")->geometry().right(), human.left());
      EXPECT_LE(computer.right(), panelInnerRight);
      EXPECT_LT(h.Label("player2Heading")->geometry().right(), computer.left());
      // The scores stand a pixel above the panel's top by design; across, they stay on it.
      EXPECT_GE(human.left(), label3->geometry().left());
      for (QLabel* label : {h.Label("player1Score"), h.Label("player2Score")}) {
        EXPECT_EQ(label->text().toInt(), score);
        EXPECT_EQ(label->size(), label->sizeHint());
        if (score < 100) {
          // One and two digits: the font and the place of the layout.
          EXPECT_EQ(label->font().pixelSize(), fullPixels);
          EXPECT_EQ(label->y(), Px(3645, size.factor));
        } else {
          // Three digits may shrink, but to no less than three quarters: 24 of 32 pixels at
          // Normal, 36 of 48 at Large, 48 of 64 at Largest.
          EXPECT_LE(label->font().pixelSize(), fullPixels);
          EXPECT_GE(label->font().pixelSize(), fullPixels * 3 / 4);
        }
      }
    }
  }
}

// Liberation Sans fits 400 in the room at every size; a wider face, as a desktop without
// it may substitute, does not, and rooms are narrower than the text: the font must shrink.
TEST(ScoreFit, ATooWideScoreShrinksToItsRoomOnTheSameBaseline) {
  // Must be declared before its child. Locals are destroyed in reverse order, so the label leaves
  // its parent first; the other way round the panel would delete a label that lives on the stack.
  QWidget panel;
  QLabel label(&panel);
  QFont base(QStringLiteral("DejaVu Sans"));
  base.setPixelSize(32);
  base.setBold(true);
  struct Case {
    const char* text;
    int room;  // pixels from the label's left edge
    bool shrinks;
  };
  const std::vector<Case> cases{
      {"40", 200, false}, {"400", 200, false}, {"400", 50, true}, {"259", 40, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.room));
    // The last column belongs to the room, hence the - 1: a room of 50 runs from column 10 to
    // column 59. The point is the corner of a full-size score. Smaller digits have less ascent, so
    // the label must start lower to keep the baseline: 7 pixels less ascent moves its top from 20
    // to 27.
    const ui::ScoreRoom room{QPoint(10, 20), 10 + c.room - 1};
    // One label serves all cases, so the size has to be worked out from `base` each time and not
    // from the font the previous case left behind.
    ui::ShowScoreInRoom(label, QString::fromLatin1(c.text), base, room);
    EXPECT_EQ(label.text(), QString::fromLatin1(c.text));
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_EQ(label.x(), 10);
    EXPECT_LE(label.geometry().right(), room.right);
    EXPECT_EQ(label.font().pixelSize() < 32, c.shrinks);
    if (c.shrinks) {
      // The largest size that fits: one pixel more would not.
      QFont bigger = label.font();
      bigger.setPixelSize(bigger.pixelSize() + 1);
      QLabel probe(QString::fromLatin1(c.text));
      probe.setFont(bigger);
      // The probe's size hint includes the label's own margins, as the real label's does, so both
      // are measured the same way.
      EXPECT_GT(probe.sizeHint().width(), c.room);
    }
    // The digits stand where the full-size ones would.
    EXPECT_EQ(label.y() + QFontMetrics(label.font()).ascent(), 20 + QFontMetrics(base).ascent());
  }
}

}  // namespace
