// SPDX-License-Identifier: GPL-3.0-or-later
// The steps both training pipelines take around each stage's fit: the positions split by
// stage, the stage started from its neighbour, and the tables the labels are searched with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "search/TranspositionTable.h"

namespace train {

// Each position once, in the stage `stageOf(sample)`, in the order the games gave them;
// `keyOf(sample)` tells positions apart.
template <class Sample, class KeyOf, class StageOf>
std::vector<std::vector<Sample>> SplitByStage(const std::vector<Sample>& all, int stages,
                                              KeyOf&& keyOf, StageOf&& stageOf) {
  std::vector<std::vector<Sample>> byStage(static_cast<size_t>(stages));
  std::unordered_set<uint64_t> seen;
  for (const Sample& s : all) {
    if (seen.insert(keyOf(s)).second) byStage[static_cast<size_t>(stageOf(s))].push_back(s);
  }
  return byStage;
}

// Stage `s` starts as the one after it in the game (stage s - 1, fitted before it), so the
// searches that score its positions meet weights of a neighbouring stage where they end
// inside this one.
template <class Weights>
void StartFromLaterStage(Weights& weights, int s) {
  if (s > 0)
    std::copy(weights.Stage(s - 1), weights.Stage(s - 1) + Weights::StageSize, weights.Stage(s));
}

// Each thread's tables for the labels: the solver's and the searches'.
struct LabelTables {
  explicit LabelTables(int threads) {
    for (int t = 0; t < threads; ++t) {
      exact.emplace_back(16);
      searched.emplace_back(1);
    }
  }
  std::vector<search::TranspositionTable> exact, searched;
};

}  // namespace train
