// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of playing with the keyboard: focus, the cursor square, and keys that play like clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/BoardCursor.h"

namespace {

using ui::BoardCursor;
using window_tests::ModalCloser;
using window_tests::WindowHarness;
using Step = BoardCursor::Step;

// Each case drives a fresh cursor, whose first step of any kind only reveals the start square, so
// that step is spent without moving. The start square is half the board size both ways: (4, 4) on
// 8, (10, 10) on 20.
TEST(BoardCursor, ShowsOnTheUpperLeftCentreSquareAndStaysOnTheBoard) {
  struct Case {
    const char* keys;
    int boardSize;
    std::vector<Step> steps;
    int row;
    int col;
  };
  // With nine Downs on a board of 8, the first shows row 4, four more reach row 8 and the last
  // four change nothing. The twelve Lefts on 10 go the same way: one shows column 5, four reach
  // column 1, seven are spent at the edge.
  const std::vector<Case> cases{
      {"first key only shows", 8, {Step::Right}, 4, 4},
      {"then moves", 8, {Step::Right, Step::Right, Step::Down}, 5, 5},
      {"up past the edge", 8, std::vector<Step>(9, Step::Up), 1, 4},
      {"down past the edge", 8, std::vector<Step>(9, Step::Down), 8, 4},
      {"left past the edge", 10, std::vector<Step>(12, Step::Left), 5, 1},
      {"row end", 16, {Step::Up, Step::RowEnd}, 8, 16},
      {"row start", 20, {Step::Up, Step::Down, Step::RowStart}, 11, 1},
      {"first Home only shows", 20, {Step::RowStart}, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    BoardCursor cursor(c.boardSize);
    EXPECT_FALSE(cursor.Visible());
    for (Step step : c.steps) cursor.Move(step);
    EXPECT_TRUE(cursor.Visible());
    EXPECT_EQ(cursor.Row(), c.row);
    EXPECT_EQ(cursor.Col(), c.col);
  }
  // A step against an edge reports no move; a change of size resets the square.
  BoardCursor cursor(8);
  // This Up only shows row 4. The three in the loop reach rows 3, 2 and 1, so the next one has
  // nowhere to go and returns false.
  cursor.Move(Step::Up);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(cursor.Move(Step::Up));
  EXPECT_FALSE(cursor.Move(Step::Up));
  // The return value tells whether the size differed, so the second call with 20 gives false. A
  // visible cursor stays visible through the reset.
  EXPECT_TRUE(cursor.FollowBoardSize(20));
  EXPECT_EQ(cursor.Row(), 10);
  EXPECT_EQ(cursor.Col(), 10);
  EXPECT_TRUE(cursor.Visible());
  EXPECT_FALSE(cursor.FollowBoardSize(20));
}

TEST(KeyboardPlay, TheWindowOpensWithTheBoardFocused) {
  WindowHarness h;
  h.Show();
  // The window's own focus widget is asked for, which does not depend on the window being the
  // active one.
  EXPECT_EQ(h.Window().focusWidget(), h.Board());
  EXPECT_EQ(h.Board()->focusPolicy(), Qt::StrongFocus);
  EXPECT_FALSE(h.Board()->Cursor().Visible());
}

TEST(KeyboardPlay, ArrowsHomeAndEndMoveTheCursorAndCtrlOrAltLeaveIt) {
  WindowHarness h;
  h.Show();
  ui::BoardView* board = h.Board();
  // The first arrow is used up in showing the cursor, so the column is still 4 after it. The next
  // Left and Up then give (3, 3).
  QTest::keyClick(board, Qt::Key_Left);
  EXPECT_TRUE(board->Cursor().Visible());
  EXPECT_EQ(board->Cursor().Row(), 4);
  EXPECT_EQ(board->Cursor().Col(), 4);
  QTest::keyClick(board, Qt::Key_Left);
  QTest::keyClick(board, Qt::Key_Up);
  EXPECT_EQ(board->Cursor().Row(), 3);
  EXPECT_EQ(board->Cursor().Col(), 3);
  QTest::keyClick(board, Qt::Key_End);
  EXPECT_EQ(board->Cursor().Col(), 8);
  QTest::keyClick(board, Qt::Key_Home);
  EXPECT_EQ(board->Cursor().Col(), 1);
  // With Ctrl or Alt held, the same arrows must leave the cursor at (3, 1), where Home put it.
  QTest::keyClick(board, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(board, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(board->Cursor().Row(), 3);
  EXPECT_EQ(board->Cursor().Col(), 1);
  // A new board size puts the cursor back on the new board's start square.
  QTest::keyClick(board, Qt::Key_Up);
  h.Trigger("menuBoard20x20");
  WindowHarness::Settle();
  EXPECT_EQ(board->Cursor().Row(), 10);
  EXPECT_EQ(board->Cursor().Col(), 10);
  EXPECT_TRUE(board->Cursor().Visible());
}

// Everything a person sees and hears after one action.
struct Outcome {
  // One character per square, row after row, so a single string comparison covers the whole board.
  std::string cells;
  std::vector<std::string> cues;
  int beeps;
  QString strip;
  bool stripShown;
  std::vector<std::string> status;
  bool colourItemEnabled;
  int16_t whoseMove;
};

Outcome OutcomeOf(WindowHarness& h) {
  const engine::Match& m = h.Match();
  std::string cells;
  for (int row = 1; row <= m.BoardSize(); ++row) {
    for (int col = 1; col <= m.BoardSize(); ++col) cells += m.Cells()(row, col);
  }
  WindowHarness::Settle();
  // These values fill Outcome by position and must keep the order of its fields. The two bools
  // could be swapped without a compile error.
  return {cells,
          h.Cues(),
          h.Beeps(),
          h.Label("feedbackStrip")->text(),
          h.Label("feedbackStrip")->isVisible(),
          h.Window().presenter().StatusLines(),
          h.Action("menuBlackForPlayer1")->isEnabled(),
          static_cast<int16_t>(m.ToMove())};
}

// Each field has its own EXPECT, so one run reports every difference. A field added to Outcome is
// not compared until it gets a line here.
void ExpectSame(const Outcome& keys, const Outcome& click) {
  EXPECT_EQ(keys.cells, click.cells);
  EXPECT_EQ(keys.cues, click.cues);
  EXPECT_EQ(keys.beeps, click.beeps);
  EXPECT_EQ(keys.strip, click.strip);
  EXPECT_EQ(keys.stripShown, click.stripShown);
  EXPECT_EQ(keys.status, click.status);
  EXPECT_EQ(keys.colourItemEnabled, click.colourItemEnabled);
  EXPECT_EQ(keys.whoseMove, click.whoseMove);
}

TEST(KeyboardPlay, EnterReturnAndSpacePlayTheCursorSquareExactlyAsAClick) {
  struct Case {
    const char* what;
    const char* before;         // menu item triggered first, or nullptr
    std::vector<Qt::Key> walk;  // after the first arrow, which shows the cursor on (4, 4)
    Qt::Key play;
    int row;
    int col;
    const char* strip;  // what the strip says afterwards
  };
  // The walk starts from (4, 4): for the square that turns nothing, Home gives (4, 1) and Up gives
  // (3, 1).
  const std::vector<Case> cases{
      {"a legal square", nullptr, {Qt::Key_Up}, Qt::Key_Return, 3, 4, ""},
      {"a legal square by Enter on the keypad", nullptr, {Qt::Key_Left}, Qt::Key_Enter, 4, 3, ""},
      {"a square that turns nothing",
       nullptr,
       {Qt::Key_Home, Qt::Key_Up},
       Qt::Key_Space,
       3,
       1,
       "Invalid move!\nTry another square"},
      {"an occupied square", nullptr, {}, Qt::Key_Space, 4, 4, "Invalid move!\nTry another square"},
      {"during the computer's turn",
       "menuPlayer2First",
       {Qt::Key_Up},
       Qt::Key_Return,
       3,
       4,
       "Player2's Move"},
      {"the second person's move", "menuTwoPerson", {Qt::Key_Up}, Qt::Key_Return, 3, 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowHarness byKeys;
    WindowHarness byClick;
    // Both windows get the same preparation, so the way the square is played is the only
    // difference left between them.
    for (WindowHarness* h : {&byKeys, &byClick}) {
      h->Show();
      if (c.before != nullptr) h->Trigger(c.before);
    }
    ui::BoardView* board = byKeys.Board();
    QTest::keyClick(board, Qt::Key_Down);
    for (Qt::Key key : c.walk) QTest::keyClick(board, key);
    // If the walk ended elsewhere, the two windows would play different squares and the comparison
    // would mean nothing, so the case stops here.
    ASSERT_EQ(board->Cursor().Row(), c.row);
    ASSERT_EQ(board->Cursor().Col(), c.col);
    QTest::keyClick(board, c.play);
    byClick.ClickSquare(c.row, c.col);
    const Outcome keys = OutcomeOf(byKeys);
    ExpectSame(keys, OutcomeOf(byClick));
    // Two windows that both did nothing would also match, so the strip is checked against a fixed
    // text and at least one cue must have sounded.
    EXPECT_EQ(keys.strip, QString::fromLatin1(c.strip));
    EXPECT_FALSE(keys.cues.empty());
    byKeys.ComputerReplyTimer()->stop();
    byClick.ComputerReplyTimer()->stop();
  }
}

TEST(KeyboardPlay, EnterOnAHiddenCursorOnlyShowsItAndAHeldKeyPlaysOnce) {
  WindowHarness h;
  h.Show();
  ui::BoardView* board = h.Board();
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_TRUE(board->Cursor().Visible());
  EXPECT_TRUE(h.Cues().empty());
  EXPECT_EQ(h.Match().TurnNumber(), 1);
  // Held down on an illegal square: the press is refused once, its repeats not at all.
  QTest::keyPress(board, Qt::Key_Space);
  for (int i = 0; i < 3; ++i) {
    // The last argument marks the event as an auto-repeat, as the system sends while a key stays
    // down. The cursor is on (4, 4), which holds a disc, so the press itself is refused.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(board, &repeat);
  }
  QTest::keyRelease(board, Qt::Key_Space);
  EXPECT_EQ(h.Cues(), std::vector<std::string>{"nomove"});
  EXPECT_EQ(h.Beeps(), 1);
  h.ComputerReplyTimer()->stop();
}

TEST(KeyboardPlay, TheCursorIsAYellowRingBetweenBlackRimsOnEveryKindOfSquare) {
  const std::vector<std::pair<const char*, std::vector<Qt::Key>>> squares{
      {"black disc (4, 4)", {}},
      {"white disc (4, 5)", {Qt::Key_Right}},
      {"empty square (3, 4)", {Qt::Key_Up}},
  };
  for (ui::WindowSize size :
       {ui::WindowSize::Normal, ui::WindowSize::Large, ui::WindowSize::Largest}) {
    for (const auto& [what, walk] : squares) {
      SCOPED_TRACE(std::string(what) + " at size " + std::to_string(static_cast<int>(size)));
      WindowHarness h;
      h.Show();
      h.Window().Sizing().SetWindowSize(size);
      const QImage hidden = h.RenderBoard();
      QTest::keyClick(h.Board(), Qt::Key_Down);
      for (Qt::Key key : walk) QTest::keyClick(h.Board(), key);
      const QImage shown = h.BoardOnScreen();
      const QRect square = h.Board()->CursorSquarePixels();
      const int width = size == ui::WindowSize::Largest ? 2 : 1;
      // The bands run along every edge: near the corners on every square, where a disc
      // leaves them room, and across the middle of each edge of an empty square too.
      const bool empty = h.Match().Cells()(h.Board()->Cursor().Row(), h.Board()->Cursor().Col()) ==
                         engine::EmptyMark;
      struct Edge {
        QPoint at;
        QPoint inward;
      };
      std::vector<Edge> edges{
          {{square.left() + 3 * width, square.top()}, {0, 1}},
          {{square.left(), square.top() + 3 * width}, {1, 0}},
          {{square.right() - 3 * width, square.bottom()}, {0, -1}},
          {{square.right(), square.bottom() - 3 * width}, {-1, 0}},
      };
      if (empty) {
        edges.push_back({{square.center().x(), square.top()}, {0, 1}});
        edges.push_back({{square.left(), square.center().y()}, {1, 0}});
      }
      for (const Edge& edge : edges) {
        SCOPED_TRACE(std::to_string(edge.at.x()) + "," + std::to_string(edge.at.y()));
        EXPECT_EQ(shown.pixel(edge.at) & 0xFFFFFF, 0x000000u);
        EXPECT_EQ(shown.pixel(edge.at + edge.inward * width) & 0xFFFFFF, 0xFFFF00u);
        EXPECT_EQ(shown.pixel(edge.at + edge.inward * (2 * width)) & 0xFFFFFF, 0x000000u);
      }
      // The disc in the middle still shows, and so does every other square.
      EXPECT_EQ(shown.pixel(square.center()), hidden.pixel(square.center()));
      EXPECT_EQ(window_tests::CompareDiscs(h, shown), "");
      const QRect ring = square.adjusted(-1, -1, 1, 1);
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          if (ring.contains(x, y)) continue;
          ASSERT_EQ(shown.pixel(x, y), hidden.pixel(x, y)) << x << "," << y;
        }
      }
    }
  }
}

// The offscreen platform gives a closed popup's activation to no window, where a desktop
// gives it back to the main window; so the test activates the window again, as the desktop
// would, and then asks where the keys go.
TEST(KeyboardPlay, FocusComesBackToTheBoardAfterAMenuAndAfterABox) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  const auto keysGoToTheBoard = [&] {
    w.activateWindow();
    // The application has a focus widget only while one of its windows is active, so the wait must
    // come first.
    return QTest::qWaitForWindowActive(&w) && QApplication::focusWidget() == h.Board();
  };
  ASSERT_TRUE(keysGoToTheBoard());
  h.OpenMenu("menuGame");
  h.OpenMenu("menuOptions");
  EXPECT_TRUE(keysGoToTheBoard());
  {
    // The closer must exist before the box opens, because the call that opens it returns only once
    // the box is closed. The block ends its life, so the next closer counts only its own box.
    const ModalCloser closer;
    h.Trigger("menuAbout");
    ASSERT_EQ(closer.OtherModals().size(), 1u);
  }
  EXPECT_TRUE(keysGoToTheBoard());
  {
    const ModalCloser closer;
    w.ShowResult("Tie Game", "Board Full");
    ASSERT_EQ(closer.Boxes().size(), 1u);
  }
  EXPECT_TRUE(keysGoToTheBoard());
  // The key goes to whichever widget has the focus, not to the board by name, so the cursor
  // appears only if the focus really came back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_TRUE(h.Board()->Cursor().Visible());
}

}  // namespace

namespace {

// Alt and a menu's letter open it from the bar; one Escape closes it and gives the keys back
// to the board, so that an arrow key moves the cursor instead of opening the next menu. In a
// submenu, Escape goes back to the menu it came from.
TEST(KeyboardPlay, OneEscapeAfterAMenuGivesTheKeysBackToTheBoard) {
  struct Case {
    const char* menu;
    Qt::Key letter;
    std::vector<Qt::Key> before;  // keys pressed in the menu before Escape
  };
  const std::vector<Case> cases{
      {"menuGame", Qt::Key_G, {}},
      {"menuOptions", Qt::Key_O, {}},
      {"menuGame", Qt::Key_G, {Qt::Key_Down, Qt::Key_Down}},
      {"menuOptions", Qt::Key_G, {Qt::Key_Right}},  // from Game across to Options
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    WindowHarness h;
    h.Show();
    ui::GameWindow& w = h.Window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), h.Board());
    QTest::keyClick(&w, c.letter, Qt::AltModifier);
    for (Qt::Key key : c.before) QTest::keyClick(QApplication::activePopupWidget(), key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.Menu(c.menu)->isVisible(); }, 2000));
    QTest::keyClick(h.Menu(c.menu), Qt::Key_Escape);
    WindowHarness::Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.menuBar()->activeAction(), nullptr);
    // The offscreen platform gives a closed popup's activation to no window, or leaves the
    // window active with no focus; the desktop gives the keys back to the window's own focus
    // widget, which the test asks for and then sends the key to.
    ASSERT_EQ(w.focusWidget(), h.Board());
    if (QApplication::focusWidget() != nullptr) {
      EXPECT_EQ(QApplication::focusWidget(), h.Board());
    }
    QTest::keyClick(w.focusWidget(), Qt::Key_Right);
    WindowHarness::Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(h.Board()->Cursor().Visible());
  }
}

TEST(KeyboardPlay, EscapeInASubmenuGoesBackToItsMenu) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.Menu("menuOptions")->isVisible(); }, 2000));
  QTest::keyClick(h.Menu("menuOptions"), Qt::Key_W);  // Window Size
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.Menu("menuWindowSize")->isVisible(); }, 2000));
  QTest::keyClick(h.Menu("menuWindowSize"), Qt::Key_Escape);
  WindowHarness::Settle();
  EXPECT_FALSE(h.Menu("menuWindowSize")->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), h.Menu("menuOptions"));
  QTest::keyClick(h.Menu("menuOptions"), Qt::Key_Escape);
  WindowHarness::Settle();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(w.focusWidget(), h.Board());
}

}  // namespace
