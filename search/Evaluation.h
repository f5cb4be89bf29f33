// SPDX-License-Identifier: GPL-3.0-or-later
// The middle-game evaluation of a fast board, written once for every board size.
#pragma once

#include <array>
#include <cstdint>

#include "BitBoard.h"

namespace search {

// Scores a position for the side to move from what decides Reversi games between
// strong players: mobility, potential mobility (empty squares next to the opponent's
// discs), corners, the squares next to empty corners, discs made stable along the edges
// from the corners, and parity. Counts that grow with the board's perimeter (moves,
// frontier, edge discs) are weighted by 8 / N, so the balance between the terms stays the
// same on every size; corners are four on every board and keep their weight.
template <int N>
class Evaluation {
 public:
  using Board = BitBoard<N>;
  using Bits = SquareBits<N>;

  static constexpr int32_t Corner = 300;
  static constexpr int32_t XSquare = 120;  // diagonally inside an empty corner
  static constexpr int32_t CSquare = 40;   // on the edge next to an empty corner
  static constexpr int32_t Mobility = 30 * 8 / N + 4;
  static constexpr int32_t Frontier = 10 * 8 / N + 2;
  static constexpr int32_t StableEdge = 30 * 8 / N + 8;
  static constexpr int32_t Parity = 15;

  // `moves` are the mover's legal squares (the caller has them already).
  static int32_t Evaluate(const Board& b, const Bits& moves) {
    const Bits opponentMoves = b.OpponentMoves();
    const Bits empty = b.Empties();
    int32_t score = Mobility * (moves.Count() - opponentMoves.Count());
    // Potential mobility: empty squares next to the opponent are future moves for me.
    score += Frontier * ((Neighbours<N>(b.Theirs()) & empty).Count() -
                         (Neighbours<N>(b.Mine()) & empty).Count());
    for (const CornerSquares& c : Corners()) {
      if (b.Mine().Test(c.corner)) {
        score += Corner;
      } else if (b.Theirs().Test(c.corner)) {
        score -= Corner;
      } else {
        score -= XSquare * (b.Mine().Test(c.x) - b.Theirs().Test(c.x));
        score -= CSquare * (b.Mine().Test(c.c1) + b.Mine().Test(c.c2) - b.Theirs().Test(c.c1) -
                            b.Theirs().Test(c.c2));
      }
    }
    score += StableEdge * (EdgeStable(b.Mine()) - EdgeStable(b.Theirs()));
    // With an odd number of empty squares the mover can expect the last move.
    if (empty.Count() & 1) score += Parity;
    return score;
  }

  // Discs of `side` that can never turn because they run along an edge from a corner the
  // side holds. A disc reached from two corners counts once.
  static int EdgeStable(const Bits& side) {
    Bits stable;
    for (const CornerSquares& c : Corners()) {
      if (!side.Test(c.corner)) continue;
      for (const int step : {c.along1, c.along2}) {
        int s = c.corner;
        for (int i = 0; i < N && side.Test(s); ++i, s += step) stable.Set(s);
      }
    }
    return stable.Count();
  }

 private:
  struct CornerSquares {
    int corner, x, c1, c2;  // the corner, its X square and its two C squares
    int along1, along2;     // square steps along the two edges away from the corner
  };
  static constexpr std::array<CornerSquares, 4> Corners() {
    constexpr int last = N - 1;
    return {{{0, N + 1, 1, N, 1, N},
             {last, N + last - 1, last - 1, N + last, -1, N},
             {last * N, (last - 1) * N + 1, last * N + 1, (last - 1) * N, 1, -N},
             {last * N + last, (last - 1) * N + last - 1, last * N + last - 1,
              (last - 1) * N + last, -1, -N}}};
  }
};

}  // namespace search
