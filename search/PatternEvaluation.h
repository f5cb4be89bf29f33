// SPDX-License-Identifier: GPL-3.0-or-later
// The learned 8 x 8 evaluation: the sum of the stage's pattern and mobility weights.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "PatternWeights.h"

namespace search {

// The score of the position (the mover's discs `mine`, the opponent's `theirs`) for the
// mover, in hundredths of a disc, kept within a whole board's difference so that any
// game's end (MidgameSearch::Win) ranks above it.
inline int32_t PatternEvaluate(const PatternWeights& w, uint64_t mine, uint64_t theirs,
                               int moverMoves, int opponentMoves) {
  const int empties = 64 - std::popcount(mine | theirs);
  const int16_t* stage = w.Stage(StageOf(empties));
  int32_t score = stage[PatternWeights::Constant];
  for (int i = 0; i < patterns::PlacementCount; ++i) {
    const patterns::Placement& p = patterns::TheLayout.placements[static_cast<size_t>(i)];
    score += stage[patterns::TheLayout.shapes[static_cast<size_t>(p.shape)].tableOffset +
                   patterns::PlacementIndex(p, mine, theirs)];
  }
  score += stage[PatternWeights::MoverMobility + std::min(moverMoves, MobilityTerms - 1)];
  score += stage[PatternWeights::OpponentMobility + std::min(opponentMoves, MobilityTerms - 1)];
  return std::clamp(score, -6400, 6400);
}

}  // namespace search
