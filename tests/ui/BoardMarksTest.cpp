// SPDX-License-Identifier: GPL-3.0-or-later
// The play aids on the real window: legal-move dots, the last-move marker, undo, the note.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/BoardMarks.h"
#include "ui/WindowScale.h"

namespace {

using engine::Square;
using window_tests::CompareDiscs;
using window_tests::WindowHarness;
using Rows = std::vector<std::string>;

// Reads the single pixel at a square's centre and masks off the alpha byte, so 0xFFFFFFFF from the
// image compares equal to the 24-bit constants White and Black. The dot and last-move checks below
// rest on this one sample per square.
QRgb CentreColour(const WindowHarness& h, const QImage& board, int row, int col) {
  return board.pixel(h.SquareCentre(row, col)) & 0xFFFFFF;
}

// Every empty square whose centre shows a dot of `colour`, in reading order.
std::vector<Square> DottedSquares(const WindowHarness& h, QRgb colour) {
  const QImage board = h.RenderBoard();
  std::vector<Square> dotted;
  const engine::Match& m = h.Match();
  for (int16_t row = 1; row <= m.BoardSize(); ++row) {
    for (int16_t col = 1; col <= m.BoardSize(); ++col) {
      // Occupied squares are skipped because a white disc has the same centre colour as a white
      // dot and would be counted as one.
      if (m.Cells()(row, col) == engine::EmptyMark && CentreColour(h, board, row, col) == colour) {
        dotted.push_back({row, col});
      }
    }
  }
  return dotted;
}

// Lets the computer answer, its fifteen ticks a millisecond apart.
void LetTheComputerReply(WindowHarness& h) {
  // The wait ends once Player 1 is to move, so it returns at once if the computer has no turn
  // pending. The short interval keeps the reply well inside the 5000 ms limit.
  h.ComputerReplyTimer()->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&h] { return h.Match().ToMove() == engine::Player1; }, 5000));
}

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;

TEST(LegalMoveDots, StandOnExactlyTheLegalSquaresOnEverySize) {
  struct Case {
    const char* sizeItem;
    ui::WindowSize windowSize;
  };
  const std::vector<Case> cases{{"menuBoard8x8", ui::WindowSize::Normal},
                                {"menuBoard10x10", ui::WindowSize::Normal},
                                {"menuBoard16x16", ui::WindowSize::Large},
                                {"menuBoard20x20", ui::WindowSize::Normal},
                                {"menuBoard20x20", ui::WindowSize::Largest}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sizeItem) + " at window size " +
                 std::to_string(static_cast<int>(c.windowSize)));
    WindowHarness h;
    h.Show();
    h.Window().Sizing().SetWindowSize(c.windowSize);
    h.Trigger(c.sizeItem);
    h.Trigger("menuRandomOpening");
    WindowHarness::Settle();
    EXPECT_EQ(DottedSquares(h, White), std::vector<Square>{});  // the aid is off
    h.Trigger("menuShowLegalMoves");
    // The expected squares come from the engine, so the test holds whatever opening was drawn. The
    // vectors are compared in order, so LegalSquares has to list them row by row as DottedSquares
    // does.
    const std::vector<Square> legal = h.Match().Cells().LegalSquares(engine::WhiteMark);
    ASSERT_FALSE(legal.empty());
    EXPECT_EQ(DottedSquares(h, White), legal);
    // The discs still show where they stand.
    const QImage board = h.RenderBoard();
    for (int16_t row = 1; row <= h.Match().BoardSize(); ++row) {
      for (int16_t col = 1; col <= h.Match().BoardSize(); ++col) {
        const char cell = h.Match().Cells()(row, col);
        if (cell != engine::EmptyMark) {
          EXPECT_EQ(window_tests::DiscAt(board, h.SquareCentre(row, col)), cell);
        }
      }
    }

    // A legal click hands the turn to the computer, whose reply has not run yet. Both colours are
    // checked next because dots take the colour of the side to move.
    h.ClickSquare(legal.front().row, legal.front().col);
    EXPECT_EQ(DottedSquares(h, White), std::vector<Square>{});  // the computer's turn
    EXPECT_EQ(DottedSquares(h, Black), std::vector<Square>{});
  }
}

TEST(LegalMoveDots, FollowThePersonToMoveInTwoPersonMode) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuShowLegalMoves");
  h.Trigger("menuTwoPerson");
  h.ClickSquare(3, 4);
  // White's disc on (3, 4) turns (4, 4), leaving Black just (5, 5). From there Black can enclose
  // (4, 4) from (3, 3), (4, 5) from (3, 5) and (5, 4) from (5, 3).
  EXPECT_EQ(DottedSquares(h, Black), (std::vector<Square>{{3, 3}, {3, 5}, {5, 3}}));
  EXPECT_EQ(h.BoardOnScreen().pixel(h.SquareCentre(3, 3)) & 0xFFFFFF, Black);
}

