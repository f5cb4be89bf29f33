// SPDX-License-Identifier: GPL-3.0-or-later
// "Show Move Values" on the real window: values on the legal squares, cleared and cancelled
// by every change, read by a screen reader, and never in the computer's way.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "WindowTestSupport.h"
#include "match/ReplyTiming.h"
#include "presenter/MoveValueTexts.h"
#include "search/FindMove.h"
#include "search/MoveValues.h"
#include "ui/MoveValuesCoach.h"
#include "ui/MoveValuesMarks.h"
#include "ui/ThreadedMoveSource.h"
#include "ui/WindowScale.h"

namespace {

using window_tests::WindowHarness;

// A small budget, the same on every run: the values of a few plies come at once.
search::Limits QuickLimits() {
  search::Limits limits = search::CoachLimits(8);
  limits.seconds = 0;
  limits.nodes = 20000;
  return limits;
}

ui::MoveValuesCoach& Coach(WindowHarness& h) {
  return h.Window().MoveValues();
}

void WaitForValues(WindowHarness& h) {
  ASSERT_TRUE(QTest::qWaitFor(
      [&h] { return !Coach(h).Searching() && !Coach(h).Values().moves.empty(); }, 10000));
  WindowHarness::Settle();
}

std::vector<engine::Square> ValuedSquares(WindowHarness& h) {
  std::vector<engine::Square> squares;
  for (const search::CoachValue& v : Coach(h).Values().moves) squares.push_back(v.square);
  std::sort(squares.begin(), squares.end(), [](const engine::Square& a, const engine::Square& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
  });
  return squares;
}

QString CellName(WindowHarness& h, int row, int col) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(h.Board());
  return table->tableInterface()->cellAt(row - 1, col - 1)->text(QAccessible::Name);
}

// How many pixels of `colour` the square's part of the board shows.
int PixelsOf(const QImage& board, const QRect& square, QColor colour) {
  int count = 0;
  for (int y = square.top(); y <= square.bottom(); ++y)
    for (int x = square.left(); x <= square.right(); ++x)
      count += (board.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
  return count;
}

TEST(MoveValues, OffByDefaultAndNothingIsSearched) {
  WindowHarness h;
  h.Show();
  EXPECT_FALSE(h.Window().ShowMoveValues());
  EXPECT_FALSE(h.Action("menuShowMoveValues")->isChecked());
  WindowHarness::Settle();
  EXPECT_FALSE(Coach(h).Searching());
  EXPECT_TRUE(Coach(h).Values().moves.empty());
  EXPECT_EQ(CellName(h, 3, 4), QStringLiteral("D3, empty"));
}

// On every size: the values stand on exactly the legal squares, equal to the search's own,
// the best in its colour, and each cell's name says its value.
TEST(MoveValues, EveryLegalSquareShowsItsValueOnEverySize) {
  struct Case {
    const char* sizeItem;
    ui::WindowSize windowSize;
    bool inSquares;  // the values fit inside the squares
  };
  const std::vector<Case> cases{{"menuBoard8x8", ui::WindowSize::Normal, true},
                                {"menuBoard10x10", ui::WindowSize::Normal, true},
                                {"menuBoard16x16", ui::WindowSize::Normal, false},
                                {"menuBoard16x16", ui::WindowSize::Largest, true},
                                {"menuBoard20x20", ui::WindowSize::Normal, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sizeItem) + " at window size " +
                 std::to_string(static_cast<int>(c.windowSize)));
    WindowHarness h;
    h.Show();
    h.Window().Sizing().SetWindowSize(c.windowSize);
    h.Trigger(c.sizeItem);
    h.Trigger("menuRandomOpening");
    Coach(h).SetLimits(QuickLimits());
    h.Trigger("menuShowMoveValues");
    EXPECT_TRUE(h.Action("menuShowMoveValues")->isChecked());
    WaitForValues(h);
    EXPECT_EQ(ui::MoveValuesMarks::ValuesFitSquares(*h.Board(), Coach(h)), c.inSquares);

    const engine::Position& now = h.Match().Now();
    EXPECT_EQ(ValuedSquares(h), now.LegalSquares());
    // The same values as the seam's, turned into discs on the board's own scale.
    const search::CoachValues expected =
        search::CoachValuesOf(search::ValueEveryMove(now, QuickLimits()), now);
    ASSERT_EQ(Coach(h).Values().moves.size(), expected.moves.size());
    for (size_t i = 0; i < expected.moves.size(); ++i) {
      EXPECT_EQ(Coach(h).Values().moves[i].square, expected.moves[i].square);
      EXPECT_EQ(Coach(h).Values().moves[i].discs, expected.moves[i].discs);
    }
    EXPECT_TRUE(Coach(h).Values().moves.front().best);

    const QImage board = h.RenderBoard();
    for (const search::CoachValue& v : Coach(h).Values().moves) {
      const QRect square = h.Board()->SquarePixels(v.square.row, v.square.col);
      const QColor box =
          v.best ? ui::MoveValuesMarks::BestColour : ui::MoveValuesMarks::OtherColour;
      const QColor not_ =
          v.best ? ui::MoveValuesMarks::OtherColour : ui::MoveValuesMarks::BestColour;
      // A box over the square, or one a quarter of its area on squares too small for text.
      const int area = square.width() * square.height();
      EXPECT_GT(PixelsOf(board, square, box), c.inSquares ? area / 2 : area / 8)
          << "no box on " << v.square.row << "," << v.square.col;
      EXPECT_EQ(PixelsOf(board, square, not_), 0);
      if (c.inSquares) {
        EXPECT_GT(PixelsOf(board, square, Qt::white), 4) << "no value text";
      }
      const QString spoken =
          QString::fromStdString(engine::MoveValueSpoken(v.discs, v.best, v.exact));
      EXPECT_TRUE(
          CellName(h, v.square.row, v.square.col).endsWith(QStringLiteral("empty, ") + spoken))
          << CellName(h, v.square.row, v.square.col).toStdString();
    }
  }
}

