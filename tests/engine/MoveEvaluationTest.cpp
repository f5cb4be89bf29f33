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
    game.SetBoardSize(size);
    std::string got;
    for (int16_t rc = 1; rc <= size; ++rc) got += std::to_string(game.DistanceClass(rc));
    EXPECT_EQ(got, classes) << size;
  }
}

TEST_F(GameFixture, StartPositionHasFourLegalSquaresForWhite) {
  for (int16_t r = 1; r <= 8; ++r) {
    for (int16_t c = 1; c <= 8; ++c) {
      const bool legal =
          (r == 3 && c == 4) || (r == 4 && c == 3) || (r == 5 && c == 6) || (r == 6 && c == 5);
      // flips 1 + four pairs of open ends (3 x 3) + a positional weight of 0
      EXPECT_EQ(game.MoveValue(r, c, false), legal ? 37 : NoMoveValue) << r << "," << c;
    }
  }
  struct Case {
    int16_t row, col;
    std::string captured;
  };
  for (const Case& tc :
       {Case{3, 4, "W@4,4"}, Case{4, 3, "W@4,4"}, Case{5, 6, "W@5,5"}, Case{6, 5, "W@5,5"}}) {
    game.NewGame();
    view.Clear();
    EXPECT_EQ(game.MoveValue(tc.row, tc.col, true), 37);
    EXPECT_EQ(view.Calls({"draw"}), Rows{"draw:" + tc.captured});
    // The caller places the new disc; the move itself books it.
    EXPECT_EQ(S().Cells(tc.row, tc.col), '.');
    EXPECT_EQ(S().Score[Player1], 4);
    EXPECT_EQ(S().Score[Player2], 1);
    EXPECT_EQ(S().DiscsOnBoard, 5);
    EXPECT_EQ(S().TurnNo, 2);
  }
}

TEST_F(GameFixture, CaptureInTwoDirectionsTurnsBothRuns) {
  game.LoadPosition({"........", "........", "...BBW..", "..B.....", "..W.....", "........",
                     "........", "........"});
  game.SetScore(Player1, 2);  // White
  game.SetScore(Player2, 3);
  view.Clear();
  // flips 3 + four open pairs (3 x 3) + the weight 6 of a class (3, 3) square
  EXPECT_EQ(game.MoveValue(3, 3, true), 45);
  EXPECT_EQ(view.Calls({"draw"}), (Rows{"draw:W@3,4", "draw:W@3,5", "draw:W@4,3"}));
  EXPECT_EQ(Board()[2], "...WWW..");
  EXPECT_EQ(Board()[3], "..W.....");
  EXPECT_EQ(S().Score[Player1], 6);
  EXPECT_EQ(S().Score[Player2], 0);
  EXPECT_EQ(S().PassCount, 0);
}

TEST_F(GameFixture, LinesEndingOnOpponentDiscsNearTheEdgeMultiply) {
  // At (1,2) the left run is not closed (it meets the frame) and the right line, after the
  // captured disc and White's own, ends on Black: -40 x -40. Every pair with a frame end is 0.
  game.LoadPosition({"B.BWB...", "........", "........", "........", "........", "........",
                     "........", "........"});
  EXPECT_EQ(game.MoveValue(1, 2, false), 1 + 1600 - 20);
  EXPECT_EQ(S().Cells(1, 3), 'B');  // judging only
  const std::array<int16_t, 8> lines{-40, 0, 0, 0, -40, 3, 3, 3};
  const engine::MoveEvaluation e = game.EvaluateMove(1, 2);
  EXPECT_EQ(e.lines, lines);
  EXPECT_EQ(e.runs, (std::array<int16_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(e.flips, 1);
}

TEST_F(GameFixture, SquaresThatCannotBePlayed) {
  // Occupied; no opponent neighbour; an opponent neighbour but nothing closed.
  for (auto [r, c] : {std::pair<int16_t, int16_t>{4, 4}, {1, 1}, {3, 3}, {6, 6}}) {
    EXPECT_EQ(game.MoveValue(r, c, false), NoMoveValue) << r << "," << c;
  }
}

TEST_F(GameFixture, AnEvaluationSaysHowFarTheSquareGotAndChangesNothing) {
  const engine::Board before = S().Cells;
  // No opponent's disc beside it: refused before any line is looked at.
  const engine::MoveEvaluation lonely = game.EvaluateMove(1, 1);
  EXPECT_FALSE(lonely.linesJudged);
  EXPECT_EQ(lonely.lines, (std::array<int16_t, 8>{}));
  EXPECT_EQ(lonely.value, NoMoveValue);
  // Beside Black's (4,4), but no line closes: every line judged, none turned.
  const engine::MoveEvaluation open = game.EvaluateMove(3, 3);
  EXPECT_TRUE(open.linesJudged);
  EXPECT_FALSE(open.Legal());
  EXPECT_EQ(open.value, NoMoveValue);
  EXPECT_EQ(open.lines[7], -3);  // down-right: two Black discs, then the empty (6,6)
  // Legal: one disc turned straight down, every line open at its end.
  const engine::MoveEvaluation legal = game.EvaluateMove(3, 4);
  EXPECT_EQ(legal.runs, (std::array<int16_t, 8>{0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(legal.lines, (std::array<int16_t, 8>{3, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(legal.value, 37);
  EXPECT_EQ(S().Cells, before);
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
    game.LoadPosition(rows);
    for (engine::Player p : {Player1, Player2}) {
      game.SetFirstPlayer(p);
      const int16_t edge = S().BoardEdge();
      for (int16_t i = 0; i <= edge; ++i) {
        for (auto [r, c] : {std::pair<int16_t, int16_t>{0, i}, {edge, i}, {i, 0}, {i, edge}}) {
          EXPECT_EQ(game.MoveValue(r, c, false), NoMoveValue) << size << ": " << r << "," << c;
        }
      }
    }
  }
}

TEST_F(GameFixture, ForfeitOnlyWithoutAnyLegalSquare) {
  EXPECT_FALSE(game.ForfeitAllowed());
  game.LoadPosition(Rows(8, "WBWBWBWB"));  // full
  EXPECT_TRUE(game.ForfeitAllowed());
  // Two empty squares, each surrounded only by White's own discs.
  game.LoadPosition({".WWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
                     "WWWWWWWB", "WWWWWW.B"});
  EXPECT_TRUE(game.ForfeitAllowed());  // White: Black's runs all end on the frame
  game.SetFirstPlayer(Player2);
  EXPECT_FALSE(game.ForfeitAllowed());  // Black closes the long diagonal from the corner
  EXPECT_GT(game.MoveValue(1, 1, false), NoMoveValue);
  EXPECT_EQ(game.MoveValue(8, 7, false), NoMoveValue);
}

}  // namespace
}  // namespace enginetest
