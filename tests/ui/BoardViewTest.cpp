// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the board view: what it paints from the game, and where clicks land.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <cmath>

#include "WindowTestSupport.h"
#include "ui/Pictures.h"

namespace {

using window_tests::CompareDiscs;
using window_tests::DiscAt;
using window_tests::SquareUnits;
using window_tests::WindowHarness;

bool IsBlack(const QImage& image, int x, int y) {
  return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

// The pixel positions of black runs along one row (or column) of the board's inside.
std::vector<int> BlackRuns(const QImage& image, const QRect& inside, int across, bool rows) {
  std::vector<int> runs;
  bool inRun = false;
  const int first = rows ? inside.left() : inside.top();
  const int last = rows ? inside.right() : inside.bottom();
  for (int i = first; i <= last; ++i) {
    const bool black = rows ? IsBlack(image, i, across) : IsBlack(image, across, i);
    if (black && !inRun) runs.push_back(i);
    inRun = black;
  }
  return runs;
}

struct SizeCase {
  const char* item;
  int size;
};
const std::vector<SizeCase> BoardSizes{
    {"menuBoard8x8", 8}, {"menuBoard10x10", 10}, {"menuBoard16x16", 16}, {"menuBoard20x20", 20}};

TEST(BoardView, StartUpShowsTheFourOpeningDiscsAtTheirSquareCentres) {
  WindowHarness h;
  h.Show();
  const QImage board = h.RenderBoard();
  EXPECT_EQ(DiscAt(board, h.SquareCentre(4, 4)), engine::BlackMark);
  EXPECT_EQ(DiscAt(board, h.SquareCentre(5, 5)), engine::BlackMark);
  EXPECT_EQ(DiscAt(board, h.SquareCentre(4, 5)), engine::WhiteMark);
  EXPECT_EQ(DiscAt(board, h.SquareCentre(5, 4)), engine::WhiteMark);
  EXPECT_EQ(CompareDiscs(h, board), "");
  // And the same is on the screen.
  EXPECT_EQ(CompareDiscs(h, h.BoardOnScreen()), "");
}

TEST(BoardView, DrawsOneLineBetweenEverySquarePairOnEverySize) {
  for (const SizeCase& c : BoardSizes) {
    SCOPED_TRACE(c.item);
    WindowHarness h;
    h.Show();
    h.Trigger(c.item);
    ASSERT_EQ(h.Match().BoardSize(), c.size);
    const QImage board = h.RenderBoard();
    const QRect inside = h.Board()->contentsRect();
    const double unitsPerSquare = SquareUnits(c.size);
    std::vector<int> columns;
    std::vector<int> rows;
    for (int i = 1; i < c.size; ++i) {
      columns.push_back(inside.left() +
                        static_cast<int>(std::floor(i * unitsPerSquare * inside.width() / 3660.0)));
      rows.push_back(inside.top() +
                     static_cast<int>(std::floor(i * unitsPerSquare * inside.height() / 3600.0)));
    }
    // The first row and the first column hold no disc at the start, so every black pixel
    // crossing them is a grid line.
    const QPoint corner = h.SquareCentre(1, 1);
    EXPECT_EQ(BlackRuns(board, inside, corner.y(), true), columns);
    EXPECT_EQ(BlackRuns(board, inside, corner.x(), false), rows);
    // The lines run the full height and width of the inside, to the frame beyond the grid.
    EXPECT_TRUE(IsBlack(board, columns.front(), inside.bottom()));
    EXPECT_TRUE(IsBlack(board, inside.right(), rows.front()));
    EXPECT_EQ(CompareDiscs(h, board), "");
  }
}

TEST(BoardView, OpeningDiscsSitOnTheCentreBlockOfEverySize) {
  for (const SizeCase& c : BoardSizes) {
    SCOPED_TRACE(c.item);
    WindowHarness h;
    h.Show();
    h.Trigger(c.item);
    const int m = c.size / 2;
    const QImage board = h.BoardOnScreen();
    EXPECT_EQ(DiscAt(board, h.SquareCentre(m, m)), engine::BlackMark);
    EXPECT_EQ(DiscAt(board, h.SquareCentre(m + 1, m + 1)), engine::BlackMark);
    EXPECT_EQ(DiscAt(board, h.SquareCentre(m, m + 1)), engine::WhiteMark);
    EXPECT_EQ(DiscAt(board, h.SquareCentre(m + 1, m)), engine::WhiteMark);
    EXPECT_EQ(CompareDiscs(h, board), "");
  }
}

TEST(BoardView, DiscsAreRoundAndFillNinetyPercentOfTheirSquare) {
  WindowHarness h;
  h.Show();
  const QImage board = h.RenderBoard();
  const QRect inside = h.Board()->contentsRect();
  // Square (4, 4) is black; walk right from its centre to the disc's edge.
  const double centreX = inside.left() + 3.5 * 450 * inside.width() / 3660.0;
  const double centreY = inside.top() + 3.5 * 450 * inside.height() / 3600.0;
  const double radius = 0.45 * 450 * inside.width() / 3660.0;
  const int y = static_cast<int>(centreY);
  int x = static_cast<int>(centreX);
  while (IsBlack(board, x + 1, y)) ++x;
  EXPECT_NEAR(x + 1 - centreX, radius, 1.0);
  int up = y;
  while (IsBlack(board, static_cast<int>(centreX), up - 1)) --up;
  EXPECT_NEAR(centreY - up, radius, 1.0);
}

TEST(BoardView, TextureIsDrawnFromTheTopLeftCornerOfTheInside) {
  WindowHarness h;
  h.Show();
  const QImage board = h.RenderBoard();
  const QRect inside = h.Board()->contentsRect();
  const QImage& texture = ui::BoardTexture();
  // Points inside squares of the first two rows, away from lines and discs.
  for (QPoint offset : {QPoint(5, 5), QPoint(40, 12), QPoint(100, 6), QPoint(200, 40)}) {
    SCOPED_TRACE(offset.x());
    EXPECT_EQ(board.pixel(inside.topLeft() + offset), texture.pixel(offset));
  }
  // The sunken border is not part of the picture.
  EXPECT_NE(board.pixel(0, 0), texture.pixel(0, 0));
}

TEST(BoardView, ClicksAnywhereInsideASquarePlayThatSquare) {
  // Square (3, 4) is a legal first move for White. The pixels nearest its four sides still
  // belong to it; the grid line pixels do not count as inside.
  const QRect inside(2, 2, 240, 236);  // the board's inside, checked by the layout tests
  const auto pixelX = [&](double units) {
    return inside.left() + static_cast<int>(std::floor(units * inside.width() / 3660.0));
  };
  const auto pixelY = [&](double units) {
    return inside.top() + static_cast<int>(std::floor(units * inside.height() / 3600.0));
  };
  const int left = pixelX(3 * 450) + 1;
  const int right = pixelX(4 * 450) - 1;
  const int top = pixelY(2 * 450) + 1;
  const int bottom = pixelY(3 * 450) - 1;
  const int midX = (left + right) / 2;
  const int midY = (top + bottom) / 2;
  struct Case {
    const char* where;
    QPoint pixel;
    Qt::MouseButton button;
  };
  const std::vector<Case> cases{
      {"centre", {midX, midY}, Qt::LeftButton},
      {"left edge", {left, midY}, Qt::LeftButton},
      {"right edge", {right, midY}, Qt::LeftButton},
      {"top edge", {midX, top}, Qt::LeftButton},
      {"bottom edge", {midX, bottom}, Qt::LeftButton},
      {"right button", {midX, midY}, Qt::RightButton},
      {"middle button", {midX, midY}, Qt::MiddleButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    WindowHarness h;
    h.Show();
    ASSERT_EQ(h.Board()->contentsRect(), inside);
    h.ClickBoard(c.pixel, c.button);
    EXPECT_EQ(h.Match().Cells()(3, 4), engine::WhiteMark);
    EXPECT_EQ(h.Match().TurnNumber(), 2);
    EXPECT_EQ(CompareDiscs(h, h.BoardOnScreen()), "");
  }
}

TEST(BoardView, ReleasesOffTheGridAreRefused) {
  struct Case {
    const char* where;
    QPoint press;
    QPoint release;
  };
  const QPoint centre(120, 120);
  const std::vector<Case> cases{
      // Beyond the last column: the strip of frame on the right of the grid.
      {"frame strip", {240, 120}, {240, 120}},
      {"dragged far left and up", centre, {-400, -300}},
      {"dragged far right and down", centre, {5000, 4000}},
      {"dragged below the board", centre, {120, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    WindowHarness h;
    h.Show();
    QTest::mousePress(h.Board(), Qt::LeftButton, Qt::NoModifier, c.press);
    QTest::mouseRelease(h.Board(), Qt::LeftButton, Qt::NoModifier, c.release);
    EXPECT_EQ(h.Match().TurnNumber(), 1);
    EXPECT_EQ(h.Match().ToMove(), engine::Player1);
    EXPECT_EQ(h.Label("feedbackStrip")->text(),
              QStringLiteral("Invalid move!\nTry another square"));
    ASSERT_FALSE(h.Cues().empty());
    EXPECT_EQ(h.Cues().back(), "nomove");
    EXPECT_EQ(CompareDiscs(h, h.BoardOnScreen()), "");
  }
}

}  // namespace
