// SPDX-License-Identifier: GPL-3.0-or-later
// Least-squares fit of one stage's pattern and mobility weights by stochastic gradient descent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Games.h"

namespace train {

struct FitOptions {
  int epochs = 20;
  double rate = 0.004;  // the step for each active weight, per disc of error
  uint64_t seed = 1;
  int validateEvery = 20;  // games whose number is a multiple of this are held out
};

struct FitReport {
  size_t trainCount = 0, validCount = 0;
  double trainError = 0, validError = 0;  // mean absolute error in discs
};

// The weights one position uses: an index into the stage's weights for each pattern
// placement, the two mobility terms and the constant.
inline constexpr int FeatureCount = 46 + 3;
void Features(uint64_t mine, uint64_t theirs, int32_t* features);

// Fits `weights` (one stage, in discs, starting from what they hold) to `targets` (discs,
// one for each of `samples`). Single-threaded and seeded: the same input gives the same
// weights bit for bit.
FitReport FitStage(const std::vector<Sample>& samples, const std::vector<float>& targets,
                   const FitOptions& options, std::vector<float>& weights);

}  // namespace train
