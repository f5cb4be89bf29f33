// SPDX-License-Identifier: GPL-3.0-or-later
// Plays, labels and fits the larger boards' evaluation, one board size at a time.
#include "LargeBoardTraining.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Parallel.h"
#include "Random.h"
#include "search/BitBoard.h"
#include "search/EndgameSolver.h"
#include "search/LargeBoardEvaluation.h"
#include "search/MidgameSearch.h"
#include "search/SearchBudget.h"
#include "search/TranspositionTable.h"
#include "search/Zobrist.h"

namespace train {

namespace {

using search::LargeBoardWeights;

// A position of a training game, seen from its mover.
template <int N>
struct LargeSample {
  search::BitBoard<N> board;
  uint32_t game = 0;
};

template <int N>
int RandomMove(const search::BitBoard<N>& b, Random& random) {
  search::SquareBits<N> moves = b.Moves();
  int pick = random.Below(moves.Count());
  int sq = moves.PopFirst();
  while (pick-- > 0) sq = moves.PopFirst();
  return sq;
}

// The hand-weighted search's choice at `depth` plies; ties go to the lower square.
template <int N>
int SearchedMove(const search::BitBoard<N>& b, int depth, search::TranspositionTable& table) {
  search::SearchBudget budget(search::Limits{}, nullptr);
  search::MidgameSearch<N> midgame(budget, table);
  constexpr int32_t Infinity = search::MidgameSearch<N>::Infinity;
  search::SquareBits<N> moves = b.Moves();
  int best = -1;
  int32_t bestScore = -Infinity;
  while (moves.Any()) {
    const int sq = moves.PopFirst();
    const int32_t score =
        -midgame.Search(b.Play(sq, b.Flips(sq)), depth - 1, -Infinity, -bestScore);
    if (score > bestScore) {
      bestScore = score;
      best = sq;
    }
  }
  return best;
}

// One game: random openings of 4 to 20 plies, then the search with one move in twelve
// random. Depends only on the seed and `game`.
template <int N>
std::vector<LargeSample<N>> PlayOne(const LargeTrainingOptions& o, uint32_t game,
                                    search::TranspositionTable& table) {
  Random random(o.seed, game);
  table.Clear();
  std::vector<LargeSample<N>> out;
  search::BitBoard<N> b = search::BitBoard<N>::Start();
  const int opening = 4 + random.Below(16);
  const auto phase = static_cast<int>(random.Below(o.sampleEvery));
  for (int ply = 0;; ++ply) {
    if (!b.Moves().Any()) {
      if (!b.OpponentMoves().Any()) break;
      b = b.Passed();
      continue;
    }
    if (ply % o.sampleEvery == phase) out.push_back(LargeSample<N>{b, game});
    const bool randomMove = ply < opening || random.Below(12) == 0;
    const int sq = randomMove ? RandomMove(b, random) : SearchedMove(b, o.playDepth, table);
    b = b.Play(sq, b.Flips(sq));
  }
  return out;
}

template <int N>
std::vector<LargeSample<N>> PlayGames(const LargeTrainingOptions& o) {
  std::vector<std::vector<LargeSample<N>>> games(static_cast<size_t>(o.games));
  std::vector<search::TranspositionTable> tables;
  for (int t = 0; t < o.threads; ++t) tables.emplace_back(1);
  ParallelFor(games.size(), o.threads, [&](int thread, size_t g) {
    games[g] = PlayOne<N>(o, static_cast<uint32_t>(g), tables[static_cast<size_t>(thread)]);
  });
  std::vector<LargeSample<N>> all;
  for (const auto& g : games) all.insert(all.end(), g.begin(), g.end());
  return all;
}

template <int N>
int ExactScore(const search::BitBoard<N>& b, search::TranspositionTable& table) {
  search::SearchBudget budget(search::Limits{}, nullptr);
  search::EndgameSolver<N> solver(budget, table);
  return solver.Solve(b, -N * N, N * N);
}

// A full-width search with the weights fitted so far, in hundredths of a disc; a game's end
// counts its disc difference. The table is cleared first, so the value depends on the
// position alone.
template <int N>
int32_t SearchScore(const search::BitBoard<N>& b, int depth, const LargeBoardWeights& weights,
                    search::TranspositionTable& table) {
  table.Clear();
  search::Limits limits;
  // A view of the trainer's weights: the search does not own them.
  limits.largeWeights = std::shared_ptr<const LargeBoardWeights>(
      std::shared_ptr<const LargeBoardWeights>(), &weights);
  search::SearchBudget budget(limits, nullptr);
  search::MidgameSearch<N> midgame(budget, table, limits);
  constexpr int32_t Win = search::MidgameSearch<N>::Win;
  constexpr int32_t Infinity = search::MidgameSearch<N>::Infinity;
  const int32_t v = midgame.Search(b, depth, -Infinity, Infinity);
  if (v >= Win / 2) return (v - Win) * 100;
  if (v <= -Win / 2) return (v + Win) * 100;
  return v;
}

inline constexpr int FeatureCount = search::LargeFeatureCount;

template <int N>
void Features(const search::BitBoard<N>& b, int32_t* features) {
  search::LargeBoardFeatures<N>(b, b.Moves().Count(), b.OpponentMoves().Count(), features);
}

struct FitReport {
  size_t trainCount = 0, validCount = 0;
  double trainError = 0, validError = 0;  // mean absolute error in discs
};

// Least squares by stochastic gradient descent, as on 8 x 8: single-threaded and seeded,
// games whose number is a multiple of 20 held out to measure the error.
// The stage's weights in segments that every position uses alike: each shape's table (one
// entry for each of its placements), each count's terms (one entry), and the constants.
struct Segment {
  int begin, end, perPosition;
};

std::vector<Segment> Segments() {
  namespace lb = search::largeboard;
  using W = LargeBoardWeights;
  std::vector<Segment> out;
  for (int s = 0; s < lb::ShapeCount; ++s) {
    int placements = 0;
    for (const lb::Placement& p : lb::Placements<10>) placements += p.shape == s;
    const int begin = lb::Tables.offset[static_cast<size_t>(s)];
    out.push_back({begin, begin + lb::Power3(lb::ShapeDefinitions[static_cast<size_t>(s)].count),
                   placements});
  }
  for (const auto& [begin, end] : {std::pair{W::MoverMobility, W::OpponentMobility},
                                   {W::OpponentMobility, W::MoverFrontier},
                                   {W::MoverFrontier, W::OpponentFrontier},
                                   {W::OpponentFrontier, W::MoverStable},
                                   {W::MoverStable, W::OpponentStable},
                                   {W::OpponentStable, W::Constant}})
    out.push_back({begin, end, 1});
  return out;
}

// Moves each segment's mean over the positions' features into the constants, which leaves
// every fitted position's value as it was. Then a weight the training never met (still 0)
// counts as an average one: left below the mean, such weights would look like bonuses, and
// the search would steer for patterns it knows nothing about. `seen` marks the weights met
// in this stage or an earlier one.
void CentreSegments(const std::vector<int32_t>& features, const std::vector<uint32_t>& fitted,
                    std::vector<uint8_t>& seen, std::vector<float>& weights) {
  for (const uint32_t i : fitted) {
    const int32_t* f = &features[size_t{i} * FeatureCount];
    for (int k = 0; k < FeatureCount; ++k) seen[static_cast<size_t>(f[k])] = 1;
  }
  if (fitted.empty()) return;
  float shift = 0;
  for (const Segment& g : Segments()) {
    double sum = 0;
    size_t count = 0;
    for (const uint32_t i : fitted) {
      const int32_t* f = &features[size_t{i} * FeatureCount];
      for (int k = 0; k < FeatureCount; ++k) {
        if (f[k] >= g.begin && f[k] < g.end) {
          sum += weights[static_cast<size_t>(f[k])];
          ++count;
        }
      }
    }
    const auto mean = static_cast<float>(sum / static_cast<double>(count));
    for (int k = g.begin; k < g.end; ++k) {
      if (seen[static_cast<size_t>(k)]) weights[static_cast<size_t>(k)] -= mean;
    }
    shift += mean * static_cast<float>(g.perPosition);
  }
  weights[LargeBoardWeights::Constant] += shift;
  weights[LargeBoardWeights::Constant + 1] += shift;
}

template <int N>
FitReport FitStage(const std::vector<LargeSample<N>>& samples, const std::vector<float>& targets,
                   int epochs, uint64_t seed, std::vector<uint8_t>* seen,
                   std::vector<float>& weights) {
  constexpr double Rate = 0.004;
  std::vector<int32_t> features(samples.size() * FeatureCount);
  std::vector<uint32_t> fitted, held;
  for (size_t i = 0; i < samples.size(); ++i) {
    Features<N>(samples[i].board, &features[i * FeatureCount]);
    (samples[i].game % 20 == 0 ? held : fitted).push_back(static_cast<uint32_t>(i));
  }
  auto predict = [&](uint32_t i) {
    const int32_t* f = &features[size_t{i} * FeatureCount];
    float sum = 0;
    for (int k = 0; k < FeatureCount; ++k) sum += weights[static_cast<size_t>(f[k])];
    return sum;
  };
  Random random(seed, 0xF17);
  for (int epoch = 0; epoch < epochs; ++epoch) {
    for (size_t i = fitted.size(); i > 1; --i)
      std::swap(fitted[i - 1], fitted[static_cast<size_t>(random.Next() % i)]);
    const auto rate = static_cast<float>(Rate * (1.0 - 0.9 * epoch / epochs));
    for (const uint32_t i : fitted) {
      const float step = rate * (targets[i] - predict(i));
      const int32_t* f = &features[size_t{i} * FeatureCount];
      for (int k = 0; k < FeatureCount; ++k) weights[static_cast<size_t>(f[k])] += step;
    }
  }
  if (seen) CentreSegments(features, fitted, *seen, weights);
  FitReport r;
  r.trainCount = fitted.size();
  r.validCount = held.size();
  for (const uint32_t i : fitted) r.trainError += std::fabs(targets[i] - predict(i));
  for (const uint32_t i : held) r.validError += std::fabs(targets[i] - predict(i));
  if (!fitted.empty()) r.trainError /= static_cast<double>(fitted.size());
  if (!held.empty()) r.validError /= static_cast<double>(held.size());
  return r;
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <int N>
std::string Train(const LargeTrainingOptions& o) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<LargeSample<N>> all = PlayGames<N>(o);
  std::fprintf(stderr, "%d games, %zu positions in %.1f s\n", o.games, all.size(), Since(start));

  std::vector<std::vector<LargeSample<N>>> byStage(search::LargeEvalStages);
  {
    std::unordered_set<uint64_t> seen;
    for (const LargeSample<N>& s : all) {
      if (seen.insert(search::Zobrist<N>::Key(s.board)).second)
        byStage[static_cast<size_t>(search::LargeStageOf(s.board.EmptyCount(), N))].push_back(s);
    }
  }

  LargeBoardWeights weights(N);
  std::vector<float> stageWeights(LargeBoardWeights::StageSize, 0.0f);
  std::vector<uint8_t> seen(LargeBoardWeights::StageSize, 0);
  std::vector<search::TranspositionTable> exactTables, searchTables;
  for (int t = 0; t < o.threads; ++t) {
    exactTables.emplace_back(16);
    searchTables.emplace_back(1);
  }
  for (int s = 0; s < search::LargeEvalStages; ++s) {
    const std::vector<LargeSample<N>>& samples = byStage[static_cast<size_t>(s)];
    // The stage starts as the one after it in the game, so the searches that score its
    // positions meet weights of a neighbouring stage where they end inside this one.
    if (s > 0) {
      std::copy(weights.Stage(s - 1), weights.Stage(s - 1) + LargeBoardWeights::StageSize,
                weights.Stage(s));
    }
    std::vector<float> targets(samples.size());
    std::vector<uint8_t> scored(samples.size(), 0);
    // Scores every position not scored yet with at most `upTo` empties.
    auto score = [&](int upTo) {
      ParallelFor(samples.size(), o.threads, [&](int thread, size_t i) {
        const search::BitBoard<N>& b = samples[i].board;
        if (scored[i] || b.EmptyCount() > upTo) return;
        scored[i] = 1;
        targets[i] =
            b.EmptyCount() <= o.exactEmpties
                ? static_cast<float>(ExactScore<N>(b, exactTables[static_cast<size_t>(thread)]))
                : static_cast<float>(SearchScore<N>(b, o.labelDepth, weights,
                                                    searchTables[static_cast<size_t>(thread)])) /
                      100.0f;
      });
    };
    auto store = [&] {
      int16_t* out = weights.Stage(s);
      for (int k = 0; k < LargeBoardWeights::StageSize; ++k) {
        const long v = std::lround(stageWeights[static_cast<size_t>(k)] * 100.0f);
        out[k] = static_cast<int16_t>(std::clamp<long>(v, -32000, 32000));
      }
    };
    if (s == 0) {
      // The last stage of the game has no fitted weights to search with, and on the larger
      // boards it reaches beyond the solver (1 to 40 empties on 20 x 20): the positions past
      // the solver's reach are scored in bands of six empties, each band by searches over
      // the stage as fitted to every position scored before it.
      int most = 0;
      for (const LargeSample<N>& p : samples) most = std::max(most, p.board.EmptyCount());
      for (int upTo = o.exactEmpties; upTo < most; upTo += 6) {
        score(upTo);
        std::vector<LargeSample<N>> part;
        std::vector<float> partTargets;
        for (size_t i = 0; i < samples.size(); ++i) {
          if (!scored[i]) continue;
          part.push_back(samples[i]);
          partTargets.push_back(targets[i]);
        }
        FitStage<N>(part, partTargets, o.epochs, o.seed + 1000 + static_cast<uint64_t>(upTo),
                    nullptr, stageWeights);
        store();
      }
    }
    score(N * N);
    const double labelled = Since(start);
    const FitReport r = FitStage<N>(samples, targets, o.epochs, o.seed + static_cast<uint64_t>(s),
                                    o.centre ? &seen : nullptr, stageWeights);
    store();
    std::fprintf(stderr,
                 "stage %d: %zu positions, %zu held out; mean error %.2f discs fitted, %.2f "
                 "held out; labelled by %.1f s, fitted by %.1f s\n",
                 s, r.trainCount, r.validCount, r.trainError, r.validError, labelled, Since(start));
  }

  char command[512];
  std::snprintf(command, sizeof command,
                "tavolen-train --size %d --seed %llu --games %d --play-depth %d "
                "--sample-every %d --exact-empties %d --label-depth %d --epochs %d%s --out FILE",
                N, static_cast<unsigned long long>(o.seed), o.games, o.playDepth, o.sampleEvery,
                o.exactEmpties, o.labelDepth, o.epochs, o.centre ? " --centre" : "");
  const std::string header = "Tavolen's learned " + std::to_string(N) + " x " + std::to_string(N) +
                             " evaluation: pattern weights for " +
                             std::to_string(search::LargeEvalStages) +
                             " stages.\nGenerated; do not edit. Made by (any --threads gives "
                             "the same bytes):\n  " +
                             command + "\n";
  return weights.Serialise(header);
}

}  // namespace

std::string TrainLargeBoard(const LargeTrainingOptions& options) {
  switch (options.size) {
    case 10:
      return Train<10>(options);
    case 16:
      return Train<16>(options);
    case 20:
      return Train<20>(options);
    default:
      throw std::invalid_argument("the larger boards are 10, 16 and 20 squares a side");
  }
}

}  // namespace train
