// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a position (the search's own or the game's) into the fast board of its size.
#pragma once

#include "BitBoard.h"
#include "Position.h"
#include "rules/Position.h"

namespace search {

// `position` must be N squares a side. The board is seen from the colour to move.
template <int N>
BitBoard<N> ToBitBoard(const Position& position) {
  SquareBits<N> mine;
  SquareBits<N> theirs;
  const char own = position.ToMove();
  for (int s = 0; s < N * N; ++s) {
    const char mark = position.Cells()[static_cast<size_t>(s)];
    if (mark == own)
      mine.Set(s);
    else if (mark != '.')
      theirs.Set(s);
  }
  return BitBoard<N>(mine, theirs);
}

// The game's position, read square by square from its board: both number squares alike from
// the top left, so square s is row s / N + 1, column s % N + 1.
template <int N>
BitBoard<N> ToBitBoard(const engine::Position& position) {
  SquareBits<N> mine;
  SquareBits<N> theirs;
  const char own = position.Mover();
  for (int s = 0; s < N * N; ++s) {
    const char mark = position.At(s / N + 1, s % N + 1);
    if (mark == own)
      mine.Set(s);
    else if (mark != engine::EmptyMark)
      theirs.Set(s);
  }
  return BitBoard<N>(mine, theirs);
}

}  // namespace search
