// SPDX-License-Identifier: GPL-3.0-or-later
// The 8 x 8 solver's last moves: flip counts on a board with one square left, and the quick
// test of whether a square can be a move at all.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "SquareBits.h"

namespace search::lastflips {

// For each square, the squares beyond it towards the higher squares (four rays: east,
// south-west, south, south-east) and towards the lower ones (west, north-east, north,
// north-west).
struct SquareRays {
  std::array<uint64_t, 4> up{};
  std::array<uint64_t, 4> down{};
  uint64_t neighbours = 0;  // the squares next to it
};

inline constexpr std::array<SquareRays, 64> MakeRays() {
  std::array<SquareRays, 64> rays{};
  constexpr int Steps[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (int s = 0; s < 64; ++s) {
    for (int d = 0; d < 4; ++d) {
      for (int sign : {1, -1}) {
        uint64_t ray = 0;
        int row = s / 8 + sign * Steps[d][0];
        int col = s % 8 + sign * Steps[d][1];
        if (row >= 0 && row < 8 && col >= 0 && col < 8)
          rays[static_cast<size_t>(s)].neighbours |= uint64_t{1} << (row * 8 + col);
        for (; row >= 0 && row < 8 && col >= 0 && col < 8;
             row += sign * Steps[d][0], col += sign * Steps[d][1]) {
          ray |= uint64_t{1} << (row * 8 + col);
        }
        (sign > 0 ? rays[static_cast<size_t>(s)].up
                  : rays[static_cast<size_t>(s)].down)[static_cast<size_t>(d)] = ray;
      }
    }
  }
  return rays;
}

inline constexpr std::array<SquareRays, 64> Rays = MakeRays();

// The discs that `player` turns by playing `square` when every other square is taken: along
// each ray, the run of the other side's discs before the player's first disc, if there is
// one. No emptiness to test.
inline int Count(uint64_t player, int square) {
  const SquareRays& r = Rays[static_cast<size_t>(square)];
  uint64_t turned = 0;
  for (size_t d = 0; d < 4; ++d) {
    const uint64_t upStops = r.up[d] & player;
    // The squares below the lowest stop; with no stop, none (the mask is then all ones).
    if (upStops) turned |= ((upStops & (0 - upStops)) - 1) & r.up[d];
    const uint64_t downStops = r.down[d] & player;
    if (downStops) {
      const uint64_t stop = uint64_t{1} << (63 - std::countl_zero(downStops));
      turned |= r.down[d] & ~((stop << 1) - 1);
    }
  }
  // One count for all eight runs, which never overlap.
  return SquareBits<8>::PopCount(turned);
}

// Whether a move on `square` could turn anything: some disc of `opponent` next to it.
inline bool Touches(uint64_t opponent, int square) {
  return (Rays[static_cast<size_t>(square)].neighbours & opponent) != 0;
}

}  // namespace search::lastflips