TEST(LastMoveMarker, SitsOnTheDiscPlacedLastBySide) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuMarkLastMove");
  const QRgb red = ui::BoardMarks::LastMoveColour.rgb() & 0xFFFFFF;
  EXPECT_EQ(DottedSquares(h, red), std::vector<Square>{});
  h.ClickSquare(3, 4);
  QImage board = h.BoardOnScreen();
  EXPECT_EQ(CentreColour(h, board, 3, 4), red);
  LetTheComputerReply(h);
  board = h.BoardOnScreen();
  const Square reply = h.Match().LastMove();
  EXPECT_EQ(CentreColour(h, board, reply.row, reply.col), red);
  // Black's possible replies are (3, 3), (3, 5) and (5, 3), and none of them turns (3, 4), so its
  // centre must be white again whichever the computer picks.
  EXPECT_EQ(CentreColour(h, board, 3, 4), White);  // moved on from the first disc
  // The marker is small: the disc shows round it.
  const QPoint centre = h.SquareCentre(reply.row, reply.col);
  // A quarter of a square: with an inside 240 pixels wide, 240 / 8 / 4 gives 7 pixels, beyond the
  // marker but well within the disc's radius of about 13.
  const int offset = h.Board()->contentsRect().width() / 8 / 4;
  EXPECT_EQ(board.pixel(centre + QPoint(offset, 0)) & 0xFFFFFF, Black);
  h.Trigger("menuNewGame");
  EXPECT_EQ(h.Match().LastMove(), Square{});
  board = h.BoardOnScreen();
  // Goes over occupied squares too, which DottedSquares skips, so a marker left on an opening disc
  // would be found.
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) EXPECT_NE(CentreColour(h, board, row, col), red);
  }
}

TEST(Undo, CtrlZRedrawsTheEarlierPosition) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuMarkLastMove");
  const QImage start = h.BoardOnScreen();
  EXPECT_FALSE(h.Action("menuUndoMove")->isEnabled());
  h.ClickSquare(3, 4);
  LetTheComputerReply(h);
  // Turn 1 was the person's and turn 2 the computer's. A single Ctrl+Z must take back both, from 3
  // to 1, so that the person is to move again.
  ASSERT_EQ(h.Match().TurnNumber(), 3);
  ASSERT_TRUE(h.Action("menuUndoMove")->isEnabled());
  // The key goes to the window rather than through Trigger, so the shortcut itself is exercised.
  QTest::keyClick(&h.Window(), Qt::Key_Z, Qt::ControlModifier);
  const QImage undone = h.BoardOnScreen();
  EXPECT_EQ(h.Match().TurnNumber(), 1);
  EXPECT_EQ(CompareDiscs(h, undone), "");
  EXPECT_EQ(undone, start);  // every pixel: the discs, and no marker left behind
  EXPECT_FALSE(h.Action("menuUndoMove")->isEnabled());
  EXPECT_EQ(h.Label("player1Score")->text(), "2");
  EXPECT_EQ(h.Label("player2Score")->text(), "2");
}

TEST(NoLegalMoveNote, TellsThePersonHowToPassWithoutABeep) {
  WindowHarness h;
  h.Show();
  // White (Player 1) has nothing to play.
  h.Window().LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                           "BBBBBBBB", "BBBBBW.."});
  // Counted after the position is loaded, so the checks below measure just the beeps that follow.
  const int beeps = h.Beeps();
  h.Trigger("menuShowLegalMoves");
  QLabel* strip = h.Label("feedbackStrip");
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->text(), "No legal move\nClick the board to pass");
  EXPECT_EQ(h.Beeps(), beeps);
  EXPECT_TRUE(h.Cues().empty() || h.Cues().back() != "nomove");
  EXPECT_FALSE(h.Action("menuHint")->isEnabled());
  // Square (1, 1) already holds a black disc, yet the click counts as a pass because White has no
  // move anywhere. Black can still play (8, 7), enclosing (8, 6), so the game goes on.
  h.ClickSquare(1, 1);
  EXPECT_EQ(strip->text(), "Pass !\nYou have no legal move");
  EXPECT_EQ(h.Beeps(), beeps + 1);
}

TEST(Hint, RingsTheExpertsSquareForTwoSeconds) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuSkillExpert");
  QTest::keyClick(&h.Window(), Qt::Key_H, Qt::ControlModifier);
  // Asks the match again instead of fixing a square in the test; the position has not changed, so
  // the answer has to agree with the square the board is ringing.
  const engine::ComputerChoice hint = h.Window().match().Hint();
  ASSERT_TRUE(hint.found);
  EXPECT_EQ(h.Board()->HintSquare(), (Square{hint.row, hint.col}));
  const QImage ringed = h.BoardOnScreen();
  const QRgb green = ui::BoardMarks::HintColour.rgb() & 0xFFFFFF;
  const QPoint centre = h.SquareCentre(hint.row, hint.col);
  // Samples the ring itself, not the centre: 240 / 8.0 * 0.42 is 12.6, cut to 12 pixels right of
  // the centre.
  const int radius = static_cast<int>(h.Board()->contentsRect().width() / 8.0 * 0.42);
  EXPECT_EQ(ringed.pixel(centre + QPoint(radius, 0)) & 0xFFFFFF, green);
  // qWaitFor keeps the event loop running, so the ring can time out; 3000 ms leaves a second to
  // spare.
  EXPECT_TRUE(QTest::qWaitFor([&h] { return !h.Board()->HintSquare(); }, 3000));
  EXPECT_NE(h.BoardOnScreen().pixel(centre + QPoint(radius, 0)) & 0xFFFFFF, green);
}

TEST(Sound, UncheckedNoCuePlaysButTheStripStillBeeps) {
  WindowHarness h;
  h.Show();
  EXPECT_TRUE(h.Action("menuSound")->isChecked());
  h.Trigger("menuSound");
  EXPECT_FALSE(h.Action("menuSound")->isChecked());
  const size_t cues = h.Cues().size();
  const int beeps = h.Beeps();
  // An illegal click followed by a legal one: neither may add a cue, and the refusal alone
  // accounts for the one extra beep.
  h.ClickSquare(1, 1);
  h.ClickSquare(3, 4);
  EXPECT_EQ(h.Cues().size(), cues);
  EXPECT_EQ(h.Beeps(), beeps + 1);
}

}  // namespace
