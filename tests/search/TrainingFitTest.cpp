// SPDX-License-Identifier: GPL-3.0-or-later
// The training's stage fit, shared by every board: what it fits, what it holds out, and the
// steps around it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "train/Fit.h"
#include "train/Stages.h"

namespace searchtest {
namespace {

// A position as the fit sees it: the game it comes from and the weights it uses.
struct Position {
  uint32_t game;
  int32_t kind;  // its own weight; every position also uses the shared constant
};

constexpr int Kinds = 6;
constexpr int32_t Constant = Kinds;
constexpr int32_t HeldOnly = Kinds - 1;  // the kind of the positions of held-out games only
const float Values[Kinds] = {3.0f, -2.0f, 0.5f, 7.0f, -4.5f, 9.0f};

void FeaturesOf(const Position& p, int32_t* features) {
  features[0] = p.kind;
  features[1] = Constant;
}

// Two positions per game, games 0 to 99; the held-out games' positions use HeldOnly.
std::vector<Position> Positions() {
  std::vector<Position> out;
  for (uint32_t i = 0; i < 200; ++i) {
    const uint32_t game = i / 2;
    out.push_back({game, game % 20 == 0 ? HeldOnly : static_cast<int32_t>(i % (Kinds - 1))});
  }
  return out;
}

std::vector<float> Targets(const std::vector<Position>& positions) {
  std::vector<float> t;
  for (const Position& p : positions) t.push_back(Values[p.kind]);
  return t;
}

train::FitOptions Options(int epochs, uint64_t seed) {
  train::FitOptions o;
  o.epochs = epochs;
  o.rate = 0.1;
  o.seed = seed;
  return o;
}

TEST(TrainingFit, FitsTheFittedGamesAndOnlyMeasuresTheHeldOutOnes) {
  const std::vector<Position> positions = Positions();
  const std::vector<float> targets = Targets(positions);
  std::vector<float> weights(Kinds + 1, 0.0f);
  const train::FitReport r =
      train::FitStage(positions, targets, 2, FeaturesOf, Options(200, 1), weights);
  EXPECT_EQ(r.trainCount, 190u);
  EXPECT_EQ(r.validCount, 10u);  // games 0, 20, 40, 60 and 80
  EXPECT_LT(r.trainError, 0.01);
  for (int k = 0; k < HeldOnly; ++k)
    EXPECT_NEAR(weights[static_cast<size_t>(k)] + weights[Constant], Values[k], 0.01) << k;
  // No held-out position moved a weight: theirs is still 0, so they are off by their value
  // less the constant.
  EXPECT_EQ(weights[HeldOnly], 0.0f);
  EXPECT_NEAR(r.validError, Values[HeldOnly] - weights[Constant], 1e-4);
}

TEST(TrainingFit, TheSameInputGivesTheSameWeightsBitForBitAndTheSeedOrdersThePasses) {
  const std::vector<Position> positions = Positions();
  const std::vector<float> targets = Targets(positions);
  auto fit = [&](uint64_t seed) {
    std::vector<float> w(Kinds + 1, 0.0f);
    train::FitStage(positions, targets, 2, FeaturesOf, Options(3, seed), w);
    return w;
  };
  EXPECT_EQ(fit(7), fit(7));
  EXPECT_NE(fit(7), fit(8));
}

TEST(TrainingFit, TheStepShrinksOverTheEpochsTowardsATenthOfTheRate) {
  // One position of a fitted game, one weight, target 1: the first epoch steps half the
  // error, the second (of two) 0.5 * (1 - 0.9 / 2) of what is left.
  const std::vector<Position> one = {{1, 0}};
  std::vector<float> weights(1, 0.0f);
  train::FitOptions o = Options(2, 1);
  o.rate = 0.5;
  train::FitStage(
      one, {1.0f}, 1, [](const Position& p, int32_t* f) { f[0] = p.kind; }, o, weights);
  EXPECT_NEAR(weights[0], 0.5 + 0.275 * 0.5, 1e-6);
}

TEST(TrainingFit, RunsTheStepAfterTheDescentOnTheFittedPositionsAndMeasuresItsWeights) {
  const std::vector<Position> positions = Positions();
  const std::vector<float> targets = Targets(positions);
  std::vector<float> weights(Kinds + 1, 0.0f);
  size_t calls = 0;
  const train::FitReport r =
      train::FitStage(positions, targets, 2, FeaturesOf, Options(200, 1), weights,
                      [&](const train::FitPositions& p, std::vector<float>& w) {
                        ++calls;
                        EXPECT_EQ(p.fitted.size(), 190u);
                        EXPECT_EQ(p.held.size(), 10u);
                        EXPECT_EQ(p.Of(p.held[0])[0], HeldOnly);
                        EXPECT_EQ(p.Of(p.fitted[0])[1], Constant);
                        w[Constant] += 1.0f;  // every fitted position now one disc too high
                      });
  EXPECT_EQ(calls, 1u);
  EXPECT_NEAR(r.trainError, 1.0, 0.01);
}

TEST(TrainingFit, StoresWeightsInHundredthsRoundedAndWithinTheFilesRange) {
  struct Case {
    float discs;
    int16_t stored;
  };
  const Case cases[] = {{1.234f, 123},      {-0.006f, -1},     {0.004f, 0},     {2.5f, 250},
                        {-319.99f, -31999}, {320.004f, 32000}, {400.0f, 32000}, {-1000.0f, -32000}};
  std::vector<float> weights;
  for (const Case& c : cases) weights.push_back(c.discs);
  std::vector<int16_t> stage(weights.size() + 1, 77);
  train::StoreHundredths(weights, stage.data());
  for (size_t k = 0; k < weights.size(); ++k)
    EXPECT_EQ(stage[k], cases[k].stored) << cases[k].discs;
  EXPECT_EQ(stage.back(), 77) << "wrote past the stage";
}

TEST(TrainingStages, EachPositionGoesOnceIntoItsStageInTheOrderOfTheGames) {
  struct Sample {
    uint64_t key;
    int stage;
  };
  const std::vector<Sample> all = {{5, 1}, {9, 0}, {5, 1}, {2, 1}, {9, 0}, {4, 2}, {7, 0}};
  const auto byStage = train::SplitByStage(
      all, 3, [](const Sample& s) { return s.key; }, [](const Sample& s) { return s.stage; });
  ASSERT_EQ(byStage.size(), 3u);
  auto keys = [&](int stage) {
    std::vector<uint64_t> k;
    for (const Sample& s : byStage[static_cast<size_t>(stage)]) k.push_back(s.key);
    return k;
  };
  EXPECT_EQ(keys(0), (std::vector<uint64_t>{9, 7}));
  EXPECT_EQ(keys(1), (std::vector<uint64_t>{5, 2}));
  EXPECT_EQ(keys(2), (std::vector<uint64_t>{4}));
}

// Three stages of three weights each.
struct StagedWeights {
  static constexpr int StageSize = 3;
  int16_t values[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  int16_t* Stage(int s) { return values + s * StageSize; }
};

TEST(TrainingStages, AStageStartsAsTheOneFittedBeforeIt) {
  StagedWeights w;
  train::StartFromLaterStage(w, 0);
  EXPECT_EQ(std::vector<int16_t>(w.values, w.values + 9),
            (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  train::StartFromLaterStage(w, 2);
  EXPECT_EQ(std::vector<int16_t>(w.values, w.values + 9),
            (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 4, 5, 6}));
}

}  // namespace
}  // namespace searchtest
