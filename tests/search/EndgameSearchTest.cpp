// SPDX-License-Identifier: GPL-3.0-or-later
// Master's endgame: the selective searches to the end choose the solver's move where the
// budget is too small for the solve itself, and stay out of the way where they are off.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "BuildSpeed.h"
#include "search/FindMove.h"
#include "search/Position.h"

namespace searchtest {
namespace {

search::Position FromNotation(const std::string& line) {
  std::string cells;
  for (size_t i = 0; i < 64; ++i) cells += line[i] == 'X' ? 'B' : line[i] == 'O' ? 'W' : '.';
  return search::Position::FromCells(8, cells, line[65] == 'X' ? 'B' : 'W');
}

struct Case {
  const char* position;  // from Master's own games (tests/data/master-games-20-24-empties.txt)
  const char* best;      // the one move that keeps the exact score
  int score;             // that score, from the solver
};

// With the deepening's move in front of the solver, as the fixed-budget players have it,
// Master loses 2 to 4 discs in each of these; its endgame finds the solver's move.
constexpr Case Cases[] = {
    {"----XXX--OOOOX-O-XOOXOOO-XOOOOX-XXXXOXOXXXOOOOXXX-OO-O-X--O----- X", "F8", 2},
    {"----O-----OOOOX-OXXOOXOOOOOXXXOOOOOXOXOO-OXXXXOO--OXXX----OO-X-- X", "F1", 8},
    {"-O-XO-----XXOO--OX-OOOO-OOXXOOOOOOOOXOOO-OOOOXXO--OOOXX----O-X-- O", "C1", -16},
    {"-XXXXX----XOXX--O-OXXXX-XOXXXXXX-XOXXOXXXXOXXXOX--OOXX-X-------- O", "E8", 18},
    {"--OX-O-----OOO--XXXOOXXXXXXXXXX--OOXOXX-OOOOOXX---OOXO---OOOOOO- X", "E1", -6},
    {"---OX----OXX----XOXOOO-XXOOXOOOXXOXOXXOXXOOXOXOO--OOOOX----OOX-- X", "C1", 20},
};

// A million positions: too few for the exact solve of 20 or 21 empties, enough for the
// selective searches. The same budget in every build, so that every build searches the
// same tree; the slow build takes half the cases.
constexpr uint64_t Budget = 1'000'000;

int Empties(const std::string& line) {
  return static_cast<int>(std::count(line.begin(), line.begin() + 64, '-'));
}

std::string SquareName(const search::Square& s) {
  return std::string(1, static_cast<char>('A' + s.col - 1)) + std::to_string(s.row);
}

TEST(EndgameSearch, ChoosesTheSolversMoveAtAFixedBudget) {
  search::Limits limits;
  limits.nodes = Budget;
  limits.selectiveEndgame = true;
  const size_t count = SlowBuild ? std::size(Cases) / 2 : std::size(Cases);
  for (size_t i = 0; i < count; ++i) {
    const Case& c = Cases[i];
    SCOPED_TRACE(c.position);
    const search::Position position = FromNotation(c.position);
    const search::SearchResult r = search::FindMove(position, limits);
    EXPECT_EQ(SquareName(r.move), c.best);
    // Chosen by a search to the end that was not the exact solve.
    EXPECT_FALSE(r.exact);
    EXPECT_EQ(r.depth, Empties(c.position));
    // Its score, in hundredths of a disc, near the exact one.
    EXPECT_NEAR(r.score, 100 * c.score, 400);
  }
}

// Where the budget lets the exact solve finish after the selective searches, its score is
// the exact one: the selective levels' likely scores stay under keys of their own. The 14-
// to 16-empties set, with the known scores.
TEST(EndgameSearch, TheExactSolveAfterTheSelectiveSearchesKeepsTheKnownScore) {
  std::ifstream in(TAVOLEN_ENDGAME_SET);
  search::Limits limits;
  limits.nodes = 20'000'000;
  limits.selectiveEndgame = true;
  int positions = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 70) continue;
    if (SlowBuild && positions >= 6) break;
    ++positions;
    SCOPED_TRACE(line.substr(0, 66));
    const int known = std::stoi(line.substr(line.find(':', 66) + 1));
    const search::SearchResult r = search::FindMove(FromNotation(line), limits);
    EXPECT_TRUE(r.exact);
    EXPECT_EQ(r.score, known);
  }
  EXPECT_GE(positions, 6);
}

}  // namespace
}  // namespace searchtest
