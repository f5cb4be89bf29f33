// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the board's looks: each one read back from its pixels at two window sizes and at
// two device pixels to the pixel, its grid crisp, the high-contrast look's ratios measured.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "ui/BoardStyle.h"

namespace {

using ui::BoardLook;
using window_tests::WindowHarness;
using Rows = std::vector<std::string>;

const Rows StartRows{"........", "........", "........", "...BW...",
                     "...WB...", "........", "........", "........"};
// Some moves into a game: discs on the edge and in a corner, next to each other.
const Rows PlayedRows{"B.......", "BW......", "..WWB...", "..BWW...",
                      "..WBBB..", "....W...", "........", ".......W"};

struct Look {
  const char* name;
  BoardLook look;
};
const std::vector<Look> Looks{{"Stone", BoardLook::Stone},
                              {"Classic Green", BoardLook::ClassicGreen},
                              {"High Contrast", BoardLook::HighContrast}};

// What the 3 x 3 device pixels round `pixel` show, judged by eye: a black disc is dark all
// over, a white one light all over; anything else is no disc.
char DiscSeen(const QImage& image, QPoint pixel) {
  bool dark = true;
  bool light = true;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QColor c = image.pixelColor(pixel + QPoint(dx, dy));
      dark = dark && std::max({c.red(), c.green(), c.blue()}) < 60;
      light = light && std::min({c.red(), c.green(), c.blue()}) > 200;
    }
  }
  return dark ? engine::BlackMark : light ? engine::WhiteMark : engine::EmptyMark;
}

// The board painted at `ratio` device pixels to the pixel.
QImage PaintedAt(QWidget& board, double ratio) {
  QImage image(board.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  board.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  image.setDevicePixelRatio(1.0);
  return image;
}

// The rows as read from `image`, a picture at `ratio` of the board in `h`.
Rows ReadBoard(const WindowHarness& h, const QImage& image, double ratio) {
  Rows rows;
  const int size = h.Match().BoardSize();
  for (int row = 1; row <= size; ++row) {
    std::string line;
    for (int col = 1; col <= size; ++col) {
      const QPointF centre = h.Board()->ToPixels(engine::SquareCentre(row, col, size)) * ratio;
      line += DiscSeen(image, QPoint(static_cast<int>(centre.x()), static_cast<int>(centre.y())));
    }
    rows.push_back(line);
  }
  return rows;
}

// The relative luminance of a colour on the screen, and the contrast of two, as the web's
// accessibility guidelines measure them.
double Luminance(QColor c) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(BoardLook, EachLookShowsTheDiscsWhereTheGameHasThemAtTwoSizesAndTwoRatios) {
  for (const ui::WindowSize size : {ui::WindowSize::Normal, ui::WindowSize::Large}) {
    WindowHarness h;
    h.Show();
    h.Window().Sizing().SetWindowSize(size);
    for (const Look& look : Looks) {
      h.Window().SetBoardLook(look.look);
      for (const Rows& rows : {StartRows, PlayedRows}) {
        h.Window().LoadPosition(rows);
        WindowHarness::Settle();
        for (const double ratio : {1.0, 2.0}) {
          SCOPED_TRACE(std::string(look.name) +
                       (size == ui::WindowSize::Normal ? ", Normal" : ", Large") + " at " +
                       std::to_string(ratio) + ", " + rows[0]);
          EXPECT_EQ(ReadBoard(h, PaintedAt(*h.Board(), ratio), ratio), rows);
        }
      }
    }
  }
}

// Between the centres of two empty squares of a flat look, every device pixel is either the
// board or the grid line, never a blend of the two; and the line is as wide as the look says.
TEST(BoardLook, TheGridIsCrispAtEveryScale) {
  for (const Look& look : {Looks[1], Looks[2]}) {
    WindowHarness h;
    h.Show();
    h.Window().SetBoardLook(look.look);
    h.Window().LoadPosition(StartRows);
    const ui::BoardStyle& style = ui::BoardStyleOf(look.look);
    struct Window {
      const char* name;
      ui::WindowSize size;
      QSize fitted;
    };
    for (const Window& window :
         std::vector<Window>{{"Normal", ui::WindowSize::Normal, {}},
                             {"Largest", ui::WindowSize::Largest, {}},
                             {"fitted 333 x 511", ui::WindowSize::Normal, {333, 511}}}) {
      h.Window().Sizing().SetWindowSize(window.size);
      if (!window.fitted.isEmpty()) {
        h.Window().Sizing().SetFitToWindow(true);
        h.Window().resize(window.fitted);
      }
      WindowHarness::Settle();
      for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(std::string(look.name) + ", " + window.name + " at " + std::to_string(ratio));
        const QImage image = PaintedAt(*h.Board(), ratio);
        const QPoint from = h.SquareCentre(2, 2) * ratio;
        const QPoint to = h.SquareCentre(2, 3) * ratio;
        int line = 0;
        for (int x = from.x(); x <= to.x(); ++x) {
          const QColor c = image.pixelColor(x, from.y());
          ASSERT_TRUE(c == style.surface || c == style.gridLine)
              << "x " << x << ": " << c.name().toStdString();
          line += c == style.gridLine;
        }
        const QRect square = h.Board()->SquarePixels(2, 2);
        const int expected = h.Board()->SquarePixels(2, 3).left() - square.right() - 1;
        EXPECT_EQ(line, static_cast<int>(std::lround(expected * ratio)));
      }
      if (!window.fitted.isEmpty()) h.Window().Sizing().SetFitToWindow(false);
    }
  }
}

