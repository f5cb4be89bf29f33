// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of "Animate Moves": the order and looks of a move's flips, and the frames on screen.
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "WindowTestSupport.h"
#include "ui/DiscFlipAnimation.h"

namespace {

using engine::Board;
using engine::Square;
using ui::DiscFlipAnimation;
using window_tests::WindowHarness;

// Qt's animation clock, stopped: it moves only when the test says, so every frame is taken
// at a known time whatever the machine's load.
class ManualAnimationClock final : public QAnimationDriver {
 public:
  ManualAnimationClock() { install(); }
  ~ManualAnimationClock() override { uninstall(); }
  ManualAnimationClock(const ManualAnimationClock&) = delete;
  ManualAnimationClock& operator=(const ManualAnimationClock&) = delete;

  qint64 elapsed() const override { return now_; }
  // Qt starts an animation's ticks from the event loop: those pending run first.
  void Advance(int ms) {
    QCoreApplication::processEvents();
    now_ += ms;
    advance();
  }

 private:
  qint64 now_ = 0;
};

std::string SquaresOf(const DiscFlipAnimation& animation) {
  std::string text;
  for (const ui::DiscFlip& flip : animation.Flips()) {
    if (!text.empty()) text += " ";
    text += std::to_string(flip.square.row) + "," + std::to_string(flip.square.col);
  }
  return text;
}

TEST(DiscFlipAnimation, AMoveFlipsThePlacedDiscThenTheTurnedOnesNearestFirst) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::string order;  // "" where the change is not one move
  };
  const std::vector<Case> cases{
      {"one disc turned",
       {"....", ".BW.", ".WB.", "...."},
       {"....", ".BW.", "BBB.", "...."},
       "3,1 3,2"},
      {"nothing changed", {"....", ".BW.", ".WB.", "...."}, {"....", ".BW.", ".WB.", "...."}, ""},
      {"a disc taken away (an undo)",
       {"....", ".BW.", "BBB.", "...."},
       {"....", ".BW.", ".WB.", "...."},
       ""},
      {"a new game from a full corner",
       {"BBBB", "BBBB", "BBWW", "WWWW"},
       {"....", ".WB.", ".BW.", "...."},
       ""},
      {"two discs placed", {"....", ".BW.", ".WB.", "...."}, {"B...", ".BW.", "BBB.", "...."}, ""},
      {"a disc placed, none turned",
       {"....", ".BW.", ".WB.", "...."},
       {"B...", ".BW.", ".WB.", "...."},
       ""},
      {"a disc turned to the other colour than the one placed",
       {"....", ".BW.", ".WB.", "...."},
       {"....", ".WW.", "BWB.", "...."},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DiscFlipAnimation animation =
        DiscFlipAnimation::FromBoards(Board::FromRows(c.before), Board::FromRows(c.after));
    EXPECT_EQ(SquaresOf(animation), c.order);
    EXPECT_EQ(animation.Empty(), c.order.empty());
  }
  // Another size is never one move.
  EXPECT_TRUE(DiscFlipAnimation::FromBoards(Board(8), Board(10)).Empty());
}

TEST(DiscFlipAnimation, TurnedDiscsAtTheSameDistanceFollowTheBoardsDirectionOrder) {
  // Black plays (4,4) and turns a disc in each of the eight directions, two in the row to
  // the right.
  const std::vector<std::string> before{"........", ".B.B.B..", "..WWW...", ".BW.WWB.",
                                        "..WWW...", ".B.B.B..", "........", "........"};
  const std::vector<std::string> after{"........", ".B.B.B..", "..BBB...", ".BBBBBB.",
                                       "..BBB...", ".B.B.B..", "........", "........"};
  const DiscFlipAnimation animation =
      DiscFlipAnimation::FromBoards(Board::FromRows(before), Board::FromRows(after));
  // The ring at distance 1 in the order right, up-right, up, up-left, left, down-left, down,
  // down-right; then the one disc at distance 2.
  EXPECT_EQ(SquaresOf(animation), "4,4 4,5 3,5 3,4 3,3 4,3 5,3 5,4 5,5 4,6");
  // Each starts a step after the one before, overlapping it, and the last ends with the
  // animation.
  const auto end = [&](size_t i) {
    return animation.Flips()[i].start + animation.Flips()[i].length;
  };
  for (size_t i = 1; i < animation.Flips().size(); ++i) {
    EXPECT_GT(animation.Flips()[i].start, animation.Flips()[i - 1].start);
    EXPECT_LT(animation.Flips()[i].start, end(i - 1));
    EXPECT_GT(end(i), end(i - 1));
  }
  EXPECT_EQ(end(animation.Flips().size() - 1), DiscFlipAnimation::DurationMs);
}

