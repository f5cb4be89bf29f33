// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver against exhaustive play, its windows, and its stop at the best score.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "BuildSpeed.h"
#include "PlainNegamax.h"
#include "search/EndgameSolver.h"
#include "search/FindMove.h"
#include "search/Position.h"
#include "search/StableDiscs.h"

namespace searchtest {
namespace {

search::Position FromNotation(const std::string& board, char side) {
  std::string cells;
  for (char c : board) cells += c == 'X' ? 'B' : c == 'O' ? 'W' : '.';
  return search::Position::FromCells(8, cells, side == 'X' ? 'B' : 'W');
}

// White can take every disc: once a move reaches +64 nothing can beat it, and the search
// stops there instead of proving the other moves no better. The solver alone, and the
// deepening that runs first within a budget (21 empties: more than the solver takes).
TEST(EndgameSolver, StopsAtAWipeOut) {
  const auto position =
      FromNotation("--OOOOOO--XXXXOO---XOXOO---XOOOO---XXOOO---XXXXO---OOOOO--OOOOOO", 'O');
  struct Case {
    const char* what;
    bool exact;
    uint64_t budget;
    uint64_t mostNodes;
  };
  for (const Case& c :
       {Case{"solver", true, 0, 10'000}, Case{"deepening", false, 50'000'000, 100'000}}) {
    SCOPED_TRACE(c.what);
    search::Limits limits;
    limits.exact = c.exact;
    limits.nodes = c.budget;
    const search::SearchResult r = search::FindMove(position, limits);
    EXPECT_TRUE(r.exact);
    EXPECT_EQ(r.score, 64);
    EXPECT_EQ(r.depth, 21);
    EXPECT_LE(r.nodes, c.mostNodes);
  }
}

// Every window, on random endgames of every size: inside the window the exact score, at or
// below alpha an upper bound, at or above beta a lower one. The scores come from trying
// every line. Narrow windows reach the stability bound, the table's bounds, the cut-offs
// of stored children and the passes of the last few squares.
struct EndgameSet {
  unsigned seed;
  int minEmpties;
  int maxEmpties;
  int games;
};

template <int N>
void SolverAgreesWithExhaustivePlay(const EndgameSet& set) {
  const int minEmpties = set.minEmpties;
  const int maxEmpties = set.maxEmpties;
  const int games = set.games;
  std::mt19937 random(set.seed);
  int solved = 0;
  uint64_t passes = 0;
  while (solved < games) {
    bool ok = false;
    const int empties =
        minEmpties +
        static_cast<int>(random() % static_cast<unsigned>(maxEmpties - minEmpties + 1));
    const auto b = RandomGame<N>(random, empties, ok);
    if (!ok) continue;
    PlainNegamax<N> plain;
    const int exact = plain.Exact(b);
    passes += plain.passes;
    search::Limits limits;
    search::SearchBudget budget(limits, nullptr);
    search::TranspositionTable table(1);
    search::EndgameSolver<N> solver(budget, table);
    SCOPED_TRACE("size " + std::to_string(N) + ", game " + std::to_string(solved) + ", " +
                 std::to_string(empties) + " empties, exact " + std::to_string(exact));
    for (int alpha = -N * N - 1; alpha <= N * N; alpha += 1 + static_cast<int>(random() % 23)) {
      for (int width : {1, 2, 9, 200}) {
        const int beta = alpha + width;
        const int got = solver.Solve(b, alpha, beta);
        if (got <= alpha) {
          EXPECT_LE(exact, got) << "window " << alpha << " " << beta;
        } else if (got >= beta) {
          EXPECT_GE(exact, got) << "window " << alpha << " " << beta;
        } else {
          EXPECT_EQ(exact, got) << "window " << alpha << " " << beta;
        }
      }
    }
    EXPECT_EQ(solver.Solve(b, -N * N - 1, N * N + 1), exact);
    ++solved;
  }
  EXPECT_GT(passes, 0u) << "no pass was met; the set is too easy";
}

TEST(EndgameSolver, AgreesWithExhaustivePlayInEveryWindow) {
  const int games = SlowBuild ? 12 : 40;
  SolverAgreesWithExhaustivePlay<8>({1, 5, 11, games});
  SolverAgreesWithExhaustivePlay<10>({2, 5, 9, games / 2});
  SolverAgreesWithExhaustivePlay<16>({3, 5, 8, games / 4});
  SolverAgreesWithExhaustivePlay<20>({4, 5, 8, games / 4});
}

// Discs anchored on a corner, and those resting on them, are stable; G1 (O could play F1)
// and A6 (O could play A5) are not.
TEST(StableDiscs, FindsAnchoredDiscsAndNoOthers) {
  // Rows of the board; X's stable discs are marked 's' (they are X's too).
  const std::vector<std::string> rows = {
      "sssss-XO",  //
      "sss-----",  //
      "ss------",  //
      "s-O-----",  //
      "--------",  //
      "X-------",  //
      "O-------",  //
      "sO------",  //
  };
  search::SquareBits<8> mine, theirs, expected;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const char m = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (m == 'X' || m == 's') mine.Set(r * 8 + c);
      if (m == 'O') theirs.Set(r * 8 + c);
      if (m == 's') expected.Set(r * 8 + c);
    }
  }
  const search::BitBoard<8> b(mine, theirs);
  const auto full = search::StableDiscs<8>::Full(b.Empties());
  EXPECT_EQ(search::StableDiscs<8>::Of(mine, full), expected);
}

}  // namespace
}  // namespace searchtest
