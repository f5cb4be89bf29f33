// SPDX-License-Identifier: GPL-3.0-or-later
// The squares the learned 8 x 8 evaluation reads: its pattern shapes and their placements.
#pragma once

#include <array>
#include <cstdint>

namespace search {

// One shape (an edge with its X squares, a corner block, a row, a diagonal) is placed on
// the board in every orientation that covers a different set of squares. All placements of
// a shape share one weight table: the k-th square of every placement plays the same part,
// so the table learns from each corner or edge alike. A placement's index reads its squares
// in base 3, the first square most significant: 0 empty, 1 the mover's, 2 the opponent's.
namespace patterns {

inline constexpr int MaxSquares = 10;

struct Shape {
  int squares;     // 4 to 10
  int placements;  // distinct square sets among the eight symmetries
  int firstPlacement;
  int tableOffset;  // where its table starts within one stage's weights
  int tableSize;    // 3 ^ squares
};

struct Placement {
  int shape;
  int count;
  std::array<uint8_t, MaxSquares> square;  // row * 8 + col, A1 = 0
};

// The shapes in their first orientation, as (row, col) from the top left.
struct ShapeCells {
  int count;
  std::array<std::array<int, 2>, MaxSquares> cells;
};

inline constexpr std::array<ShapeCells, 11> ShapeDefinitions{{
    // the top edge and the two X squares under it
    {10, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 1}, {1, 6}}}},
    // a 2 x 5 block in a corner
    {10, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}}},
    // a 3 x 3 block in a corner
    {9, {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}}},
    // the second, third and fourth rows (and their columns)
    {8, {{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}}},
    {8, {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}}},
    {8, {{{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}}}},
    // the diagonals of 8 down to 4 squares
    {8, {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}}},
    {7, {{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}}},
    {6, {{{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}}}},
    {5, {{{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}}}},
    {4, {{{0, 4}, {1, 5}, {2, 6}, {3, 7}}}},
}};

inline constexpr int ShapeCount = static_cast<int>(ShapeDefinitions.size());

constexpr int Power3(int k) {
  int p = 1;
  for (int i = 0; i < k; ++i) p *= 3;
  return p;
}

// (row, col) under symmetry t of the eight: the identity, the mirrors and the rotations.
constexpr std::array<int, 2> Transform(int t, int r, int c) {
  if (t & 4) {
    const int swap = r;
    r = c;
    c = swap;
  }
  if (t & 1) c = 7 - c;
  if (t & 2) r = 7 - r;
  return {r, c};
}

constexpr uint64_t SetOf(const Placement& p) {
  uint64_t set = 0;
  for (int k = 0; k < p.count; ++k) set |= uint64_t{1} << p.square[static_cast<size_t>(k)];
  return set;
}

inline constexpr int MaxPlacements = 64;

struct Layout {
  std::array<Shape, ShapeCount> shapes{};
  std::array<Placement, MaxPlacements> placements{};
  int placementCount = 0;
  int stageSize = 0;  // all shape tables of one stage
};

constexpr Layout MakeLayout() {
  Layout layout;
  int offset = 0;
  for (int s = 0; s < ShapeCount; ++s) {
    const ShapeCells& def = ShapeDefinitions[static_cast<size_t>(s)];
    Shape& shape = layout.shapes[static_cast<size_t>(s)];
    shape.squares = def.count;
    shape.firstPlacement = layout.placementCount;
    shape.tableOffset = offset;
    shape.tableSize = Power3(def.count);
    offset += shape.tableSize;
    for (int t = 0; t < 8; ++t) {
      Placement p{s, def.count, {}};
      for (int k = 0; k < def.count; ++k) {
        const auto rc = Transform(t, def.cells[static_cast<size_t>(k)][0],
                                  def.cells[static_cast<size_t>(k)][1]);
        p.square[static_cast<size_t>(k)] = static_cast<uint8_t>(rc[0] * 8 + rc[1]);
      }
      bool seen = false;
      for (int q = shape.firstPlacement; q < layout.placementCount; ++q) {
        if (SetOf(layout.placements[static_cast<size_t>(q)]) == SetOf(p)) seen = true;
      }
      if (!seen) layout.placements[static_cast<size_t>(layout.placementCount++)] = p;
    }
    shape.placements = layout.placementCount - shape.firstPlacement;
  }
  layout.stageSize = offset;
  return layout;
}

inline constexpr Layout TheLayout = MakeLayout();
inline constexpr int PlacementCount = TheLayout.placementCount;
inline constexpr int PatternWeightsPerStage = TheLayout.stageSize;

static_assert(PlacementCount == 46,
              "4 edges, 8 + 4 corner blocks, 12 rows and columns, 18 diagonals");

// The index of placement `p` in its shape's table for the mover's discs `mine` and the
// opponent's `theirs`.
inline int PlacementIndex(const Placement& p, uint64_t mine, uint64_t theirs) {
  int index = 0;
  for (int k = 0; k < p.count; ++k) {
    const int sq = p.square[static_cast<size_t>(k)];
    index =
        index * 3 + static_cast<int>((mine >> sq) & 1u) + 2 * static_cast<int>((theirs >> sq) & 1u);
  }
  return index;
}

}  // namespace patterns
}  // namespace search
