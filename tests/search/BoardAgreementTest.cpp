// SPDX-License-Identifier: GPL-3.0-or-later
// The fast boards agree with the game's engine on legal squares and turned discs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "GameRules.h"
#include "search/BitBoard.h"
#include "search/Position.h"
#include "search/PositionBoard.h"

namespace searchtest {
namespace {

using Rows = std::vector<std::string>;

char Other(char side) {
  return side == 'B' ? 'W' : 'B';
}

template <int N>
Rows RowsOf(const search::BitBoard<N>& board, char mover) {
  Rows rows(N, std::string(N, '.'));
  for (int s = 0; s < N * N; ++s) {
    char& cell = rows[static_cast<size_t>(s / N)][static_cast<size_t>(s % N)];
    if (board.Mine().Test(s)) cell = mover;
    if (board.Theirs().Test(s)) cell = Other(mover);
  }
  return rows;
}

std::string Drawn(const Rows& rows, char toMove) {
  std::string text = std::string("to move: ") + toMove + "\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// Compares every square of `rows` for `toMove`; returns the engine's legal squares.
template <int N>
std::vector<GameRules::Square> ExpectAgreement(const Rows& rows, char toMove) {
  SCOPED_TRACE(Drawn(rows, toMove));
  const auto engineLegal = GameRules::LegalSquares(rows, toMove);
  const auto board = search::ToBitBoard<N>(search::Position::FromRows(rows, toMove));
  std::vector<GameRules::Square> fastLegal;
  auto moves = board.Moves();
  while (moves.Any()) {
    const int s = moves.PopFirst();
    fastLegal.push_back({s / N + 1, s % N + 1});
  }
  EXPECT_EQ(fastLegal, engineLegal);
  for (int s = 0; s < N * N; ++s) {
    const GameRules::Square square{s / N + 1, s % N + 1};
    const bool legal =
        std::find(engineLegal.begin(), engineLegal.end(), square) != engineLegal.end();
    const auto flips = board.Flips(s);
    EXPECT_EQ(flips.Any(), legal) << "square " << square.row << "," << square.col;
    if (legal) {
      EXPECT_EQ(RowsOf<N>(board.Play(s, flips), Other(toMove)),
                GameRules::AfterMove(rows, toMove, square))
          << "after " << square.row << "," << square.col;
    }
  }
  return engineLegal;
}

template <int N>
Rows StartRows() {
  Rows rows(N, std::string(N, '.'));
  const size_t m = N / 2;
  rows[m - 1][m - 1] = 'W';
  rows[m][m] = 'W';
  rows[m - 1][m] = 'B';
  rows[m][m - 1] = 'B';
  return rows;
}

template <class Size>
class BoardAgreementTest : public ::testing::Test {};

using Sizes = ::testing::Types<std::integral_constant<int, 8>, std::integral_constant<int, 10>,
                               std::integral_constant<int, 16>, std::integral_constant<int, 20>>;
TYPED_TEST_SUITE(BoardAgreementTest, Sizes);

// Whole random games from the start, the engine choosing the next position: every
// position on the way, passes included, is compared.
TYPED_TEST(BoardAgreementTest, RandomGamesFromTheStart) {
  constexpr int N = TypeParam::value;
  const int games = N == 8 ? 40 : N == 10 ? 16 : 4;
  std::mt19937 random(1000 + N);
  for (int game = 0; game < games; ++game) {
    Rows rows = StartRows<N>();
    char toMove = 'B';
    for (int passes = 0; passes < 2 && !::testing::Test::HasFailure();) {
      const auto legal = ExpectAgreement<N>(rows, toMove);
      if (legal.empty()) {
        ++passes;
      } else {
        passes = 0;
        const auto pick = legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random)];
        rows = GameRules::AfterMove(rows, toMove, pick);
      }
      toMove = Other(toMove);
    }
  }
}

// Boards filled at random, sparse to crowded, which reach shapes no game from the start
// reaches quickly (discs against every edge, long runs, isolated discs).
TYPED_TEST(BoardAgreementTest, RandomFillings) {
  constexpr int N = TypeParam::value;
  const int boards = N == 20 ? 60 : 150;
  std::mt19937 random(2000 + N);
  for (int i = 0; i < boards && !::testing::Test::HasFailure(); ++i) {
    const double emptyShare = 0.1 + 0.8 * (i % 9) / 8.0;
    std::uniform_real_distribution<double> draw(0, 1);
    Rows rows(N, std::string(N, '.'));
    for (auto& row : rows) {
      for (char& cell : row) {
        const double d = draw(random);
        cell = d < emptyShare ? '.' : d < emptyShare + (1 - emptyShare) / 2 ? 'B' : 'W';
      }
    }
    ExpectAgreement<N>(rows, 'B');
    ExpectAgreement<N>(rows, 'W');
  }
}

// The edges and corners, drawn: runs that end on the frame capture nothing, runs closed
// by a disc of the mover's capture along rows, columns and both diagonals.
TEST(BoardAgreement, DrawnEdgePositions) {
  const Rows edges = {
      "WBBBBBB.",  //
      "B.......",  //
      "B..W....",  //
      "B...B...",  //
      "B....B..",  //
      "B.....B.",  //
      "B.......",  //
      ".BBBBBBB",  //
  };
  const auto legal = ExpectAgreement<8>(edges, 'W');
  // H1 and A8 close the edge runs from A1, H7 the diagonal run up to D3; H8's run along
  // the bottom edge ends on an empty square and captures nothing.
  EXPECT_EQ(legal, (std::vector<GameRules::Square>{{1, 8}, {7, 8}, {8, 1}}));
}

}  // namespace
}  // namespace searchtest
