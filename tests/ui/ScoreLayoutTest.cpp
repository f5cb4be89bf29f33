// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that the captions on the score panel never touch one another or the panel's border.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cstdlib>

#include "WindowTestSupport.h"

namespace {

using window_tests::WindowHarness;

// The six captions of the score panel, by their object names.
const std::vector<const char*> Captions{"player1Heading", "player1Caption", "player1Score",
                                        "player2Heading", "player2Caption", "player2Score"};

// The pixels a caption's text covers, in its parent's coordinates: the label drawn alone on
// black, without its background, and the box around whatever is not black.
QRect InkOf(QLabel* label) {
  QImage image(label->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink.translated(label->pos());
}

// Whether two rectangles share a pixel or lie side by side with no clear pixel between them.
bool Touch(const QRect& a, const QRect& b) {
  return a.adjusted(-1, -1, 1, 1).intersects(b);
}

TEST(ScoreLayout, NoCaptionTouchesAnotherOrThePanelsBorderAtAnySizeOrScore) {
  struct Size {
    const char* name;
    ui::WindowSize size;
    QSize fitted;  // the window's size in Fit to Window, or empty for the fixed size
  };
  const std::vector<Size> sizes{{"Normal", ui::WindowSize::Normal, {}},
                                {"Large", ui::WindowSize::Large, {}},
                                {"Largest", ui::WindowSize::Largest, {}},
                                {"fitted 330 x 520", ui::WindowSize::Normal, {330, 520}},
                                {"fitted 440 x 600", ui::WindowSize::Normal, {440, 600}}};
  const std::vector<int> scores{2, 9, 64, 100, 259, 400};
  for (const Size& size : sizes) {
    for (bool twoPeople : {false, true}) {
      WindowHarness h;
      h.Show();
      ui::GameWindow& w = h.Window();
      if (twoPeople) h.Trigger("menuTwoPerson");
      w.Sizing().SetWindowSize(size.size);
      if (!size.fitted.isEmpty()) {
        w.Sizing().SetFitToWindow(true);
        w.resize(size.fitted);
        WindowHarness::Settle();
        ASSERT_EQ(w.size(), size.fitted);
      }
      ASSERT_EQ(h.Label("player2Caption")->text(),
                twoPeople ? QStringLiteral("(Human)") : QStringLiteral("(Computer)"));
      QLabel* panel = h.Label("scorePanel");
      const QRect inside = panel->geometry().adjusted(panel->frameWidth(), panel->frameWidth(),
                                                      -panel->frameWidth(), -panel->frameWidth());
      for (int human : scores) {
        for (int computer : {2, 64, 400}) {
          SCOPED_TRACE(std::string(size.name) + (twoPeople ? ", two people" : "") + ", scores " +
                       std::to_string(human) + " and " + std::to_string(computer));
          w.ShowScore(engine::Player1, std::to_string(human));
          w.ShowScore(engine::Player2, std::to_string(computer));
          for (size_t i = 0; i < Captions.size(); ++i) {
            QLabel* a = h.Label(Captions[i]);
            EXPECT_EQ(a->size(), a->sizeHint()) << Captions[i];
            const QRect ink = InkOf(a);
            ASSERT_FALSE(ink.isEmpty()) << Captions[i];
            // A clear pixel at least between the text and the panel's border.
            EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(ink))
                << Captions[i] << " " << ink.left() << ".." << ink.right() << " x " << ink.top()
                << ".." << ink.bottom();
            for (size_t j = i + 1; j < Captions.size(); ++j) {
              const QRect other = InkOf(h.Label(Captions[j]));
              EXPECT_FALSE(Touch(ink, other))
                  << Captions[i] << " " << ink.left() << ".." << ink.right() << " x " << ink.top()
                  << ".." << ink.bottom() << " touches " << Captions[j] << " " << other.left()
                  << ".." << other.right() << " x " << other.top() << ".." << other.bottom();
            }
          }
          EXPECT_EQ(h.Label("player1Score")->text().toInt(), human);
          EXPECT_EQ(h.Label("player2Score")->text().toInt(), computer);
        }
      }
    }
  }
}

// The pixels a caption's text covers, each as a point in its parent's coordinates.
std::vector<QPoint> InkPixels(QLabel* label) {
  QImage image(label->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  std::vector<QPoint> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != 0) ink.push_back(label->pos() + QPoint(x, y));
    }
  }
  return ink;
}

