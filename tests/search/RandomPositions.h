// SPDX-License-Identifier: GPL-3.0-or-later
// Positions for the search's tests: random legal play from the start, the same for each seed.
#pragma once

#include <cstdint>

#include "search/BitBoard.h"

namespace searchtest {

// The position after `plies` random legal moves from the fixed opening (fewer if the game
// ends), the same for each seed; a side without a move passes.
template <int N>
search::BitBoard<N> AfterRandomMoves(unsigned seed, int plies) {
  search::BitBoard<N> b = search::BitBoard<N>::Start();
  uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
  for (int ply = 0; ply < plies; ++ply) {
    search::SquareBits<N> moves = b.Moves();
    if (!moves.Any()) {
      if (!b.OpponentMoves().Any()) break;
      b = b.Passed();
      continue;
    }
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    for (int skip = static_cast<int>(x % static_cast<uint64_t>(moves.Count())); skip > 0; --skip)
      moves.PopFirst();
    const int sq = moves.First();
    b = b.Play(sq, b.Flips(sq));
  }
  return b;
}

}  // namespace searchtest
