// SPDX-License-Identifier: GPL-3.0-or-later
// Known answers: positions reached by legal moves from the start, counted twice over, and a
// pinned fingerprint of the computer's play.
#include <gtest/gtest.h>

#include <cstdio>

#include "ReferenceRules.h"
#include "match/SelfPlaySignature.h"
#include "rules/Position.h"

namespace enginetest {
namespace {

const std::vector<std::string> Start{"........", "........", "........", "...BW...",
                                     "...WB...", "........", "........", "........"};

// Positions after `depth` moves by `mover` and its opponent in turn. A pass, when the side
// to move has no square but the other has, counts as a move; a position where neither side
// can move ends the count there.
long EnginePerft(const engine::Position& position, int depth) {
  if (depth == 0) return 1;
  const std::vector<engine::Square> squares = position.LegalSquares();
  if (squares.empty()) {
    const engine::Position passed = position.Pass();
    return passed.MustPass() ? 1 : EnginePerft(passed, depth - 1);
  }
  long count = 0;
  for (const engine::Square& square : squares)
    count += EnginePerft(position.Play(square), depth - 1);
  return count;
}

long ReferencePerft(const reference::Position& position, char mover, int depth) {
  if (depth == 0) return 1;
  const char other = reference::OtherColour(mover);
  const std::vector<reference::Square> squares = reference::LegalSquares(position, mover);
  if (squares.empty()) {
    return reference::HasLegalMove(position, other) ? ReferencePerft(position, other, depth - 1)
                                                    : 1;
  }
  long count = 0;
  for (const auto& [row, col] : squares) {
    count += ReferencePerft(reference::Play(position, mover, row, col), other, depth - 1);
  }
  return count;
}

reference::Position ReferenceStart() {
  reference::Position position;
  position.size = 8;
  for (const std::string& row : Start)
    position.marks.insert(position.marks.end(), row.begin(), row.end());
  return position;
}

// Depth 8 takes a few seconds even in the sanitizer tree.
constexpr int DeepestDepth = 8;

const std::vector<long> PositionsAtDepth{1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};

TEST(KnownAnswers, PositionsReachedFromTheStartByThePositionValue) {
  const engine::Position start = engine::Position::FromRows(Start, engine::WhiteMark);
  for (int depth = 1; depth <= DeepestDepth; ++depth) {
    EXPECT_EQ(EnginePerft(start, depth), PositionsAtDepth[depth]) << depth;
  }
}

TEST(KnownAnswers, PositionsReachedFromTheStartByTheReferenceRules) {
  const reference::Position start = ReferenceStart();
  for (int depth = 1; depth <= DeepestDepth; ++depth) {
    EXPECT_EQ(ReferencePerft(start, 'W', depth), PositionsAtDepth[depth]) << depth;
  }
}

TEST(KnownAnswers, SelfPlaySignatureIsPinned) {
  // Changes when an evaluation table, the noise, the computer's choice or the rules change.
  // A deliberate change updates the figure here, from `skill_table --signature`. (The engine
  // as it was before it judged on a board value gave the same figure.)
  const uint64_t signature = engine::SelfPlaySignature();
  char printed[24];
  std::snprintf(printed, sizeof printed, "%016llx", static_cast<unsigned long long>(signature));
  EXPECT_STREQ(printed, "1774cf028f0cbc26");
}

}  // namespace
}  // namespace enginetest
