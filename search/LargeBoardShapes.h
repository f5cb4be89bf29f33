// SPDX-License-Identifier: GPL-3.0-or-later
// The squares the learned evaluation of the 10 x 10, 16 x 16 and 20 x 20 boards reads.
#pragma once

#include <array>
#include <cstdint>

#include "SquareBits.h"

namespace search {

// On the larger boards the game is decided at the corners and along the edges near them,
// as on 8 x 8, but a shape as long as a whole row would need a table of 3^20 weights. So
// every shape sits in a corner: the edge's first eight squares with the X square, a 2 x 5
// and a 3 x 3 block, the first row in from the edge, and the diagonal. Each is placed at
// every corner in both orientations (where those differ), all placements of a shape
// sharing one table, indexed in base 3 as on 8 x 8: 0 empty, 1 the mover's, 2 the
// opponent's, the first square most significant. The shapes are the same on every larger
// size, so one table layout serves them all; only the squares they land on differ.
namespace largeboard {

inline constexpr int MaxSquares = 10;
inline constexpr int ShapeCount = 5;

struct ShapeCells {
  int count;
  std::array<std::array<int, 2>, MaxSquares> cells;  // (row, col) from the top left
};

inline constexpr std::array<ShapeCells, ShapeCount> ShapeDefinitions{{
    // the edge from the corner and the X square
    {9, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 1}}}},
    // a 2 x 5 block in the corner
    {10, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}}},
    // a 3 x 3 block in the corner
    {9, {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}}},
    // the row in from the edge, from the C square on
    {8, {{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}}},
    // the diagonal from the corner
    {7, {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}}},
}};

constexpr int Power3(int k) {
  int p = 1;
  for (int i = 0; i < k; ++i) p *= 3;
  return p;
}

struct TableOffsets {
  std::array<int, ShapeCount> offset{};
  int total = 0;
};

constexpr TableOffsets MakeOffsets() {
  TableOffsets t;
  for (int s = 0; s < ShapeCount; ++s) {
    t.offset[static_cast<size_t>(s)] = t.total;
    t.total += Power3(ShapeDefinitions[static_cast<size_t>(s)].count);
  }
  return t;
}

inline constexpr TableOffsets Tables = MakeOffsets();
// All shape tables of one stage.
inline constexpr int PatternWeightsPerStage = Tables.total;

struct Placement {
  int shape = 0;
  int count = 0;
  int tableOffset = 0;
  std::array<int, MaxSquares> square{};  // row * N + col
};

// Every shape meets the board's middle nowhere, so its eight symmetric images are distinct
// square sets unless the shape is symmetric in the corner's diagonal (the 3 x 3 block and
// the diagonal: four placements each).
inline constexpr int PlacementCount = 8 + 8 + 4 + 8 + 4;

template <int N>
constexpr std::array<int, 2> Transform(int t, int r, int c) {
  if (t & 4) {
    const int swap = r;
    r = c;
    c = swap;
  }
  if (t & 1) c = N - 1 - c;
  if (t & 2) r = N - 1 - r;
  return {r, c};
}

template <int N>
constexpr bool SameSquares(const Placement& a, const Placement& b) {
  SquareBits<N> x, y;
  for (int k = 0; k < a.count; ++k) x.Set(a.square[static_cast<size_t>(k)]);
  for (int k = 0; k < b.count; ++k) y.Set(b.square[static_cast<size_t>(k)]);
  return x == y;
}

template <int N>
constexpr std::array<Placement, PlacementCount> MakePlacements() {
  std::array<Placement, PlacementCount> out{};
  int n = 0;
  for (int s = 0; s < ShapeCount; ++s) {
    const ShapeCells& def = ShapeDefinitions[static_cast<size_t>(s)];
    const int first = n;
    for (int t = 0; t < 8; ++t) {
      Placement p;
      p.shape = s;
      p.count = def.count;
      p.tableOffset = Tables.offset[static_cast<size_t>(s)];
      for (int k = 0; k < def.count; ++k) {
        const auto rc = Transform<N>(t, def.cells[static_cast<size_t>(k)][0],
                                     def.cells[static_cast<size_t>(k)][1]);
        p.square[static_cast<size_t>(k)] = rc[0] * N + rc[1];
      }
      bool seen = false;
      for (int q = first; q < n; ++q) seen = seen || SameSquares<N>(out[static_cast<size_t>(q)], p);
      if (!seen) {
        if (n == PlacementCount) throw "more placements than PlacementCount";
        out[static_cast<size_t>(n++)] = p;
      }
    }
  }
  if (n != PlacementCount) throw "fewer placements than PlacementCount";
  return out;
}

// The placements on an N x N board, made when the program is compiled.
template <int N>
inline constexpr std::array<Placement, PlacementCount> Placements = MakePlacements<N>();

// The index of placement `p` in its shape's table for the mover's discs `mine` and the
// opponent's `theirs`.
template <int N>
int PlacementIndex(const Placement& p, const SquareBits<N>& mine, const SquareBits<N>& theirs) {
  int index = 0;
  for (int k = 0; k < p.count; ++k) {
    const int sq = p.square[static_cast<size_t>(k)];
    index = index * 3 + static_cast<int>(mine.Test(sq)) + 2 * static_cast<int>(theirs.Test(sq));
  }
  return index;
}

}  // namespace largeboard
}  // namespace search
