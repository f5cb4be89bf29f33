// SPDX-License-Identifier: GPL-3.0-or-later
// The learned 8 x 8 evaluation: the sum of the stage's pattern and mobility weights.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "PatternWeights.h"

namespace search {

namespace patterns {

// How a placement's index is read. Sixteen placements run along a whole row or column in
// order (edges, then their X squares, and the inner rows and columns): their index comes
// from the row's or column's base-3 value, read from a table by byte; the others read
// square by square (PlacementIndex). Both give the same index.
struct Reading {
  int8_t row = -1;     // the row the first eight squares fill, left to right
  int8_t column = -1;  // or the column, top to bottom
  int8_t extras = 0;   // squares after those eight
};

constexpr std::array<Reading, PlacementCount> MakeReadings() {
  std::array<Reading, PlacementCount> readings{};
  for (int i = 0; i < PlacementCount; ++i) {
    const Placement& p = TheLayout.placements[static_cast<size_t>(i)];
    if (p.count < 8) continue;
    bool row = true, column = true;
    for (int k = 0; k < 8; ++k) {
      row = row && p.square[static_cast<size_t>(k)] == p.square[0] + k && p.square[0] % 8 == 0;
      column = column && p.square[static_cast<size_t>(k)] == p.square[0] + 8 * k && p.square[0] < 8;
    }
    Reading& r = readings[static_cast<size_t>(i)];
    if (row) r.row = static_cast<int8_t>(p.square[0] / 8);
    if (column) r.column = static_cast<int8_t>(p.square[0]);
    r.extras = static_cast<int8_t>(p.count - 8);
  }
  return readings;
}

inline constexpr std::array<Reading, PlacementCount> Readings = MakeReadings();

// A byte's bits as base-3 digits of value 1, bit 0 the most significant of eight.
constexpr std::array<uint16_t, 256> MakeByteDigits() {
  std::array<uint16_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    int v = 0;
    for (int k = 0; k < 8; ++k) v = v * 3 + ((b >> k) & 1);
    t[static_cast<size_t>(b)] = static_cast<uint16_t>(v);
  }
  return t;
}

inline constexpr std::array<uint16_t, 256> ByteDigits = MakeByteDigits();

// The board mirrored in its A1-H8 diagonal: columns become rows.
constexpr uint64_t Transposed(uint64_t x) {
  uint64_t t = 0x0f0f0f0f00000000ull & (x ^ (x << 28));
  x ^= t ^ (t >> 28);
  t = 0x3333000033330000ull & (x ^ (x << 14));
  x ^= t ^ (t >> 14);
  t = 0x5500550055005500ull & (x ^ (x << 7));
  x ^= t ^ (t >> 7);
  return x;
}

inline int LineIndex(uint64_t mine, uint64_t theirs, int line) {
  return ByteDigits[(mine >> (8 * line)) & 0xff] + 2 * ByteDigits[(theirs >> (8 * line)) & 0xff];
}

}  // namespace patterns

// The score of the position (the mover's discs `mine`, the opponent's `theirs`) for the
// mover, in hundredths of a disc, kept within a whole board's difference so that any
// game's end (MidgameSearch::Win) ranks above it.
inline int32_t PatternEvaluate(const PatternWeights& w, uint64_t mine, uint64_t theirs,
                               int moverMoves, int opponentMoves) {
  namespace p = patterns;
  const int empties = 64 - std::popcount(mine | theirs);
  const int16_t* stage = w.Stage(StageOf(empties));
  const uint64_t mineT = p::Transposed(mine);
  const uint64_t theirsT = p::Transposed(theirs);
  int32_t score = stage[PatternWeights::Constant] + stage[PatternWeights::Parity + (empties & 1)];
  for (int i = 0; i < p::PlacementCount; ++i) {
    const p::Placement& pl = p::TheLayout.placements[static_cast<size_t>(i)];
    const p::Reading& r = p::Readings[static_cast<size_t>(i)];
    int index;
    if (r.row >= 0 || r.column >= 0) {
      index =
          r.row >= 0 ? p::LineIndex(mine, theirs, r.row) : p::LineIndex(mineT, theirsT, r.column);
      for (int k = 8; k < 8 + r.extras; ++k) {
        const int sq = pl.square[static_cast<size_t>(k)];
        index = index * 3 + static_cast<int>((mine >> sq) & 1u) +
                2 * static_cast<int>((theirs >> sq) & 1u);
      }
    } else {
      index = p::PlacementIndex(pl, mine, theirs);
    }
    score += stage[p::TheLayout.shapes[static_cast<size_t>(pl.shape)].tableOffset + index];
  }
  score += stage[PatternWeights::MoverMobility + std::min(moverMoves, MobilityTerms - 1)];
  score += stage[PatternWeights::OpponentMobility + std::min(opponentMoves, MobilityTerms - 1)];
  return std::clamp(score, -6400, 6400);
}

}  // namespace search