// The pixel at distance `along` to the right of a square's centre.
QColor RightOfCentre(const WindowHarness& h, const QImage& image, int row, int col, double along) {
  const QPointF centre = h.Board()->ToPixels(engine::SquareCentre(row, col, h.Match().BoardSize()));
  return image.pixelColor(static_cast<int>(centre.x() + along), static_cast<int>(centre.y()));
}

TEST(BoardLook, HighContrastKeepsSevenToOneAgainstTheBoard) {
  for (const ui::WindowSize size : {ui::WindowSize::Normal, ui::WindowSize::Large}) {
    WindowHarness h;
    h.Show();
    h.Window().Sizing().SetWindowSize(size);
    h.Window().SetBoardLook(BoardLook::HighContrast);
    h.Window().LoadPosition(StartRows);
    WindowHarness::Settle();
    const QImage image = h.RenderBoard();
    // The disc's radius, 0.45 of a square's width.
    const float units = engine::CellSize(h.Match().BoardSize());
    const double radius = 0.45 * h.Board()->ToPixels(QRectF(0, 0, units, units)).width();
    const QColor board = image.pixelColor(h.SquareCentre(1, 1));
    const QColor white = image.pixelColor(h.SquareCentre(4, 5));
    const QColor black = image.pixelColor(h.SquareCentre(4, 4));
    // Halfway through the ring round the black disc.
    const QColor blackRing =
        RightOfCentre(h, image, 4, 4, radius - ui::DiscOutlineWidth(radius) / 2);
    const QRect square = h.Board()->SquarePixels(1, 1);
    const QColor grid = image.pixelColor(square.right() + 2, square.center().y());
    SCOPED_TRACE(size == ui::WindowSize::Normal ? "Normal" : "Large");
    EXPECT_GE(Contrast(white, board), 7.0) << white.name().toStdString();
    EXPECT_GE(Contrast(blackRing, board), 7.0) << blackRing.name().toStdString();
    EXPECT_GE(Contrast(grid, board), 7.0) << grid.name().toStdString();
    // The black disc is a black disc: dark inside its light ring.
    EXPECT_GE(Contrast(black, blackRing), 7.0) << black.name().toStdString();
    EXPECT_LT(Luminance(black), 0.01);
    EXPECT_GT(Luminance(white), 0.9);
  }
}

// In each look the marks and the cursor take the look's colours; in High Contrast those are
// four Okabe–Ito colours, each one distinct from the others and from the board.
TEST(BoardLook, TheMarksAndTheCursorTakeTheLooksColours) {
  for (const Look& look : Looks) {
    SCOPED_TRACE(look.name);
    WindowHarness h;
    h.Show();
    h.Window().SetBoardLook(look.look);
    h.Trigger("menuShowLegalMoves");
    h.Trigger("menuMarkLastMove");
    h.Trigger("menuTwoPerson");
    h.ClickSquare(3, 4);  // White's opening move, turning (4, 4)
    WindowHarness::Settle();
    const ui::BoardStyle& style = ui::BoardStyleOf(look.look);
    const QImage marks = h.RenderBoard();
    EXPECT_EQ(marks.pixelColor(h.SquareCentre(3, 4)), style.lastMove);
    const engine::Square legal = h.Presenter().LegalMoveMarks().at(0);
    const QColor dot = marks.pixelColor(h.SquareCentre(legal.row, legal.col));
    if (style.legalDotsInMoversColour) {
      EXPECT_EQ(dot, QColor(Qt::black));  // Black moves next
    } else {
      EXPECT_EQ(dot, style.legalDot);
    }
    QTest::keyClick(h.Board(), Qt::Key_Return);  // shows the cursor on its first square
    WindowHarness::Settle();
    const QImage cursor = h.RenderBoard();
    const QRect square = h.Board()->CursorSquarePixels();
    int ringPixels = 0;
    for (int x = square.left(); x <= square.right(); ++x) {
      for (int y = square.top(); y <= square.bottom(); ++y)
        ringPixels += cursor.pixelColor(x, y) == style.cursor;
    }
    EXPECT_GT(ringPixels, square.width());
  }
  const ui::BoardStyle& contrast = ui::BoardStyleOf(BoardLook::HighContrast);
  const std::vector<QColor> marks{contrast.legalDot, contrast.lastMove, contrast.hint,
                                  contrast.cursor};
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_GE(Contrast(marks[i], contrast.surface), 4.5) << marks[i].name().toStdString();
    for (size_t j = i + 1; j < marks.size(); ++j) EXPECT_NE(marks[i], marks[j]);
  }
}

TEST(BoardLook, TheMenuChoosesOneLookAndMarksIt) {
  WindowHarness h;
  h.Show();
  const std::vector<std::pair<const char*, BoardLook>> items{
      {"menuLookClassicGreen", BoardLook::ClassicGreen},
      {"menuLookHighContrast", BoardLook::HighContrast},
      {"menuLookStandard", BoardLook::Stone}};
  EXPECT_EQ(h.Window().Look(), BoardLook::Stone);
  EXPECT_TRUE(h.Action("menuLookStandard")->isChecked());
  for (const auto& [name, look] : items) {
    SCOPED_TRACE(name);
    h.Trigger(name);
    EXPECT_EQ(h.Window().Look(), look);
    EXPECT_EQ(h.Board()->Look(), look);
    for (const auto& [other, _] : items) {
      EXPECT_EQ(h.Action(other)->isChecked(), std::string(other) == name) << other;
    }
    // Choosing the look that is on keeps it on, as a radio item does.
    h.Trigger(name);
    EXPECT_TRUE(h.Action(name)->isChecked());
    EXPECT_EQ(h.Window().Look(), look);
  }
}

}  // namespace
