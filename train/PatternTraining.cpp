// SPDX-License-Identifier: GPL-3.0-or-later
// Plays, labels and fits the 8 x 8 evaluation round by round, then its ProbCut margins.
#include "PatternTraining.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "Elapsed.h"
#include "Fit.h"
#include "Games.h"
#include "Labels.h"
#include "MarginFit.h"
#include "Parallel.h"
#include "Stages.h"
#include "search/BitBoard.h"
#include "search/PatternShapes.h"
#include "search/PatternWeights.h"

namespace train {

namespace {

using search::PatternWeights;

// The weights one position uses: an index into the stage's weights for each pattern
// placement, the two mobility terms, the constant and the parity weight.
constexpr int FeatureCount = search::patterns::PlacementCount + 4;

void Features(const Sample& s, int32_t* features) {
  namespace p = search::patterns;
  for (int i = 0; i < p::PlacementCount; ++i) {
    const p::Placement& pl = p::TheLayout.placements[static_cast<size_t>(i)];
    features[i] = p::TheLayout.shapes[static_cast<size_t>(pl.shape)].tableOffset +
                  p::PlacementIndex(pl, s.mine, s.theirs);
  }
  using Bits = search::SquareBits<8>;
  const search::BitBoard<8> b(Bits::FromWord(s.mine), Bits::FromWord(s.theirs));
  features[p::PlacementCount] =
      PatternWeights::MoverMobility + std::min(b.Moves().Count(), search::MobilityTerms - 1);
  features[p::PlacementCount + 1] = PatternWeights::OpponentMobility +
                                    std::min(b.OpponentMoves().Count(), search::MobilityTerms - 1);
  features[p::PlacementCount + 2] = PatternWeights::Constant;
  features[p::PlacementCount + 3] = PatternWeights::Parity + (s.Empties() & 1);
}

// One round's games: numbered after the rounds before, played by a search over `weights`
// (none: the hand-weighted evaluation), added to `all`.
void PlayRound(const PatternTrainingOptions& o, int round, const PatternWeights* weights,
               Clock::time_point start, std::vector<Sample>& all) {
  GameOptions g;
  g.seed = o.seed;
  g.threads = o.threads;
  g.games = o.games;
  g.firstGame = static_cast<uint32_t>(round) * static_cast<uint32_t>(o.games);
  g.weights = weights;
  g.skillGamesPercent = o.skillGamesPercent;
  const std::vector<Sample> games = PlayGames(g);
  all.insert(all.end(), games.begin(), games.end());
  std::fprintf(stderr, "round %d: %d games, %zu positions (%zu in all), played by %s, in %.1f s\n",
               round + 1, o.games, games.size(), all.size(),
               g.weights ? "the weights the round before fitted" : "the hand-weighted search",
               Since(start));
}

// The games so far, each position once in its stage.
std::vector<std::vector<Sample>> SplitAll(const std::vector<Sample>& all) {
  return SplitByStage(
      all, search::EvalStages,
      [](const Sample& s) {
        return s.mine * 0x9E3779B97F4A7C15ull ^
               (s.theirs + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull;
      },
      [](const Sample& s) { return search::StageOf(s.Empties()); });
}

// One stage's scores in discs: exact within `exactEmpties`, else searched with `weights`.
std::vector<float> Label(const std::vector<Sample>& samples, const PatternTrainingOptions& o,
                         const PatternWeights& weights, LabelTables& tables) {
  std::vector<float> targets(samples.size());
  ParallelFor(samples.size(), o.threads, [&](int thread, size_t i) {
    const Sample& p = samples[i];
    const auto t = static_cast<size_t>(thread);
    targets[i] = p.Empties() <= o.exactEmpties
                     ? static_cast<float>(ExactScore(p.mine, p.theirs, tables.exact[t]))
                     : static_cast<float>(SearchScore(p.mine, p.theirs, o.labelDepth, weights,
                                                      tables.searched[t])) /
                           100.0f;
  });
  return targets;
}

// Every stage from the end of the game backwards, each labelled with the ones after it.
void FitStages(const std::vector<std::vector<Sample>>& byStage, const PatternTrainingOptions& o,
               Clock::time_point start, PatternWeights& weights) {
  // One stage's fit starts from the weights of the stage fitted before it.
  std::vector<float> stageWeights(PatternWeights::StageSize, 0.0f);
  LabelTables tables(o.threads);
  for (int s = 0; s < search::EvalStages; ++s) {
    const std::vector<Sample>& samples = byStage[static_cast<size_t>(s)];
    StartFromLaterStage(weights, s);
    const std::vector<float> targets = Label(samples, o, weights, tables);
    const double labelled = Since(start);
    FitOptions f;
    f.epochs = o.epochs;
    f.seed = o.seed + static_cast<uint64_t>(s);
    const FitReport r = FitStage(samples, targets, FeatureCount, Features, f, stageWeights);
    StoreHundredths(stageWeights, weights.Stage(s));
    std::fprintf(stderr,
                 "stage %d (%d-%d empties): %zu positions, %zu held out; mean error %.2f discs "
                 "fitted, %.2f held out; labelled by %.1f s, fitted by %.1f s\n",
                 s, s * search::EmptiesPerStage + 1, (s + 1) * search::EmptiesPerStage,
                 r.trainCount, r.validCount, r.trainError, r.validError, labelled, Since(start));
  }
}

// ProbCut's margins, measured with the fitted weights.
void FitProbCut(const std::vector<std::vector<Sample>>& byStage, const PatternTrainingOptions& o,
                Clock::time_point start, PatternWeights& weights) {
  if (o.probCutPositions == 0) return;
  MarginOptions m;
  m.positionsPerStage = o.probCutPositions;
  m.maxDepth = o.probCutDepth;
  m.threads = o.threads;
  const std::string table = FitMargins(byStage, m, weights);
  std::fprintf(stderr, "%sProbCut fitted by %.1f s\n", table.c_str(), Since(start));
}

// What made the file, for its header.
std::string Header(const PatternTrainingOptions& o) {
  char command[512];
  std::snprintf(command, sizeof command,
                "tavolen-train --seed %llu --games %d --rounds %d --skill-games %d "
                "--exact-empties %d --label-depth %d --epochs %d --probcut-positions %d "
                "--probcut-depth %d --out FILE",
                static_cast<unsigned long long>(o.seed), o.games, o.rounds, o.skillGamesPercent,
                o.exactEmpties, o.labelDepth, o.epochs, o.probCutPositions, o.probCutDepth);
  return std::string("Tavolen's learned 8 x 8 evaluation: pattern weights for ") +
         std::to_string(search::EvalStages) +
         " stages and ProbCut fits.\nGenerated; do not edit. Made by (any --threads gives the "
         "same bytes):\n  " +
         command + "\n";
}

}  // namespace

std::string TrainPatterns(const PatternTrainingOptions& o) {
  const auto start = Clock::now();
  std::vector<Sample> all;
  std::unique_ptr<PatternWeights> weights;
  std::vector<std::vector<Sample>> byStage;
  for (int round = 0; round < o.rounds; ++round) {
    PlayRound(o, round, weights.get(), start, all);
    byStage = SplitAll(all);
    auto fitted = std::make_unique<PatternWeights>();
    FitStages(byStage, o, start, *fitted);
    weights = std::move(fitted);
  }
  FitProbCut(byStage, o, start, *weights);
  return weights->Serialise(Header(o));
}

}  // namespace train
