// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that the keyboard cursor rings the disc under it and leaves every pixel of it alone.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "WindowTestSupport.h"
#include "rules/BoardUnits.h"

namespace {

using window_tests::WindowHarness;

struct Case {
  const char* what;
  const char* boardItem;  // the Game menu's board size item, or nullptr for 8x8
  ui::WindowSize size;
  std::vector<Qt::Key> walk;  // after the first arrow, which shows the cursor
  QRgb disc;
};

TEST(CursorRing, TheDiscUnderTheCursorKeepsItsColourAcrossItsWholeFace) {
  const std::vector<Case> cases{
      {"black disc, 8x8, Normal", nullptr, ui::WindowSize::Normal, {}, 0x000000},
      {"white disc, 8x8, Normal", nullptr, ui::WindowSize::Normal, {Qt::Key_Right}, 0xFFFFFF},
      {"black disc, 8x8, Large", nullptr, ui::WindowSize::Large, {}, 0x000000},
      {"white disc, 8x8, Large", nullptr, ui::WindowSize::Large, {Qt::Key_Right}, 0xFFFFFF},
      {"black disc, 8x8, Largest", nullptr, ui::WindowSize::Largest, {}, 0x000000},
      {"white disc, 8x8, Largest", nullptr, ui::WindowSize::Largest, {Qt::Key_Right}, 0xFFFFFF},
      {"black disc, 20x20, Normal", "menuBoard20x20", ui::WindowSize::Normal, {}, 0x000000},
      {"white disc, 20x20, Largest",
       "menuBoard20x20",
       ui::WindowSize::Largest,
       {Qt::Key_Right},
       0xFFFFFF},
      {"white disc, 10x10, Large",
       "menuBoard10x10",
       ui::WindowSize::Large,
       {Qt::Key_Down},
       0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowHarness h;
    h.Show();
    if (c.boardItem != nullptr) h.Trigger(c.boardItem);
    h.Window().Sizing().SetWindowSize(c.size);
    const QImage hidden = h.BoardOnScreen();
    QTest::keyClick(h.Board(), Qt::Key_Down);
    for (Qt::Key key : c.walk) QTest::keyClick(h.Board(), key);
    const QImage shown = h.BoardOnScreen();
    const int row = h.Board()->Cursor().Row();
    const int col = h.Board()->Cursor().Col();
    ASSERT_NE(h.Match().Cells()(row, col), engine::EmptyMark);

    // The disc's centre and radius, from the board's unit system: nine tenths of the square.
    const int boardSize = h.Match().BoardSize();
    const QPointF centre = h.Board()->ToPixels(engine::SquareCentre(row, col, boardSize));
    const double radius = 0.45 * engine::CellSize(static_cast<int16_t>(boardSize)) *
                          h.Board()->contentsRect().width() / engine::BoardUnitsWide;

    // The cursor shows: its yellow is in the square, or on the grid lines around it.
    const QRect square = h.Board()->CursorSquarePixels();
    const int line = c.size == ui::WindowSize::Largest ? 2 : 1;
    const QRect around = square.adjusted(-line, -line, line, line);
    int yellow = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
      for (int x = around.left(); x <= around.right(); ++x) {
        if ((shown.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) ++yellow;
      }
    }
    EXPECT_GE(yellow, 8);

    // Across the face, along both diameters to a pixel short of the rim, the disc's colour.
    const int reach = static_cast<int>(std::floor(radius - 1.0));
    const QPoint middle(static_cast<int>(std::floor(centre.x())),
                        static_cast<int>(std::floor(centre.y())));
    for (int d = -reach; d <= reach; ++d) {
      for (const QPoint p : {middle + QPoint(d, 0), middle + QPoint(0, d)}) {
        ASSERT_EQ(shown.pixel(p) & 0xFFFFFF, c.disc) << "at " << p.x() << "," << p.y();
      }
    }
    // Every pixel of this disc and of the discs around it, rims included, is as it was
    // without the cursor.
    for (int r = std::max(1, row - 1); r <= std::min(boardSize, row + 1); ++r) {
      for (int k = std::max(1, col - 1); k <= std::min(boardSize, col + 1); ++k) {
        if (h.Match().Cells()(r, k) == engine::EmptyMark) continue;
        const QPointF at = h.Board()->ToPixels(engine::SquareCentre(r, k, boardSize));
        for (int y = static_cast<int>(at.y() - radius) - 2; y <= at.y() + radius + 2; ++y) {
          for (int x = static_cast<int>(at.x() - radius) - 2; x <= at.x() + radius + 2; ++x) {
            if (std::hypot(x + 0.5 - at.x(), y + 0.5 - at.y()) > radius + 1.0) continue;
            ASSERT_EQ(shown.pixel(x, y), hidden.pixel(x, y))
                << "disc (" << r << ", " << k << ") at " << x << "," << y;
          }
        }
      }
    }
  }
}

}  // namespace
