// SPDX-License-Identifier: GPL-3.0-or-later
// Fits a stage's weights: each position's error moves each of the weights it uses alike.
#include "Fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Random.h"

namespace train {

namespace {

// The model is linear: a position's value is the plain sum of the weights it names, so an index
// listed twice counts twice.
float Predict(const FitPositions& p, uint32_t i, const std::vector<float>& weights) {
  const int32_t* f = p.Of(i);
  float sum = 0;
  for (int k = 0; k < p.perPosition; ++k) sum += weights[static_cast<size_t>(f[k])];
  return sum;
}

}  // namespace

// Reorders `p.fitted` in place but leaves `features` alone; `targets` stays indexed by position
// number, not by place in the shuffled list.
void Descend(FitPositions& p, const std::vector<float>& targets, const FitOptions& o,
             std::vector<float>& weights) {
  Random random(o.seed, 0xF17);
  for (int epoch = 0; epoch < o.epochs; ++epoch) {
    // Fisher-Yates with the seeded source, then one pass.
    for (size_t i = p.fitted.size(); i > 1; --i)
      std::swap(p.fitted[i - 1], p.fitted[static_cast<size_t>(random.Next() % i)]);
    // Falls linearly by epoch: with rate 0.004 and 20 epochs, 0.004 at first, 0.0022 at epoch 10
    // and 0.00058 at the last.
    const auto rate = static_cast<float>(o.rate * (1.0 - 0.9 * epoch / o.epochs));
    for (const uint32_t i : p.fitted) {
      // Taken once, before any weight moves, so every weight of the position gets the same step.
      const float step = rate * (targets[i] - Predict(p, i, weights));
      const int32_t* f = p.Of(i);
      for (int k = 0; k < p.perPosition; ++k) weights[static_cast<size_t>(f[k])] += step;
    }
  }
}

FitReport Measure(const FitPositions& p, const std::vector<float>& targets,
                  const std::vector<float>& weights) {
  FitReport r;
  r.trainCount = p.fitted.size();
  r.validCount = p.held.size();
  for (const uint32_t i : p.fitted) r.trainError += std::fabs(targets[i] - Predict(p, i, weights));
  for (const uint32_t i : p.held) r.validError += std::fabs(targets[i] - Predict(p, i, weights));
  // An empty group keeps its error at 0 instead of dividing by zero.
  if (!p.fitted.empty()) r.trainError /= static_cast<double>(p.fitted.size());
  if (!p.held.empty()) r.validError /= static_cast<double>(p.held.size());
  return r;
}

void StoreHundredths(const std::vector<float>& weights, int16_t* stage) {
  for (size_t k = 0; k < weights.size(); ++k) {
    const long v = std::lround(weights[k] * 100.0f);
    // Clamped before the narrowing cast, which could otherwise wrap: 1.234 discs is stored as 123,
    // 400 discs as 32000.
    stage[k] = static_cast<int16_t>(std::clamp<long>(v, -32000, 32000));
  }
}

}  // namespace train
