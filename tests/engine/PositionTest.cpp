// SPDX-License-Identifier: GPL-3.0-or-later
// The position value against the rules written a second time, on random games of every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ReferenceRules.h"
#include "rules/BoardText.h"
#include "rules/Position.h"

namespace enginetest {
namespace {

using engine::Position;
using engine::Square;

// Keeps the order of the squares, so comparing two converted lists also compares their order
// unless the caller sorts them first.
std::vector<reference::Square> AsReference(const std::vector<Square>& squares) {
  std::vector<reference::Square> out;
  for (const Square& s : squares) out.emplace_back(s.row, s.col);
  return out;
}

// Rows and columns count from 1. For size 8, m is 4: Black gets (4,4) and (5,5), White (4,5) and
// (5,4).
Position StartOf(int16_t size, char mover) {
  engine::Board board(size);
  const int16_t m = static_cast<int16_t>(size / 2);
  board(m, m) = board(m + 1, m + 1) = engine::BlackMark;
  board(m, m + 1) = board(m + 1, m) = engine::WhiteMark;
  return Position(board, mover);
}

// Plays random games to the end, checking every position reached against the reference
// rules: the legal squares, the discs each move turns, the position it leads to, the passes
// counted, and that the position played from stays as it was.
TEST(Position, AgreesWithTheReferenceRulesOnRandomGamesOfEverySize) {
  // The standard fixes this generator's output for a given seed. With the plain modulo used to
  // pick a move below, a failing game comes up again with the same size and number.
  std::mt19937 draws(20261224);
  for (const int16_t size : engine::SupportedSizes) {
    const int games = size <= 10 ? 20 : 4;
    for (int game = 0; game < games; ++game) {
      SCOPED_TRACE(testing::Message() << size << " x " << size << ", game " << game);
      // Even games are opened by White and odd ones by Black.
      Position position = StartOf(size, game % 2 ? engine::BlackMark : engine::WhiteMark);
      reference::Position expected = reference::Position::Of(position);
      // The test keeps its own colour and pass count instead of reading them back from the
      // position, so that both can be checked each round.
      char colour = position.Mover();
      int passesInARow = 0;
      while (passesInARow < 2 && !expected.Full()) {
        ASSERT_EQ(reference::Position::Of(position), expected) << expected.Text();
        ASSERT_EQ(position.Mover(), colour);
        // The count is of passes in a row: a move sets it back to 0.
        ASSERT_EQ(position.Passes(), passesInARow);
        ASSERT_EQ(position.Discs('B'), expected.Count('B'));
        ASSERT_EQ(position.Discs('W'), expected.Count('W'));
        ASSERT_EQ(position.DiscsOnBoard(), expected.Count('B') + expected.Count('W'));

        const std::vector<Square> legal = position.LegalSquares();
        // Not sorted, so LegalSquares must list the squares in the reference's order as well as
        // find the same ones.
        ASSERT_EQ(AsReference(legal), reference::LegalSquares(expected, colour));
        ASSERT_EQ(position.MustPass(), legal.empty());
        const Position before = position;
        Position next;
        if (legal.empty()) {
          // The reference board is left alone on a pass, so if another round follows, its first
          // comparison also shows that passing changed no disc.
          next = position.Pass();
          ++passesInARow;
        } else {
          const Square square = legal[draws() % legal.size()];
          // Judge only weighs the square. Its flip count must match the reference captures before
          // the move is made.
          const engine::MoveEvaluation judged = position.Judge(square);
          std::vector<reference::Square> captures =
              reference::Captures(expected, colour, square.row, square.col);
          ASSERT_EQ(judged.flips, static_cast<int16_t>(captures.size()));
          engine::MoveMade made;
          next = position.Play(square, &made);
          EXPECT_FALSE(made.pass);
          EXPECT_EQ(made.square, square);
          std::vector<reference::Square> turned = AsReference(made.turned);
          // The order in which a move reports its turned discs is left open, so both lists are
          // sorted before they are compared.
          std::sort(turned.begin(), turned.end());
          std::sort(captures.begin(), captures.end());
          ASSERT_EQ(turned, captures);
          // The reference advances by its own rules, never by copying the result of Play, so an
          // error in either shows when the next round compares them.
          expected = reference::Play(expected, colour, square.row, square.col);
          passesInARow = 0;
        }
        // A new value came out; the one played from is unchanged.
        ASSERT_EQ(position, before);
        position = next;
        colour = reference::OtherColour(colour);
      }
      EXPECT_EQ(position.Full(), expected.Full());
    }
  }
}

TEST(Position, RefusesSquaresItCannotPlay) {
  const Position start = StartOf(8, engine::WhiteMark);
  struct Case {
    Square square;
    const char* why;
  };
  // The start board has size 8, so 0 and 9 are the first coordinates outside it.
  for (const Case& tc :
       {Case{{4, 4}, "occupied"}, Case{{1, 1}, "turns nothing"}, Case{{0, 4}, "above the board"},
        Case{{9, 9}, "below the board"}, Case{{-3, 200}, "far off the board"}}) {
    SCOPED_TRACE(tc.why);
    EXPECT_FALSE(start.IsLegal(tc.square));
    EXPECT_FALSE(start.Judge(tc.square).Legal());
    EXPECT_EQ(start.Judge(tc.square).value, engine::NoMoveValue);
    // Judge answers an unplayable square with a value, but Play throws, so a caller has to know
    // the square is legal first.
    EXPECT_THROW((void)start.Play(tc.square), std::logic_error);
  }
}

TEST(Position, ReadsAndWritesTheTextFormOfABoard) {
  const std::vector<std::string> rows{"..B.", ".WB.", ".BW.", "...."};
  // The last argument is the number of passes already made, read back below.
  const Position position = Position::FromRows(rows, engine::BlackMark, 1);
  EXPECT_EQ(position.Cells().Rows(), rows);
  // The cells alone do not say how long a row is, so the size 4 has to be given to turn them back
  // into rows.
  EXPECT_EQ(engine::RowsFromCells(engine::CellsFromRows(rows), 4), rows);
  EXPECT_EQ(position.Passes(), 1);
  EXPECT_EQ(position.Discs(engine::BlackMark), 3);
  // In turn: a second row that is too long, a character that is no mark, and a last row that is
  // too short.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"..", "..."}, std::vector<std::string>{"..", ".x"},
        std::vector<std::string>{"...", "...", ".."}}) {
    EXPECT_THROW(Position::FromRows(bad, engine::BlackMark), std::invalid_argument);
  }
  // The rows are good here. It is the mover that is refused, since an empty mark is no side to
  // play.
  EXPECT_THROW(Position::FromRows(rows, engine::EmptyMark), std::invalid_argument);
}

}  // namespace
}  // namespace enginetest
