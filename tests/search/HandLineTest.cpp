// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-weighted evaluation's line to discs: least squares over a known-answer set.
#include <gtest/gtest.h>

#include <vector>

#include "train/HandLine.h"

namespace searchtest {
namespace {

struct Answer {
  int score;
};

struct HandLineCase {
  const char* what;
  std::vector<double> hand;
  std::vector<Answer> set;
  double scale, offset, error;
};

TEST(HandLine, FitsTheLineOfLeastSquaresAndItsMeanError) {
  const HandLineCase cases[] = {
      {"on a line through zero", {1, 2, 3}, {{2}, {4}, {6}}, 2, 0, 0},
      {"on a line with an offset", {1, 2, 3}, {{3}, {5}, {7}}, 2, 1, 0},
      // sx 3, sy 3, sxx 5, sxy 4: scale (4 - 3) / 2, offset (3 - 1.5) / 3; misses 1/2, 1, 1/2.
      {"off the line", {0, 1, 2}, {{0}, {2}, {1}}, 0.5, 0.5, 2.0 / 3},
      // No spread in the hand-weighted scores: no slope, the mean score.
      {"with one hand-weighted score", {5, 5}, {{-2}, {4}}, 0, 1, 3},
      {"on an empty set", {}, {}, 0, 0, 0},
  };
  for (const HandLineCase& c : cases) {
    const train::HandLine line = train::FitHandLine(c.hand, c.set);
    EXPECT_NEAR(line.scale, c.scale, 1e-12) << c.what;
    EXPECT_NEAR(line.offset, c.offset, 1e-12) << c.what;
    EXPECT_NEAR(line.error, c.error, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace searchtest