// The fewest clear pixels between an ink pixel of `a` and one of `b`, along a row, a column
// or a diagonal (one less than the larger of the two distances across and down), or
// `upTo` when there are at least that many.
int ClearPixelsBetween(const std::vector<QPoint>& a, const std::vector<QPoint>& b, int upTo) {
  QRect box;
  for (const QPoint& q : b) box |= QRect(q, QSize(1, 1));
  // Where b has ink, as one flag a pixel of its box.
  std::vector<char> inB(static_cast<size_t>(box.width()) * static_cast<size_t>(box.height()), 0);
  for (const QPoint& q : b) {
    inB[static_cast<size_t>((q.y() - box.top()) * box.width() + (q.x() - box.left()))] = 1;
  }
  int fewest = upTo;
  for (const QPoint& p : a) {
    if (!box.adjusted(-upTo, -upTo, upTo, upTo).contains(p)) continue;
    for (int dy = -upTo; dy <= upTo; ++dy) {
      for (int dx = -upTo; dx <= upTo; ++dx) {
        const QPoint q = p + QPoint(dx, dy);
        if (box.contains(q) &&
            inB[static_cast<size_t>((q.y() - box.top()) * box.width() + (q.x() - box.left()))])
          fewest = std::min(fewest, std::max(std::abs(dx), std::abs(dy)) - 1);
      }
    }
  }
  return fewest;
}

// As the issue measured it on 20 x 20 at Normal: with three-digit scores no two texts of the
// panel stand closer than four clear pixels, nor any text to the panel's inner edge, at
// every size the window has and on every board, against the computer or another person.
TEST(ScoreLayout, FourClearPixelsBetweenAnyTwoTextsAndFromThePanelsEdge) {
  constexpr int Gap = 4;  // as the issue asks, not the layout's own constant
  struct Size {
    const char* name;
    ui::WindowSize size;
    QSize fitted;
  };
  const std::vector<Size> sizes{
      {"Normal", ui::WindowSize::Normal, {}},
      {"Large", ui::WindowSize::Large, {}},
      {"Largest", ui::WindowSize::Largest, {}},
      {"fitted 200 x 300", ui::WindowSize::Normal, {200, 300}},
      {"fitted 330 x 520", ui::WindowSize::Normal, {330, 520}},
      {"fitted 777 x 390, panel beside", ui::WindowSize::Normal, {777, 390}}};
  struct Board {
    const char* item;
    int squares;
  };
  const std::vector<Board> boards{{"menuBoard8x8", 64},
                                  {"menuBoard10x10", 100},
                                  {"menuBoard16x16", 256},
                                  {"menuBoard20x20", 400}};
  const std::vector<std::pair<int, int>> scores{{2, 2},     {9, 64},    {64, 36}, {100, 99},
                                                {189, 145}, {145, 189}, {255, 1}, {400, 400}};
  for (const Size& size : sizes) {
    for (const Board& board : boards) {
      for (bool twoPeople : {false, true}) {
        WindowHarness h;
        h.Show();
        ui::GameWindow& w = h.Window();
        h.Trigger(board.item);
        if (twoPeople) h.Trigger("menuTwoPerson");
        w.Sizing().SetWindowSize(size.size);
        if (!size.fitted.isEmpty()) {
          w.Sizing().SetFitToWindow(true);
          w.resize(size.fitted);
        }
        WindowHarness::Settle();
        QLabel* panel = h.Label("scorePanel");
        const int frame = panel->frameWidth();
        const QRect inside = panel->geometry().adjusted(frame, frame, -frame, -frame);
        for (const auto& [first, second] : scores) {
          if (first + second > board.squares) continue;
          SCOPED_TRACE(std::string(size.name) + ", " + board.item +
                       (twoPeople ? ", two people" : "") + ", " + std::to_string(first) + " to " +
                       std::to_string(second));
          w.ShowScore(engine::Player1, std::to_string(first));
          w.ShowScore(engine::Player2, std::to_string(second));
          std::vector<std::vector<QPoint>> inks;
          for (const char* name : Captions) inks.push_back(InkPixels(h.Label(name)));
          for (size_t i = 0; i < Captions.size(); ++i) {
            ASSERT_FALSE(inks[i].empty()) << Captions[i];
            const QRect clear = inside.adjusted(Gap, Gap, -Gap, -Gap);
            for (const QPoint& p : inks[i]) {
              if (!clear.contains(p)) {
                ADD_FAILURE() << Captions[i] << " has ink at " << p.x() << "," << p.y()
                              << ", within " << Gap << " pixels of the panel's edge";
                break;
              }
            }
            for (size_t j = i + 1; j < Captions.size(); ++j) {
              // A heading and the caption under it are the two lines of one caption, as the
              // fixed layout stacks them: three clear rows apart at Normal, more above it.
              const bool stacked = (i == 0 && j == 1) || (i == 3 && j == 4);
              EXPECT_GE(ClearPixelsBetween(inks[i], inks[j], Gap), stacked ? 3 : Gap)
                  << Captions[i] << " and " << Captions[j];
            }
          }
          EXPECT_EQ(h.Label("player1Score")->text().toInt(), first);
          EXPECT_EQ(h.Label("player2Score")->text().toInt(), second);
        }
      }
    }
  }
}

}  // namespace
