// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver's positions on a fixed set: a change that orders its moves worse, or
// prunes less, shows here as growth long before anyone times it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "search/FindMove.h"
#include "search/Position.h"

namespace searchtest {
namespace {

// The solver's positions for each line of the 14-16-empties set (16 MB table, one
// thread), as the solver now searches them. A deliberate change that makes them fewer
// brings the figures here down with it.
constexpr uint64_t Counted[] = {94716,  64095,  214546, 95615,  16136,  86629,  43924,
                                312521, 79053,  111432, 111645, 148031, 126073, 120590,
                                324209, 422755, 32238,  328341, 429303};
// How far one position, and the whole set, may grow before the test fails: a little room
// for a change elsewhere that moves a few positions, none for a worse order.
constexpr double PositionMargin = 1.10;
constexpr double SetMargin = 1.03;

search::Position FromSetLine(const std::string& line) {
  std::string cells;
  for (size_t i = 0; i < 64; ++i) cells += line[i] == 'X' ? 'B' : line[i] == 'O' ? 'W' : '.';
  return search::Position::FromCells(8, cells, line[65] == 'X' ? 'B' : 'W');
}

TEST(SolverNodeCount, TheEndgameSetTakesNoMorePositionsThanCounted) {
  std::ifstream in(TAVOLEN_ENDGAME_SET);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.size() > 65) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), std::size(Counted));
  search::Limits exact;
  exact.exact = true;
  uint64_t total = 0;
  uint64_t counted = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const search::SearchResult r = search::FindMove(FromSetLine(lines[i]), exact);
    ASSERT_TRUE(r.exact);
    EXPECT_LE(static_cast<double>(r.nodes), PositionMargin * static_cast<double>(Counted[i]))
        << r.nodes << " positions against " << Counted[i] << " counted";
    total += r.nodes;
    counted += Counted[i];
  }
  EXPECT_LE(static_cast<double>(total), SetMargin * static_cast<double>(counted))
      << "the set took " << total << " positions against " << counted << " counted";
}

}  // namespace
}  // namespace searchtest