// Near the end every value is solved: ringed in gold, said and tipped as exact, and equal
// to the final disc difference the game's solver gives.
TEST(MoveValues, SolvedValuesAreMarkedExact) {
  WindowHarness h;
  h.Show();
  h.Window().LoadPosition({"WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB", "WWWWWWWW", "BBBBBBBB",
                           "BBBBBB..", "BBBBB..."});
  ASSERT_EQ(h.Match().Now().Mover(), engine::WhiteMark);
  ASSERT_FALSE(h.Match().Now().LegalSquares().empty());
  Coach(h).SetLimits(QuickLimits());
  h.Trigger("menuShowMoveValues");
  WaitForValues(h);
  EXPECT_TRUE(Coach(h).Values().exact);
  EXPECT_EQ(ValuedSquares(h), h.Match().Now().LegalSquares());
  const QImage board = h.RenderBoard();
  search::Limits solve;
  solve.exact = true;
  for (const search::CoachValue& v : Coach(h).Values().moves) {
    EXPECT_TRUE(v.exact);
    const engine::Position after = h.Match().Now().Play(v.square);
    EXPECT_EQ(v.discs, -search::FindMove(after, solve).score);
    const QRect square = h.Board()->SquarePixels(v.square.row, v.square.col);
    EXPECT_GT(PixelsOf(board, square, ui::MoveValuesMarks::ExactRimColour), square.width())
        << "no gold rim on " << v.square.row << "," << v.square.col;
    EXPECT_TRUE(CellName(h, v.square.row, v.square.col).endsWith(QStringLiteral(", exact")));
    EXPECT_TRUE(ui::MoveValuesMarks::Tip(Coach(h), v.square.row, v.square.col)
                    .contains(QStringLiteral(" discs, exact")) ||
                ui::MoveValuesMarks::Tip(Coach(h), v.square.row, v.square.col)
                    .contains(QStringLiteral(" disc, exact")));
  }
}

TEST(MoveValues, SmallSquaresShowTheValueWhereTheMousePointsAndOnTheCursor) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuBoard20x20");
  Coach(h).SetLimits(QuickLimits());
  h.Trigger("menuShowMoveValues");
  WaitForValues(h);
  ASSERT_FALSE(ui::MoveValuesMarks::ValuesFitSquares(*h.Board(), Coach(h)));
  const search::CoachValue v = Coach(h).Values().moves.back();
  const QRect square = h.Board()->SquarePixels(v.square.row, v.square.col);
  const QRect around = square.adjusted(-square.width(), -2, square.width(), 2);
  const int before = PixelsOf(h.RenderBoard(), around, Qt::white);
  QTest::mouseMove(h.Board(), square.center());
  WindowHarness::Settle();
  EXPECT_GT(PixelsOf(h.RenderBoard(), around, Qt::white), before + 4) << "no large value shown";
  // Its tip names the square, the value and the depth.
  const QString tip = ui::MoveValuesMarks::Tip(Coach(h), v.square.row, v.square.col);
  EXPECT_TRUE(tip.startsWith(
      QStringLiteral("%1%2: ").arg(QChar(u'A' + v.square.col - 1)).arg(v.square.row)))
      << tip.toStdString();
  EXPECT_TRUE(tip.contains(QStringLiteral("moves ahead"))) << tip.toStdString();
  // The board shows it as the tooltip of that square, and none over a square without a value.
  QHelpEvent over(QEvent::ToolTip, square.center(), h.Board()->mapToGlobal(square.center()));
  QApplication::sendEvent(h.Board(), &over);
  EXPECT_EQ(QToolTip::text(), tip);
  EXPECT_TRUE(QToolTip::isVisible());
  const QRect corner = h.Board()->SquarePixels(1, 1);
  QHelpEvent empty(QEvent::ToolTip, corner.center(), h.Board()->mapToGlobal(corner.center()));
  QApplication::sendEvent(h.Board(), &empty);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
      << "a tip over a square without a value: " << QToolTip::text().toStdString();
}

