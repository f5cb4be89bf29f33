// SPDX-License-Identifier: GPL-3.0-or-later
// The learned evaluation of a larger board: the sum of its stage's pattern and mobility weights.
#pragma once

#include <algorithm>
#include <cstdint>

#include "BitBoard.h"
#include "Evaluation.h"
#include "LargeBoardWeights.h"

namespace search {

// The weights a position uses, as indices into its stage's weights: a table entry for
// every placement, then one term each for the two sides' mobility, their frontiers and
// their stable edge discs, and the constant for the parity of the empty squares.
inline constexpr int LargeFeatureCount = largeboard::PlacementCount + 7;

template <int N>
void LargeBoardFeatures(const BitBoard<N>& b, int moverMoves, int opponentMoves,
                        int32_t* features) {
  using W = LargeBoardWeights;
  int32_t* f = features;
  for (const largeboard::Placement& p : largeboard::Placements<N>)
    *f++ = p.tableOffset + largeboard::PlacementIndex<N>(p, b.Mine(), b.Theirs());
  const SquareBits<N> empty = b.Empties();
  *f++ = W::MoverMobility + std::min(moverMoves, LargeMobilityTerms - 1);
  *f++ = W::OpponentMobility + std::min(opponentMoves, LargeMobilityTerms - 1);
  *f++ = W::MoverFrontier +
         std::min((Neighbours<N>(b.Theirs()) & empty).Count(), LargeFrontierTerms - 1);
  *f++ = W::OpponentFrontier +
         std::min((Neighbours<N>(b.Mine()) & empty).Count(), LargeFrontierTerms - 1);
  *f++ = W::MoverStable + std::min(Evaluation<N>::EdgeStable(b.Mine()), LargeStableTerms - 1);
  *f++ = W::OpponentStable + std::min(Evaluation<N>::EdgeStable(b.Theirs()), LargeStableTerms - 1);
  *f++ = W::Constant + (empty.Count() & 1);
}

// The score of `b` for its mover, who has `moverMoves` legal moves against the opponent's
// `opponentMoves`, in hundredths of a disc, kept within a whole board's difference so that
// any game's end (MidgameSearch::Win) ranks above it. `w` must be weights for N x N.
template <int N>
int32_t LargeBoardEvaluate(const LargeBoardWeights& w, const BitBoard<N>& b, int moverMoves,
                           int opponentMoves) {
  const int16_t* stage = w.Stage(LargeStageOf(b.EmptyCount(), N));
  int32_t features[LargeFeatureCount];
  LargeBoardFeatures<N>(b, moverMoves, opponentMoves, features);
  int32_t score = 0;
  for (const int32_t f : features) score += stage[f];
  return std::clamp(score, -100 * N * N, 100 * N * N);
}

}  // namespace search
