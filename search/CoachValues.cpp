// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's search on the game's board: its budget, and its values in discs.
#include "search/CoachValues.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "search/LargeBoardWeights.h"
#include "search/MidgameSearch.h"
#include "search/PatternWeights.h"

namespace search {

namespace {

// Discs per unit of the hand-weighted evaluation in each quarter of the game (by squares
// filled), from `tavolen-disc-scale --size N --games 2000 --seed 1 --threads 4` (its output
// for each size is in docs/MASTER-SEARCH.md). The 8 x 8 and 10 x 10 rows serve only when the
// learned weights failed to load.
constexpr int Stages = 4;
struct StageSlopes {
  int size;
  std::array<double, Stages> slope;
};
constexpr std::array<StageSlopes, 4> HandWeightedSlopes{{
    {8, {0.023660, 0.030214, 0.024681, 0.018925}},
    {10, {0.026066, 0.029231, 0.027580, 0.022504}},
    {16, {0.006959, 0.015808, 0.031047, 0.033131}},
    {20, {0.003932, 0.006575, 0.030489, 0.038710}},
}};

// Linear between the middles of the stages, flat beyond the first and last.
double HandWeightedSlope(int size, int empties) {
  const auto* row = std::find_if(HandWeightedSlopes.begin(), HandWeightedSlopes.end(),
                                 [size](const StageSlopes& s) { return s.size == size; });
  if (row == HandWeightedSlopes.end()) return 0;
  const double squares = size * size;
  const double filled = (squares - empties) / squares;  // 0 to 1
  const double at = std::clamp(filled * Stages - 0.5, 0.0, Stages - 1.0);
  const auto low = static_cast<size_t>(std::floor(at));
  const size_t high = std::min(low + 1, static_cast<size_t>(Stages - 1));
  const double t = at - static_cast<double>(low);
  return row->slope[low] * (1 - t) + row->slope[high] * t;
}

}  // namespace

Limits CoachLimits(int /*size*/) {
  Limits limits;
  limits.seconds = CoachSeconds;
  limits.probCut = false;
  limits.learnedEvaluation = true;
  limits.builtInLargeWeights = true;
  return limits;
}

bool CoachUsesLearnedWeights(int size) {
  if (size == 8) return BuiltInWeights() != nullptr;
  return BuiltInLargeWeights(size) != nullptr;
}

double CoachDiscs(int32_t score, bool exact, int size, int rootEmpties) {
  if (exact) return score;
  // Every one of the search's constants is the same on every size: 8 x 8's stand for all.
  constexpr int32_t Win = MidgameSearch<8>::Win;
  if (score >= Win / 2) return score - Win;
  if (score <= -Win / 2) return score + Win;
  if (CoachUsesLearnedWeights(size)) return score / 100.0;
  return score * HandWeightedSlope(size, rootEmpties);
}

CoachValues CoachValuesOf(const MoveValues& values, const engine::Position& position) {
  CoachValues out;
  out.depth = values.depth;
  out.exact = values.exact;
  const int empties = position.Size() * position.Size() - position.DiscsOnBoard();
  for (const MoveValue& v : values.moves) {
    CoachValue c;
    c.square = {static_cast<int16_t>(v.move.row), static_cast<int16_t>(v.move.col)};
    c.discs = static_cast<int>(std::lround(CoachDiscs(v.score, v.exact, position.Size(), empties)));
    c.exact = v.exact;
    out.moves.push_back(c);
  }
  // Best as shown: a move whose value reads the same as the best one's is as good to the eye.
  const int top = out.moves.empty() ? 0 : out.moves.front().discs;
  for (CoachValue& c : out.moves) c.best = c.discs == top;
  return out;
}

}  // namespace search