// A move clears the values and cancels their search at once; the computer's turn has none;
// after its reply the person's new position is valued; undo and New Game do the same.
TEST(MoveValues, EveryChangeCancelsAndClears) {
  WindowHarness h;
  h.Show();
  Coach(h).SetLimits(QuickLimits());
  h.Trigger("menuShowMoveValues");
  WaitForValues(h);
  const engine::Square move = Coach(h).Values().moves.front().square;
  const engine::Position before = h.Match().Now();
  h.ClickSquare(move.row, move.col);
  EXPECT_TRUE(Coach(h).Values().moves.empty()) << "values left after the move";
  EXPECT_FALSE(Coach(h).Searching()) << "a search on the computer's turn";
  EXPECT_FALSE(CellName(h, move.row, move.col).contains(QStringLiteral("value")));
  h.ComputerReplyTimer()->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&h] { return h.Match().ToMove() == engine::Player1; }, 5000));
  WaitForValues(h);
  EXPECT_EQ(ValuedSquares(h), h.Match().Now().LegalSquares());

  h.Trigger("menuUndoMove");
  EXPECT_EQ(h.Match().Now(), before);
  WaitForValues(h);
  EXPECT_EQ(ValuedSquares(h), before.LegalSquares());

  h.Trigger("menuShowMoveValues");  // off
  EXPECT_TRUE(Coach(h).Values().moves.empty());
  EXPECT_FALSE(Coach(h).Searching());
  h.Trigger("menuShowMoveValues");
  WaitForValues(h);
  h.Trigger("menuNewGame");
  WaitForValues(h);
  EXPECT_EQ(ValuedSquares(h), h.Match().Now().LegalSquares());
}

// With a search that would think far longer than a turn, the person's move still ends it at
// once, and Master's reply comes on the fifteenth tick, as without the values.
TEST(MoveValues, MastersReplyKeepsItsFifteenTicks) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "values on" : "values off");
    WindowHarness h;
    h.Show();
    h.Trigger("menuSkillMaster");
    search::Limits master = ui::ThreadedMoveSource::DefaultLimits();
    master.nodes = 3000;
    h.Window().SetMasterLimits(master);
    Coach(h).SetLimits(search::CoachLimits(8));  // thinks for many seconds
    if (shown) {
      h.Trigger("menuShowMoveValues");
      ASSERT_TRUE(QTest::qWaitFor([&h] { return !Coach(h).Values().moves.empty(); }, 10000));
      ASSERT_TRUE(Coach(h).Searching());
    }
    const engine::Square move = h.Match().Now().LegalSquares().front();
    h.ClickSquare(move.row, move.col);
    EXPECT_FALSE(Coach(h).Searching());
    EXPECT_TRUE(Coach(h).Values().moves.empty());
    ASSERT_EQ(h.Match().ToMove(), engine::Player2);
    // Master's search of a few thousand positions ends; the event loop does not run meanwhile,
    // so the timer counts no tick by itself.
    for (int waited = 0; h.Window().SearchRunning() && waited < 20000; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(h.Window().SearchRunning());
    int ticks = h.Match().ReplyTicks();
    const engine::Position before = h.Match().Now();
    while (h.Match().Now() == before && ticks < 40) {
      ++ticks;
      QMetaObject::invokeMethod(h.ComputerReplyTimer(), "timeout", Qt::DirectConnection);
    }
    EXPECT_EQ(ticks, engine::TicksPerComputerMove);
  }
}

TEST(MoveValues, BothPeopleSeeValuesInATwoPersonGame) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuTwoPerson");
  Coach(h).SetLimits(QuickLimits());
  h.Trigger("menuShowMoveValues");
  WaitForValues(h);
  const engine::Square move = Coach(h).Values().moves.front().square;
  h.ClickSquare(move.row, move.col);
  ASSERT_EQ(h.Match().ToMove(), engine::Player2);
  WaitForValues(h);
  EXPECT_EQ(ValuedSquares(h), h.Match().Now().LegalSquares());
}

}  // namespace
