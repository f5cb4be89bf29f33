// SPDX-License-Identifier: GPL-3.0-or-later
// Judging squares, making moves and the pass test, on positions drawn as rows of text.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::NoMoveValue;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

TEST_F(GameFixture, DistanceClassesFoldEveryBoardIntoFour) {
  const std::vector<std::pair<int16_t, std::string>> cases{
      {8, "12344321"},
      {10, "1234444321"},
      {16, "1234444444444321"},
      {20, "12344444444444444321"},
  };
  for (const auto& [size, classes] : cases) {
    match.SetBoardSize(size);
    std::string got;
    for (int16_t rc = 1; rc <= size; ++rc) got += std::to_string(match.Cells().DistanceClass(rc));
    EXPECT_EQ(got, classes) << size;
  }
}

TEST_F(GameFixture, StartPositionHasFourLegalSquaresForWhite) {
  for (int16_t r = 1; r <= 8; ++r) {
    for (int16_t c = 1; c <= 8; ++c) {
      const bool legal =
          (r == 3 && c == 4) || (r == 4 && c == 3) || (r == 5 && c == 6) || (r == 6 && c == 5);
      // flips 1 + four pairs of open ends (3 x 3) + a positional weight of 0
      EXPECT_EQ(match.Judge({r, c}).value, legal ? 37 : NoMoveValue) << r << "," << c;
    }
  }
  struct Case {
    int16_t row, col;
    std::string captured;
  };
  for (const Case& tc :
       {Case{3, 4, "W@4,4"}, Case{4, 3, "W@4,4"}, Case{5, 6, "W@5,5"}, Case{6, 5, "W@5,5"}}) {
    match.SetFirstPlayer(Player1);
    match.NewGame();
    view.Clear();
    EXPECT_EQ(match.Judge({tc.row, tc.col}).value, 37);
    ClickSquare(tc.row, tc.col);
    // The captured disc is turned first, then the new one placed.
    EXPECT_EQ(view.Calls({"draw"}),
              (Rows{"draw:" + tc.captured,
                    "draw:W@" + std::to_string(tc.row) + "," + std::to_string(tc.col)}));
    EXPECT_EQ(match.Cells()(tc.row, tc.col), 'W');
    EXPECT_EQ(match.Score(Player1), 4);
    EXPECT_EQ(match.Score(Player2), 1);
    EXPECT_EQ(match.Now().DiscsOnBoard(), 5);
    EXPECT_EQ(match.TurnNumber(), 2);
  }
}

TEST_F(GameFixture, CaptureInTwoDirectionsTurnsBothRuns) {
  match.LoadPosition({"........", "........", "...BBW..", "..B.....", "..W.....", "........",
                      "........", "........"});
  ASSERT_EQ(match.Score(Player1), 2);  // White
  ASSERT_EQ(match.Score(Player2), 3);
  view.Clear();
  // flips 3 + four open pairs (3 x 3) + the weight 6 of a class (3, 3) square
  EXPECT_EQ(match.Judge({3, 3}).value, 45);
  ClickSquare(3, 3);
  EXPECT_EQ(view.Calls({"draw"}), (Rows{"draw:W@3,4", "draw:W@3,5", "draw:W@4,3", "draw:W@3,3"}));
  EXPECT_EQ(Board()[2], "..WWWW..");
  EXPECT_EQ(Board()[3], "..W.....");
  EXPECT_EQ(match.Score(Player1), 6);
  EXPECT_EQ(match.Score(Player2), 0);
  // The move is booked as the turned runs; Black, left without a disc, then passes.
  ASSERT_FALSE(match.History().empty());
  EXPECT_EQ(match.History().front().move.turned,
            (std::vector<engine::Square>{{3, 4}, {3, 5}, {4, 3}}));
  EXPECT_EQ(match.Now().Passes(), 1);
  EXPECT_EQ(match.ToMove(), Player1);
}