TEST(DiscFlipAnimation, EachDiscGoesFromItsOldLookToItsNewOneInsideTheDuration) {
  const DiscFlipAnimation animation =
      DiscFlipAnimation::FromBoards(Board::FromRows({"....", ".BW.", ".WB.", "...."}),
                                    Board::FromRows({"....", ".BW.", "BBB.", "...."}));
  ASSERT_EQ(animation.Flips().size(), 2u);
  const Square placed{3, 1};
  const Square turned{3, 2};
  const Square untouched{2, 2};
  struct Probe {
    int ms;
    Square square;
    double squashAtLeast;
    double squashAtMost;
    int greyAtLeast;  // the face's red, green and blue, which stay equal
    int greyAtMost;
  };
  const std::vector<Probe> probes{
      {0, placed, 0.0, 0.0, 0, 0},          // not there yet
      {50, placed, 0.35, 0.42, 0, 0},       // widening, black from the start
      {200, placed, 1.0, 1.0, 0, 0},        // down
      {0, turned, 1.0, 1.0, 255, 255},      // still white
      {100, turned, 1.0, 1.0, 255, 255},    // its turn starts now
      {150, turned, 0.65, 0.75, 180, 200},  // narrowing, greying
      {200, turned, 0.12, 0.12, 120, 135},  // edge-on, half-way grey
      {250, turned, 0.65, 0.75, 55, 75},    // opening, darker
      {300, turned, 1.0, 1.0, 0, 0},        // black
      {1000, turned, 1.0, 1.0, 0, 0},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.ms) + " ms at " + std::to_string(p.square.col));
    const std::optional<ui::DiscLook> look = animation.LookAt(p.square, p.ms);
    ASSERT_TRUE(look.has_value());
    EXPECT_GE(look->squash, p.squashAtLeast - 1e-9);
    EXPECT_LE(look->squash, p.squashAtMost + 1e-9);
    EXPECT_EQ(look->colour.red(), look->colour.green());
    EXPECT_EQ(look->colour.green(), look->colour.blue());
    EXPECT_GE(look->colour.red(), p.greyAtLeast);
    EXPECT_LE(look->colour.red(), p.greyAtMost);
  }
  EXPECT_FALSE(animation.LookAt(untouched, 150).has_value());
  const ui::DiscFlip& last = animation.Flips().back();
  EXPECT_EQ(last.start + last.length, DiscFlipAnimation::DurationMs);
}

// The board's pixels within the disc of (row, col), in reading order.
std::vector<QRgb> DiscPixels(const WindowHarness& h, const QImage& board, Square square) {
  const int16_t size = h.Match().BoardSize();
  const QPointF centre = h.Board()->ToPixels(engine::SquareCentre(square.row, square.col, size));
  const double radius =
      0.45 * engine::CellSize(size) * h.Board()->contentsRect().width() / engine::BoardUnitsWide;
  std::vector<QRgb> pixels;
  for (int y = static_cast<int>(centre.y() - radius); y <= centre.y() + radius; ++y) {
    for (int x = static_cast<int>(centre.x() - radius); x <= centre.x() + radius; ++x) {
      if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= radius)
        pixels.push_back(board.pixel(x, y) & 0xFFFFFF);
    }
  }
  return pixels;
}

std::vector<Square> Changed(const Board& before, const Board& after) {
  std::vector<Square> changed;
  for (int16_t row = 1; row <= after.Size(); ++row) {
    for (int16_t col = 1; col <= after.Size(); ++col) {
      if (before(row, col) != after(row, col)) changed.push_back({row, col});
    }
  }
  return changed;
}

// A game with the person's first move made and drawn, and the computer about to answer.
struct ComputerMove {
  Board before;
  Board after;
  int ticks = 0;  // the timer's ticks from the person's move to the computer's reply
};

ComputerMove PlayUntilTheComputerAnswers(WindowHarness& h) {
  ComputerMove move;
  int ticks = 0;
  const QMetaObject::Connection counting =
      QObject::connect(h.ComputerReplyTimer(), &QTimer::timeout, [&ticks] { ++ticks; });
  h.ComputerReplyTimer()->setInterval(1);
  h.ClickSquare(3, 4);
  EXPECT_EQ(h.Match().ToMove(), engine::Player2);
  move.before = h.Match().Cells();
  // The person's own move is still at its first frame: the computer does not wait for it.
  EXPECT_TRUE(QTest::qWaitFor([&h] { return h.Match().ToMove() == engine::Player1; }, 5000));
  move.ticks = ticks;
  move.after = h.Match().Cells();
  h.ComputerReplyTimer()->stop();
  QObject::disconnect(counting);
  return move;
}

// Whether the disc on `square` in `frame` looks as in neither still picture.
bool Between(const WindowHarness& h, const QImage& frame, const QImage& before, const QImage& after,
             Square square) {
  const std::vector<QRgb> shown = DiscPixels(h, frame, square);
  return shown != DiscPixels(h, before, square) && shown != DiscPixels(h, after, square);
}

