// SPDX-License-Identifier: GPL-3.0-or-later
// Least-squares fit of one stage's weights by stochastic gradient descent, for every board:
// the board gives the weights each position uses, the fit is the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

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

// One stage's positions as the fit sees them: the weights each one uses, and which are
// fitted and which held out to measure the error.
struct FitPositions {
  int perPosition = 0;
  std::vector<int32_t> features;  // perPosition indices into the stage's weights for each
  std::vector<uint32_t> fitted, held;
  const int32_t* Of(uint32_t i) const {
    return &features[size_t{i} * static_cast<size_t>(perPosition)];
  }
};

// Called between the descent and the measured errors, with the positions as fitted.
using AfterDescent = std::function<void(const FitPositions&, std::vector<float>& weights)>;

// The epochs: each shuffles `fitted` with the seeded source and makes one pass, every
// position's error moving each weight it uses alike; the step shrinks towards the end.
void Descend(FitPositions& positions, const std::vector<float>& targets, const FitOptions& options,
             std::vector<float>& weights);

// The mean absolute errors of `weights` on the fitted and the held-out positions.
FitReport Measure(const FitPositions& positions, const std::vector<float>& targets,
                  const std::vector<float>& weights);

// Fits `weights` (one stage, in discs, starting from what they hold) to `targets` (discs,
// one for each of `samples`); `featuresOf(sample, out)` writes the `perPosition` indices of
// the weights a sample uses. Single-threaded and seeded: the same input gives the same
// weights bit for bit.
template <class Sample, class FeaturesOf>
FitReport FitStage(const std::vector<Sample>& samples, const std::vector<float>& targets,
                   int perPosition, FeaturesOf&& featuresOf, const FitOptions& options,
                   std::vector<float>& weights, const AfterDescent& afterDescent = nullptr) {
  FitPositions positions;
  positions.perPosition = perPosition;
  positions.features.resize(samples.size() * static_cast<size_t>(perPosition));
  const auto validateEvery = static_cast<uint32_t>(options.validateEvery);
  for (size_t i = 0; i < samples.size(); ++i) {
    featuresOf(samples[i], &positions.features[i * static_cast<size_t>(perPosition)]);
    (samples[i].game % validateEvery == 0 ? positions.held : positions.fitted)
        .push_back(static_cast<uint32_t>(i));
  }
  Descend(positions, targets, options, weights);
  if (afterDescent) afterDescent(positions, weights);
  return Measure(positions, targets, weights);
}

// A stage's fitted weights in the file's units: hundredths of a disc, rounded, within
// +-32000.
void StoreHundredths(const std::vector<float>& weights, int16_t* stage);

}  // namespace train