TEST_F(GameFixture, LinesEndingOnOpponentDiscsNearTheEdgeMultiply) {
  // At (1,2) the left run is not closed (it meets the frame) and the right line, after the
  // captured disc and White's own, ends on Black: -40 x -40. Every pair with a frame end is 0.
  match.LoadPosition({"B.BWB...", "........", "........", "........", "........", "........",
                      "........", "........"});
  EXPECT_EQ(match.Judge({1, 2}).value, 1 + 1600 - 20);
  EXPECT_EQ(match.Cells()(1, 3), 'B');  // judging only
  const std::array<int16_t, 8> lines{-40, 0, 0, 0, -40, 3, 3, 3};
  const engine::MoveEvaluation e = match.Judge({1, 2});
  EXPECT_EQ(e.lines, lines);
  EXPECT_EQ(e.runs, (std::array<int16_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(e.flips, 1);
}

TEST_F(GameFixture, SquaresThatCannotBePlayed) {
  // Occupied; no opponent neighbour; an opponent neighbour but nothing closed.
  for (auto [r, c] : {std::pair<int16_t, int16_t>{4, 4}, {1, 1}, {3, 3}, {6, 6}}) {
    EXPECT_EQ(match.Judge({r, c}).value, NoMoveValue) << r << "," << c;
  }
}

TEST_F(GameFixture, AnEvaluationSaysHowFarTheSquareGotAndChangesNothing) {
  const engine::Board before = match.Cells();
  // No opponent's disc beside it: refused before any line is looked at.
  const engine::MoveEvaluation lonely = match.Judge({1, 1});
  EXPECT_FALSE(lonely.linesJudged);
  EXPECT_EQ(lonely.lines, (std::array<int16_t, 8>{}));
  EXPECT_EQ(lonely.value, NoMoveValue);
  // Beside Black's (4,4), but no line closes: every line judged, none turned.
  const engine::MoveEvaluation open = match.Judge({3, 3});
  EXPECT_TRUE(open.linesJudged);
  EXPECT_FALSE(open.Legal());
  EXPECT_EQ(open.value, NoMoveValue);
  EXPECT_EQ(open.lines[7], -3);  // down-right: two Black discs, then the empty (6,6)
  // Legal: one disc turned straight down, every line open at its end.
  const engine::MoveEvaluation legal = match.Judge({3, 4});
  EXPECT_EQ(legal.runs, (std::array<int16_t, 8>{0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(legal.lines, (std::array<int16_t, 8>{3, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(legal.value, 37);
  EXPECT_EQ(match.Cells(), before);
}

TEST_F(GameFixture, FrameSquaresAreNeverLegal) {
  // Discs of both colours run along every edge, so a neighbourhood scan from a frame square
  // would find opponents and reach outside the array.
  for (int16_t size : engine::SupportedSizes) {
    Rows rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
    for (int i = 0; i < size; ++i) {
      const char mark = i % 2 ? 'B' : 'W';
      rows[0][i] = rows[size - 1][i] = rows[i][0] = rows[i][size - 1] = mark;
    }
    match.LoadPosition(rows);
    for (engine::Player p : {Player1, Player2}) {
      match.SetFirstPlayer(p);
      const int16_t edge = match.Cells().Edge();
      for (int16_t i = 0; i <= edge; ++i) {
        for (auto [r, c] : {std::pair<int16_t, int16_t>{0, i}, {edge, i}, {i, 0}, {i, edge}}) {
          EXPECT_EQ(match.Judge({r, c}).value, NoMoveValue) << size << ": " << r << "," << c;
          // The board judges them too, from inside its frame.
          EXPECT_EQ(match.Cells().Evaluate(r, c, match.Disc(p)).value, NoMoveValue)
              << size << ": " << r << "," << c;
        }
      }
    }
  }
}

TEST_F(GameFixture, ForfeitOnlyWithoutAnyLegalSquare) {
  EXPECT_FALSE(match.MustPass());
  match.LoadPosition(Rows(8, "WBWBWBWB"));  // full
  EXPECT_TRUE(match.MustPass());
  // Two empty squares, each surrounded only by White's own discs.
  match.LoadPosition({".WWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
                      "WWWWWWWB", "WWWWWW.B"});
  EXPECT_TRUE(match.MustPass());  // White: Black's runs all end on the frame
  match.SetFirstPlayer(Player2);
  EXPECT_FALSE(match.MustPass());  // Black closes the long diagonal from the corner
  EXPECT_GT(match.Judge({1, 1}).value, NoMoveValue);
  EXPECT_EQ(match.Judge({8, 7}).value, NoMoveValue);
}

}  // namespace
}  // namespace enginetest
