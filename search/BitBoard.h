// SPDX-License-Identifier: GPL-3.0-or-later
// A fast board for the search: the mover's and the opponent's discs as bit sets.
#pragma once

#include <cstdint>

#include "SquareBits.h"

namespace search {

// A position seen from the side to move: `mine` are the mover's discs, `theirs` the
// opponent's. Playing a move or passing returns the next position, again seen from its
// mover, so the search never needs to know the colours. A value type: copying is the undo.
template <int N>
class BitBoard {
 public:
  using Bits = SquareBits<N>;
  static constexpr int Size = N;
  static constexpr int Squares = N * N;

  constexpr BitBoard() = default;
  constexpr BitBoard(const Bits& mine, const Bits& theirs) : mine_(mine), theirs_(theirs) {}

  const Bits& Mine() const { return mine_; }
  const Bits& Theirs() const { return theirs_; }
  Bits Empties() const { return Masks<N>.all.Minus(mine_ | theirs_); }
  int EmptyCount() const { return Squares - mine_.Count() - theirs_.Count(); }

  // The mover's legal squares: shift-and-mask fills along each direction through runs of
  // opponent discs, each fill stopping as soon as its run is spent.
  Bits Moves() const { return MovesOf(mine_, theirs_); }
  // The opponent's legal squares, as if it were to move.
  Bits OpponentMoves() const { return MovesOf(theirs_, mine_); }

  // The discs a move on `square` turns: empty when the square is taken or captures nothing.
  Bits Flips(int square) const {
    Bits flips;
    if (mine_.Test(square) || theirs_.Test(square)) return flips;
    const int row = square / N;
    const int col = square % N;
    for (const auto& dir : Directions) {
      int r = row + dir[0];
      int c = col + dir[1];
      Bits run;
      while (r >= 0 && r < N && c >= 0 && c < N && theirs_.Test(r * N + c)) {
        run.Set(r * N + c);
        r += dir[0];
        c += dir[1];
      }
      if (run.Any() && r >= 0 && r < N && c >= 0 && c < N && mine_.Test(r * N + c)) flips |= run;
    }
    return flips;
  }

  // The position after the mover plays `square`, turning `flips` (from Flips(square)).
  BitBoard Play(int square, const Bits& flips) const {
    Bits mover = mine_ | flips;
    mover.Set(square);
    return BitBoard(theirs_.Minus(flips), mover);
  }
  // The position after the mover passes.
  BitBoard Passed() const { return BitBoard(theirs_, mine_); }

  // The final disc difference for the mover when the game ends here: empty squares go to
  // the side with more discs.
  int FinalScore() const {
    const int mine = mine_.Count();
    const int theirs = theirs_.Count();
    const int empties = Squares - mine - theirs;
    if (mine > theirs) return mine - theirs + empties;
    if (mine < theirs) return mine - theirs - empties;
    return 0;
  }

  bool operator==(const BitBoard&) const = default;

 private:
  static Bits MovesOf(const Bits& mover, const Bits& opponent) {
    const Bits empty = Masks<N>.all.Minus(mover | opponent);
    Bits moves;
    ForEachDirection([&](auto d) {
      constexpr int D = decltype(d)::value;
      Bits run = StepIn<N, D>(mover) & opponent;
      while (run.Any()) {
        const Bits next = StepIn<N, D>(run);
        moves |= next & empty;
        run = next & opponent;
      }
    });
    return moves;
  }

  Bits mine_;
  Bits theirs_;
};

}  // namespace search
