// SPDX-License-Identifier: GPL-3.0-or-later
// The learned evaluation comes closer to exact endgame scores than the hand-weighted one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "search/PatternWeights.h"
#include "train/EvaluationError.h"

namespace searchtest {
namespace {

TEST(EvaluationQuality, TheLearnedEvaluationMissesExactScoresByLessThanTheHandWeightedOne) {
  std::ifstream file(TAVOLEN_EVAL_SET);
  std::ostringstream text;
  text << file.rdbuf();
  const auto set = train::ReadKnownAnswers(text.str());
  ASSERT_EQ(set.size(), 200u);
  const search::PatternWeights* weights = search::BuiltInWeights();
  ASSERT_NE(weights, nullptr);
  const train::EvaluationErrors e = train::MeasureErrors(set, *weights);
  // The hand-weighted evaluation is scaled to discs by the line that fits this very set
  // best; the learned one must still miss by at least 3 discs less on average.
  EXPECT_LT(e.learned, e.hand - 3.0) << "learned " << e.learned << ", hand-weighted " << e.hand;
}

}  // namespace
}  // namespace searchtest
