// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' middle-game positions: random legal play from the start, reproducible.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "search/BitBoard.h"
#include "search/FindMove.h"
#include "train/Random.h"

namespace bench {

// The `position`th of `positions`, from a fifth of the board filled to a half: later ones
// stand later in the game. Random play seeded by `seed` and the position's number, so each
// benchmark has its own set and every run the same one.
template <int N>
search::Position RandomMiddleGame(uint64_t seed, int position, int positions) {
  train::Random random(seed, static_cast<uint64_t>(position));
  search::BitBoard<N> b = search::BitBoard<N>::Start();
  bool blackToMove = true;
  const int plies = N * N / 5 + (N * N * 3 / 10) * position / std::max(1, positions - 1) - 4;
  for (int ply = 0; ply < plies; ++ply) {
    search::SquareBits<N> moves = b.Moves();
    if (!moves.Any()) break;
    for (int skip = random.Below(moves.Count()); skip > 0; --skip) moves.PopFirst();
    const int sq = moves.First();
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
  }
  std::string cells(static_cast<size_t>(N * N), '.');
  for (int s = 0; s < N * N; ++s) {
    if (b.Mine().Test(s)) cells[static_cast<size_t>(s)] = blackToMove ? 'B' : 'W';
    if (b.Theirs().Test(s)) cells[static_cast<size_t>(s)] = blackToMove ? 'W' : 'B';
  }
  return search::Position::FromCells(N, cells, blackToMove ? 'B' : 'W');
}

}  // namespace bench
