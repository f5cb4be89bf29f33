// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that the board's edge has no seam at any desktop scale: every device pixel under the
// board is painted, and stone runs up to its sunken frame.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "WindowTestSupport.h"

namespace {

using window_tests::WindowHarness;

// A colour the board never paints: whatever still has it was left bare.
constexpr QRgb Bare = 0xFFFF00FF;

bool LightGrey(QRgb c) {
  return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 190;
}

bool Stone(QRgb c) {
  return qRed(c) - qBlue(c) >= 30 && qRed(c) - qGreen(c) >= 20;
}

// The board painted at `ratio` device pixels to the pixel, `offset` pixels from the corner of
// a picture first filled with Bare: a fractional ratio puts its edges between device pixels,
// and an odd offset moves them by half a pixel more, as a board's place in the window does.
QImage PaintedAt(QWidget& board, double ratio, int offset) {
  const QSize logical = board.size() + QSize(2 * offset, 2 * offset);
  QImage image(QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                     static_cast<int>(std::ceil(logical.height() * ratio))),
               QImage::Format_RGB32);
  image.fill(Bare);
  image.setDevicePixelRatio(ratio);
  board.render(&image, QPoint(offset, offset), QRegion(), QWidget::RenderFlags());
  image.setDevicePixelRatio(1.0);
  return image;
}

TEST(BoardEdge, EveryDevicePixelIsPaintedAndStoneMeetsTheFrameAtEveryScale) {
  struct Window {
    const char* name;
    ui::WindowSize size;
    QSize fitted;  // empty: the fixed size
  };
  const std::vector<Window> windows{{"Normal", ui::WindowSize::Normal, {}},
                                    {"Large", ui::WindowSize::Large, {}},
                                    {"fitted 333 x 511", ui::WindowSize::Normal, {333, 511}},
                                    {"fitted 700 x 301", ui::WindowSize::Normal, {700, 301}}};
  for (const Window& window : windows) {
    WindowHarness h;
    h.Show();
    h.Window().Sizing().SetWindowSize(window.size);
    if (!window.fitted.isEmpty()) {
      h.Window().Sizing().SetFitToWindow(true);
      h.Window().resize(window.fitted);
    }
    WindowHarness::Settle();
    QWidget& board = *h.Board();
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
      for (int offset : {0, 1}) {
        SCOPED_TRACE(std::string(window.name) + " at " + std::to_string(ratio) + ", offset " +
                     std::to_string(offset));
        const QImage image = PaintedAt(board, ratio, offset);
        // The device pixels wholly inside the board.
        const int first = static_cast<int>(std::ceil(offset * ratio));
        const int right = static_cast<int>(std::floor((offset + board.width()) * ratio)) - 1;
        const int bottom = static_cast<int>(std::floor((offset + board.height()) * ratio)) - 1;
        int bare = 0;
        for (int y = first; y <= bottom; ++y) {
          for (int x = first; x <= right; ++x) bare += image.pixel(x, y) == Bare;
        }
        EXPECT_EQ(bare, 0);
        // Across the right edge along a row, and down the bottom edge along a column, through
        // a square's middle: stone, then only the frame's light lines, never a seam.
        const int across = static_cast<int>((offset + h.SquareCentre(3, 8).y()) * ratio);
        const int down = static_cast<int>((offset + h.SquareCentre(8, 3).x()) * ratio);
        const int insideRight =
            static_cast<int>(std::floor((offset + board.contentsRect().right()) * ratio));
        const int insideBottom =
            static_cast<int>(std::floor((offset + board.contentsRect().bottom()) * ratio));
        for (int x = insideRight; x <= right; ++x) {
          const QRgb c = image.pixel(x, across);
          EXPECT_TRUE(Stone(c) || LightGrey(c)) << "x " << x << ": " << std::hex << c;
        }
        for (int y = insideBottom; y <= bottom; ++y) {
          const QRgb c = image.pixel(down, y);
          EXPECT_TRUE(Stone(c) || LightGrey(c)) << "y " << y << ": " << std::hex << c;
        }
        EXPECT_TRUE(Stone(image.pixel(insideRight, across)));
        EXPECT_TRUE(Stone(image.pixel(down, insideBottom)));
      }
    }
  }
}

}  // namespace
