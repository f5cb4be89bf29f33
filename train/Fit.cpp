// SPDX-License-Identifier: GPL-3.0-or-later
// Fits a stage's weights: each position's error moves each of the weights it uses alike.
#include "Fit.h"

#include <cmath>
#include <numeric>

#include "Random.h"
#include "search/BitBoard.h"
#include "search/PatternWeights.h"

namespace train {

using Bits = search::SquareBits<8>;

// The caller provides room for FeatureCount entries. Each entry indexes the same flat weight
// vector, so a position's evaluation is simply the sum of the weights found there.
void Features(uint64_t mine, uint64_t theirs, int32_t* features) {
  namespace p = search::patterns;
  // The header writes the placement count as a plain 46; this stops the build if the layout and
  // that number drift apart.
  static_assert(p::PlacementCount + 3 == FeatureCount);
  for (int i = 0; i < p::PlacementCount; ++i) {
    const p::Placement& pl = p::TheLayout.placements[static_cast<size_t>(i)];
    // The offset belongs to the shape, so placements of the same shape share one table and train
    // the same weights.
    features[i] = p::TheLayout.shapes[static_cast<size_t>(pl.shape)].tableOffset +
                  p::PlacementIndex(pl, mine, theirs);
  }
  const search::BitBoard<8> b(Bits::FromWord(mine), Bits::FromWord(theirs));
  using W = search::PatternWeights;
  // Counts beyond the last mobility slot all share that slot, which keeps the index inside its own
  // group of weights.
  features[p::PlacementCount] =
      W::MoverMobility + std::min(b.Moves().Count(), search::MobilityTerms - 1);
  features[p::PlacementCount + 1] =
      W::OpponentMobility + std::min(b.OpponentMoves().Count(), search::MobilityTerms - 1);
  features[p::PlacementCount + 2] = W::Constant;
}

FitReport FitStage(const std::vector<Sample>& samples, const std::vector<float>& targets,
                   const FitOptions& o, std::vector<float>& weights) {
  std::vector<int32_t> features(samples.size() * FeatureCount);
  std::vector<uint32_t> train, valid;
  // The split goes by game, not by position, so closely related positions of one game never land
  // on both sides. With validateEvery at 20, games 0, 20, 40 and so on are held out.
  for (size_t i = 0; i < samples.size(); ++i) {
    Features(samples[i].mine, samples[i].theirs, &features[i * FeatureCount]);
    (samples[i].game % static_cast<uint32_t>(o.validateEvery) == 0 ? valid : train)
        .push_back(static_cast<uint32_t>(i));
  }
  auto predict = [&](uint32_t i) {
    const int32_t* f = &features[size_t{i} * FeatureCount];
    float sum = 0;
    for (int k = 0; k < FeatureCount; ++k) sum += weights[static_cast<size_t>(f[k])];
    return sum;
  };
  Random random(o.seed, 0xF17);
  for (int epoch = 0; epoch < o.epochs; ++epoch) {
    // Fisher-Yates with the seeded source, then one pass; the step shrinks towards the end.
    for (size_t i = train.size(); i > 1; --i)
      std::swap(train[i - 1], train[static_cast<size_t>(random.Next() % i)]);
    // With the defaults the rate starts at 0.004 and falls to 0.004 * (1 - 0.9 * 19 / 20) =
    // 0.00058 in the last epoch.
    const auto rate = static_cast<float>(o.rate * (1.0 - 0.9 * epoch / o.epochs));
    for (const uint32_t i : train) {
      // The error is taken once, before any weight moves. At rate 0.004 an error of 2 discs adds
      // 0.008 to each weight, so 49 distinct weights move the prediction by 0.392.
      const float step = rate * (targets[i] - predict(i));
      const int32_t* f = &features[size_t{i} * FeatureCount];
      for (int k = 0; k < FeatureCount; ++k) weights[static_cast<size_t>(f[k])] += step;
    }
  }
  FitReport r;
  r.trainCount = train.size();
  r.validCount = valid.size();
  // Both errors are measured with the final weights, after the last epoch. An empty side keeps its
  // error at 0.
  for (const uint32_t i : train) r.trainError += std::fabs(targets[i] - predict(i));
  for (const uint32_t i : valid) r.validError += std::fabs(targets[i] - predict(i));
  if (!train.empty()) r.trainError /= static_cast<double>(train.size());
  if (!valid.empty()) r.validError /= static_cast<double>(valid.size());
  return r;
}

}  // namespace train
