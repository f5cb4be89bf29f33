// SPDX-License-Identifier: GPL-3.0-or-later
// Fits ProbCut's margins: how well a shallow search predicts a deep one, stage by stage.
#pragma once

#include <string>
#include <vector>

#include "Games.h"
#include "search/PatternWeights.h"

namespace train {

struct MarginOptions {
  int positionsPerStage = 1000;
  int maxDepth = 8;  // the deepest search measured; deeper fits are extrapolated
  int threads = 1;
};

// Searches positions of each stage (`byStage[s]`, spread evenly over the list) at every
// depth up to maxDepth with `weights`, full width, and fits for each depth d the deep value
// against the value at MidgameSearch::ShallowDepth(d) by least squares: slope, offset and
// the residuals' standard deviation. Depths beyond maxDepth take the fit of the deepest
// measured depth of the same parity, the deviation grown with the square root of the plies
// between the two searches. Returns a table of the fits for the log.
std::string FitMargins(const std::vector<std::vector<Sample>>& byStage, const MarginOptions& o,
                       search::PatternWeights& weights);

}  // namespace train
