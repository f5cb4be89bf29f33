// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a Position (the game's marks and a colour to move) into the fast board of its size.
#pragma once

#include "BitBoard.h"
#include "Position.h"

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

}  // namespace search
