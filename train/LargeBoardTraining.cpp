// SPDX-License-Identifier: GPL-3.0-or-later
// Plays, labels and fits the larger boards' evaluation, one board size at a time.
#include "LargeBoardTraining.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Elapsed.h"
#include "Fit.h"
#include "LargeEvaluationError.h"
#include "Parallel.h"
#include "Random.h"
#include "Stages.h"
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
  bool blackToMove = false;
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
  bool blackToMove = true;
  for (int ply = 0;; ++ply) {
    if (!b.Moves().Any()) {
      if (!b.OpponentMoves().Any()) break;
      b = b.Passed();
      blackToMove = !blackToMove;
      continue;
    }
    if (ply % o.sampleEvery == phase) out.push_back(LargeSample<N>{b, game, blackToMove});
    const bool randomMove = ply < opening || random.Below(12) == 0;
    const int sq = randomMove ? RandomMove(b, random) : SearchedMove(b, o.playDepth, table);
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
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
void Features(const LargeSample<N>& s, int32_t* features) {
  search::LargeBoardFeatures<N>(s.board, s.board.Moves().Count(), s.board.OpponentMoves().Count(),
                                features);
}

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

// Moves each segment's mean over the fitted positions' features into the constants, which
// leaves every fitted position's value as it was. Then a weight the training never met
// (still 0) counts as an average one: left below the mean, such weights would look like
// bonuses, and the search would steer for patterns it knows nothing about. `seen` marks the
// weights met in this stage or an earlier one.
void CentreSegments(const FitPositions& p, std::vector<uint8_t>& seen,
                    std::vector<float>& weights) {
  for (const uint32_t i : p.fitted) {
    const int32_t* f = p.Of(i);
    for (int k = 0; k < p.perPosition; ++k) seen[static_cast<size_t>(f[k])] = 1;
  }
  if (p.fitted.empty()) return;
  float shift = 0;
  for (const Segment& g : Segments()) {
    double sum = 0;
    size_t count = 0;
    for (const uint32_t i : p.fitted) {
      const int32_t* f = p.Of(i);
      for (int k = 0; k < p.perPosition; ++k) {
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

// The fit as on 8 x 8; with `seen`, the segments centred after it.
template <int N>
FitReport FitLargeStage(const std::vector<LargeSample<N>>& samples,
                        const std::vector<float>& targets, int epochs, uint64_t seed,
                        std::vector<uint8_t>* seen, std::vector<float>& weights) {
  FitOptions f;
  f.epochs = epochs;
  f.seed = seed;
  AfterDescent centre;
  if (seen) {
    centre = [seen](const FitPositions& p, std::vector<float>& w) { CentreSegments(p, *seen, w); };
  }
  return FitStage(samples, targets, FeatureCount, Features<N>, f, weights, centre);
}

// The games, each position once in its stage.
template <int N>
std::vector<std::vector<LargeSample<N>>> PlayAndSplit(const LargeTrainingOptions& o,
                                                      Clock::time_point start) {
  const std::vector<LargeSample<N>> all = PlayGames<N>(o);
  std::fprintf(stderr, "%d games, %zu positions in %.1f s\n", o.games, all.size(), Since(start));
  return SplitByStage(
      all, search::LargeEvalStages,
      [](const LargeSample<N>& s) { return search::Zobrist<N>::Key(s.board); },
      [](const LargeSample<N>& s) { return search::LargeStageOf(s.board.EmptyCount(), N); });
}

// Scores one stage's positions in discs: exact within `exactEmpties`, else searched with
// the weights fitted so far. Score(upTo) scores those not scored yet with at most `upTo`
// empties.
template <int N>
class StageLabels {
 public:
  StageLabels(const std::vector<LargeSample<N>>& samples, const LargeTrainingOptions& o,
              const LargeBoardWeights& weights, LabelTables& tables)
      : samples_(samples),
        o_(o),
        weights_(weights),
        tables_(tables),
        targets_(samples.size()),
        scored_(samples.size(), 0) {}

  void Score(int upTo) {
    ParallelFor(samples_.size(), o_.threads, [&](int thread, size_t i) {
      const search::BitBoard<N>& b = samples_[i].board;
      if (scored_[i] || b.EmptyCount() > upTo) return;
      scored_[i] = 1;
      const auto t = static_cast<size_t>(thread);
      targets_[i] = b.EmptyCount() <= o_.exactEmpties
                        ? static_cast<float>(ExactScore<N>(b, tables_.exact[t]))
                        : static_cast<float>(
                              SearchScore<N>(b, o_.labelDepth, weights_, tables_.searched[t])) /
                              100.0f;
    });
  }
  const std::vector<float>& Targets() const { return targets_; }
  bool Scored(size_t i) const { return scored_[i] != 0; }

 private:
  const std::vector<LargeSample<N>>& samples_;
  const LargeTrainingOptions& o_;
  const LargeBoardWeights& weights_;
  LabelTables& tables_;
  std::vector<float> targets_;
  std::vector<uint8_t> scored_;
};

// The last stage of the game has no fitted weights to search with, and on the larger boards
// it reaches beyond the solver (1 to 40 empties on 20 x 20): the positions past the
// solver's reach are scored in bands of six empties, each band by searches over the stage
// as fitted to every position scored before it.
template <int N>
void FitLastStageInBands(const std::vector<LargeSample<N>>& samples, StageLabels<N>& labels,
                         const LargeTrainingOptions& o, std::vector<float>& stageWeights,
                         LargeBoardWeights& weights) {
  int most = 0;
  for (const LargeSample<N>& p : samples) most = std::max(most, p.board.EmptyCount());
  for (int upTo = o.exactEmpties; upTo < most; upTo += 6) {
    labels.Score(upTo);
    std::vector<LargeSample<N>> part;
    std::vector<float> partTargets;
    for (size_t i = 0; i < samples.size(); ++i) {
      if (!labels.Scored(i)) continue;
      part.push_back(samples[i]);
      partTargets.push_back(labels.Targets()[i]);
    }
    FitLargeStage<N>(part, partTargets, o.epochs, o.seed + 1000 + static_cast<uint64_t>(upTo),
                     nullptr, stageWeights);
    StoreHundredths(stageWeights, weights.Stage(0));
  }
}

// Every stage from the end of the game backwards, each labelled with the ones after it.
template <int N>
void FitStages(const std::vector<std::vector<LargeSample<N>>>& byStage,
               const LargeTrainingOptions& o, Clock::time_point start, LargeBoardWeights& weights) {
  // One stage's fit starts from the weights of the stage (or band) fitted before it.
  std::vector<float> stageWeights(LargeBoardWeights::StageSize, 0.0f);
  std::vector<uint8_t> seen(LargeBoardWeights::StageSize, 0);
  LabelTables tables(o.threads);
  for (int s = 0; s < search::LargeEvalStages; ++s) {
    const std::vector<LargeSample<N>>& samples = byStage[static_cast<size_t>(s)];
    StartFromLaterStage(weights, s);
    StageLabels<N> labels(samples, o, weights, tables);
    if (s == 0) FitLastStageInBands<N>(samples, labels, o, stageWeights, weights);
    labels.Score(N * N);
    const double labelled = Since(start);
    const FitReport r =
        FitLargeStage<N>(samples, labels.Targets(), o.epochs, o.seed + static_cast<uint64_t>(s),
                         o.centre ? &seen : nullptr, stageWeights);
    StoreHundredths(stageWeights, weights.Stage(s));
    std::fprintf(stderr,
                 "stage %d: %zu positions, %zu held out; mean error %.2f discs fitted, %.2f "
                 "held out; labelled by %.1f s, fitted by %.1f s\n",
                 s, r.trainCount, r.validCount, r.trainError, r.validError, labelled, Since(start));
  }
}

// What made the file, for its header.
template <int N>
std::string Header(const LargeTrainingOptions& o) {
  char command[512];
  std::snprintf(command, sizeof command,
                "tavolen-train --size %d --seed %llu --games %d --play-depth %d "
                "--sample-every %d --exact-empties %d --label-depth %d --epochs %d%s --out FILE",
                N, static_cast<unsigned long long>(o.seed), o.games, o.playDepth, o.sampleEvery,
                o.exactEmpties, o.labelDepth, o.epochs, o.centre ? " --centre" : "");
  return "Tavolen's learned " + std::to_string(N) + " x " + std::to_string(N) +
         " evaluation: pattern weights for " + std::to_string(search::LargeEvalStages) +
         " stages.\nGenerated; do not edit. Made by (any --threads gives the same bytes):\n  " +
         command + "\n";
}

template <int N>
std::string Train(const LargeTrainingOptions& o) {
  const auto start = Clock::now();
  const std::vector<std::vector<LargeSample<N>>> byStage = PlayAndSplit<N>(o, start);
  LargeBoardWeights weights(N);
  FitStages<N>(byStage, o, start, weights);
  return weights.Serialise(Header<N>(o));
}

// `count` positions with `empties` empty squares, one a game, each with its exact score.
template <int N>
std::string KnownAnswers(const LargeTrainingOptions& o, int count, int empties) {
  LargeTrainingOptions g = o;
  g.sampleEvery = 1;
  g.games = count + count / 4 + 8;
  std::vector<LargeSample<N>> chosen;
  for (const LargeSample<N>& s : PlayGames<N>(g)) {
    if (s.board.EmptyCount() != empties || (!chosen.empty() && chosen.back().game == s.game))
      continue;
    chosen.push_back(s);
    if (chosen.size() == static_cast<size_t>(count)) break;
  }
  std::vector<int> scores(chosen.size());
  std::vector<search::TranspositionTable> tables;
  for (int t = 0; t < o.threads; ++t) tables.emplace_back(64);
  ParallelFor(chosen.size(), o.threads, [&](int thread, size_t i) {
    scores[i] = ExactScore<N>(chosen[i].board, tables[static_cast<size_t>(thread)]);
  });
  std::string text;
  for (size_t i = 0; i < chosen.size(); ++i)
    text += LargeKnownAnswerLine<N>(chosen[i].board, chosen[i].blackToMove, scores[i]) + "\n";
  return text;
}

}  // namespace

std::string LargeKnownAnswers(const LargeTrainingOptions& options, int count, int empties) {
  switch (options.size) {
    case 10:
      return KnownAnswers<10>(options, count, empties);
    case 16:
      return KnownAnswers<16>(options, count, empties);
    case 20:
      return KnownAnswers<20>(options, count, empties);
    default:
      throw std::invalid_argument("the larger boards are 10, 16 and 20 squares a side");
  }
}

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
