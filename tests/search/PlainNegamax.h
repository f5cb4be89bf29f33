// SPDX-License-Identifier: GPL-3.0-or-later
// The search's values the slow way: every line searched, no pruning, no table, no order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "search/BitBoard.h"
#include "search/Evaluation.h"
#include "search/MidgameSearch.h"

namespace searchtest {

// The definitions the fast searches must agree with, written as plainly as they can be.
// Middle game: the negamax value of `depth` plies over the evaluation, a pass costing no
// ply, a game that ends scoring Win plus the disc difference. Endgame: the final disc
// difference with best play, empty squares going to the winner.
template <int N>
struct PlainNegamax {
  using Board = search::BitBoard<N>;
  static constexpr int32_t Win = search::MidgameSearch<N>::Win;

  uint64_t nodes = 0;
  uint64_t passes = 0;              // passes met inside the tree (not game ends)
  uint64_t nodeLimit = UINT64_MAX;  // past it Value gives up: `nodes` tells

  int32_t Value(const Board& b, int depth) {
    if (++nodes > nodeLimit) return 0;
    const auto moves = b.Moves();
    const bool over = !moves.Any() && !b.OpponentMoves().Any();
    if (over) {
      const int score = b.FinalScore();
      return score > 0 ? Win + score : score < 0 ? -Win + score : 0;
    }
    if (depth <= 0) return search::Evaluation<N>::Evaluate(b, moves);
    if (!moves.Any()) {
      ++passes;
      return -Value(b.Passed(), depth);
    }
    int32_t best = INT32_MIN;
    for (auto m = moves; m.Any();) {
      const int sq = m.PopFirst();
      best = std::max(best, -Value(b.Play(sq, b.Flips(sq)), depth - 1));
    }
    return best;
  }

  int Exact(const Board& b) {
    ++nodes;
    const auto moves = b.Moves();
    if (!moves.Any()) {
      if (!b.OpponentMoves().Any()) return b.FinalScore();
      ++passes;
      return -Exact(b.Passed());
    }
    int best = -N * N - 1;
    for (auto m = moves; m.Any();) {
      const int sq = m.PopFirst();
      best = std::max(best, -Exact(b.Play(sq, b.Flips(sq))));
    }
    return best;
  }
};

// A position reached by uniformly random legal moves from the usual start until `empties`
// squares are left; nullopt-like `false` in `ok` when the game ended first.
template <int N>
search::BitBoard<N> RandomGame(std::mt19937& random, int empties, bool& ok) {
  using Bits = search::SquareBits<N>;
  const int m = N / 2;
  Bits black = Bits::Single((m - 1) * N + m) | Bits::Single(m * N + m - 1);
  Bits white = Bits::Single((m - 1) * N + m - 1) | Bits::Single(m * N + m);
  search::BitBoard<N> b(black, white);
  while (b.EmptyCount() > empties) {
    auto moves = b.Moves();
    if (!moves.Any()) {
      if (!b.OpponentMoves().Any()) {
        ok = false;
        return b;
      }
      b = b.Passed();
      continue;
    }
    int pick = static_cast<int>(random() % static_cast<unsigned>(moves.Count()));
    int sq = moves.PopFirst();
    while (pick-- > 0) sq = moves.PopFirst();
    b = b.Play(sq, b.Flips(sq));
  }
  ok = true;
  return b;
}

}  // namespace searchtest