TEST(AnimateMoves, FramesOfTheComputersMoveShowItsDiscsBetweenTheirColoursOnlyWhenOn) {
  std::vector<int> ticks;
  for (bool animate : {true, false}) {
    SCOPED_TRACE(animate ? "Animate Moves on" : "Animate Moves off");
    ManualAnimationClock clock;
    WindowHarness h;
    h.Show();
    h.Board()->SetAnimateMoves(animate);
    const ComputerMove move = PlayUntilTheComputerAnswers(h);
    const std::vector<Square> changed = Changed(move.before, move.after);
    ASSERT_GE(changed.size(), 2u);
    ticks.push_back(move.ticks);

    std::vector<QImage> frames;
    for (int t = 0; t <= 350; t += 25) {
      frames.push_back(h.RenderBoard());
      clock.Advance(25);
    }
    EXPECT_FALSE(h.Board()->Animating());
    const QImage after = h.RenderBoard();
    EXPECT_EQ(window_tests::CompareDiscs(h, after), "");
    // The board before the reply, as a window without animation draws it.
    WindowHarness still;
    still.Show();
    still.Window().LoadPosition(move.before.Rows());
    const QImage before = still.RenderBoard();
    ASSERT_EQ(before.size(), after.size());

    int betweenFrames = 0;
    bool grey = false;
    for (const QImage& frame : frames) {
      bool any = false;
      for (const Square& square : changed) {
        if (!Between(h, frame, before, after, square)) continue;
        any = true;
        const QRgb centre = frame.pixel(h.SquareCentre(square.row, square.col)) & 0xFFFFFF;
        const int red = qRed(centre);
        if (red == qGreen(centre) && red == qBlue(centre) && red > 40 && red < 215) grey = true;
      }
      if (any) ++betweenFrames;
    }
    if (animate) {
      EXPECT_GE(betweenFrames, 8);  // of the twelve frames inside the 300 ms
      EXPECT_TRUE(grey);
      EXPECT_TRUE(frames.back() == after);
    } else {
      EXPECT_EQ(betweenFrames, 0);
      for (const QImage& frame : frames) EXPECT_TRUE(frame == after);
    }
  }
  // The computer answered after as many of its timer's ticks with the option on as off.
  EXPECT_EQ(ticks[0], ticks[1]);
  EXPECT_GE(ticks[0], 15);
}

TEST(AnimateMoves, InputDuringAFlipFinishesItAndAClickPlaysAtOnce) {
  struct Case {
    const char* what;
    bool click;  // else an arrow key
  };
  for (const Case& c : {Case{"a click", true}, Case{"an arrow key", false}}) {
    SCOPED_TRACE(c.what);
    ManualAnimationClock clock;
    WindowHarness h;
    h.Show();
    h.Board()->SetAnimateMoves(true);
    const ComputerMove move = PlayUntilTheComputerAnswers(h);
    clock.Advance(100);
    h.RenderBoard();
    ASSERT_TRUE(h.Board()->Animating());
    const std::vector<Square> legal =
        h.Match().Cells().LegalSquares(h.Match().Disc(engine::Player1));
    ASSERT_FALSE(legal.empty());
    const Board reply = h.Match().Cells();
    if (c.click) {
      h.ClickSquare(legal.front().row, legal.front().col);
      // Played at once, and the new move's discs are the only ones still to flip.
      EXPECT_NE(h.Match().Cells()(legal.front().row, legal.front().col), engine::EmptyMark);
      const std::vector<Square> mine = Changed(reply, h.Match().Cells());
      const QImage frame = h.RenderBoard();
      for (const Square& square : Changed(move.before, move.after)) {
        if (std::find(mine.begin(), mine.end(), square) != mine.end()) continue;
        EXPECT_EQ(window_tests::DiscAt(frame, h.SquareCentre(square.row, square.col)),
                  h.Match().Cells()(square.row, square.col));
      }
    } else {
      QTest::keyClick(h.Board(), Qt::Key_Up);
      EXPECT_FALSE(h.Board()->Animating());
      EXPECT_EQ(window_tests::CompareDiscs(h, h.RenderBoard()), "");
      EXPECT_TRUE(h.Match().Cells() == reply);
    }
  }
}

TEST(AnimateMoves, UndoNewGameAndANewBoardSizeEndAFlipAtOnce) {
  for (const char* item : {"menuUndoMove", "menuNewGame", "menuBoard10x10"}) {
    SCOPED_TRACE(item);
    ManualAnimationClock clock;
    WindowHarness h;
    h.Show();
    h.Board()->SetAnimateMoves(true);
    PlayUntilTheComputerAnswers(h);
    clock.Advance(100);
    h.RenderBoard();
    ASSERT_TRUE(h.Board()->Animating());
    const Board reply = h.Match().Cells();
    h.Trigger(item);
    ASSERT_FALSE(h.Match().Cells() == reply);
    EXPECT_FALSE(h.Board()->Animating());
    EXPECT_EQ(window_tests::CompareDiscs(h, h.RenderBoard()), "");
    h.ComputerReplyTimer()->stop();
  }
}

}  // namespace
