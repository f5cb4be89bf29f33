// SPDX-License-Identifier: GPL-3.0-or-later
// A fast board for the search: the mover's and the opponent's discs as bit sets.
#pragma once

#include <array>
#include <bit>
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
  // The fixed opening, Black to move: the upper-right and lower-left middle squares Black's,
  // the other two White's.
  static BitBoard Start() {
    Bits black, white;
    const int m = N / 2;
    white.Set((m - 1) * N + m - 1);
    white.Set(m * N + m);
    black.Set((m - 1) * N + m);
    black.Set(m * N + m - 1);
    return BitBoard(black, white);
  }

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
    if constexpr (N == 8) {
      return Bits::FromWord(FlipsOnOneWord(square));
    }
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

  // How many discs a move on `square` turns (0 when it is no move).
  int FlipCount(int square) const { return Flips(square).Count(); }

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
    if constexpr (N == 8) {
      return Bits::FromWord(MovesOnOneWord(mover.Word(0), opponent.Word(0)));
    }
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

  // 8 x 8: every direction filled six steps at once (the longest run of opponent discs a
  // move can turn), with the columns masked so that no fill wraps round a row's end.
  static uint64_t MovesOnOneWord(uint64_t p, uint64_t o) {
    const uint64_t empty = ~(p | o);
    const uint64_t inner = o & 0x7E7E7E7E7E7E7E7Eull;  // no wrap on sideways steps
    uint64_t moves = 0;
    auto fill = [&](uint64_t mask, int shift) {
      uint64_t up = mask & (p << shift);
      uint64_t down = mask & (p >> shift);
      up |= mask & (up << shift);
      down |= mask & (down >> shift);
      const uint64_t m2 = mask & (mask << shift);
      const uint64_t d2 = mask & (mask >> shift);
      up |= m2 & (up << (2 * shift));
      down |= d2 & (down >> (2 * shift));
      up |= m2 & (up << (2 * shift));
      down |= d2 & (down >> (2 * shift));
      moves |= (up << shift) | (down >> shift);
    };
    fill(inner, 1);  // along rows
    fill(o, 8);      // along columns
    fill(inner, 7);  // the diagonals
    fill(inner, 9);
    return moves & empty;
  }

  // 8 x 8: along each ray from the square, the first square that is not the opponent's
  // closes the run if it is the mover's; the run is the part of the ray before it. On rays
  // towards higher squares that square is the lowest bit of the ray's non-opponent squares,
  // on the others the highest.
  uint64_t FlipsOnOneWord(int square) const {
    const uint64_t mine = mine_.Word(0);
    const uint64_t theirs = theirs_.Word(0);
    if (((mine | theirs) >> square) & 1u) return 0;
    const auto& rays = Rays()[static_cast<size_t>(square)];
    uint64_t flips = 0;
    for (size_t d = 0; d < 8; ++d) {
      const uint64_t ray = rays[d];
      const uint64_t stops = ray & ~theirs;
      if (RayGoesUp(d)) {
        const uint64_t stop = stops & (0 - stops);
        if (stop & mine) flips |= (stop - 1) & ray;
      } else if (stops) {
        const uint64_t stop = uint64_t{1} << (63 - std::countl_zero(stops));
        if (stop & mine) flips |= ray & ~((stop << 1) - 1);
      }
    }
    return flips;
  }

  static constexpr bool RayGoesUp(size_t d) { return Directions[d][0] * N + Directions[d][1] > 0; }

  // For each square and direction, the squares beyond it to the edge of the board.
  static const std::array<std::array<uint64_t, 8>, 64>& Rays() {
    static const std::array<std::array<uint64_t, 8>, 64> rays = [] {
      std::array<std::array<uint64_t, 8>, 64> r{};
      for (int s = 0; s < 64; ++s) {
        for (size_t d = 0; d < 8; ++d) {
          int row = s / 8 + Directions[d][0];
          int col = s % 8 + Directions[d][1];
          for (; row >= 0 && row < 8 && col >= 0 && col < 8;
               row += Directions[d][0], col += Directions[d][1]) {
            r[static_cast<size_t>(s)][d] |= uint64_t{1} << (row * 8 + col);
          }
        }
      }
      return r;
    }();
    return rays;
  }

  Bits mine_;
  Bits theirs_;
};

}  // namespace search
