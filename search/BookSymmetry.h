// SPDX-License-Identifier: GPL-3.0-or-later
// The eight symmetries of the 8 x 8 board, and the one form of a position the book stores.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace search::book {

// Square s = row * 8 + col, row 0 at the top, as the fast board numbers them.
// Symmetry t: bit 0 mirrors the columns, bit 1 the rows, bit 2 then swaps rows and columns.
inline constexpr int Symmetries = 8;

constexpr int MapSquare(int t, int square) {
  int row = square / 8;
  int col = square % 8;
  if (t & 1) col = 7 - col;
  if (t & 2) row = 7 - row;
  if (t & 4) std::swap(row, col);
  return row * 8 + col;
}

// The square that symmetry t maps onto `square`.
constexpr int UnmapSquare(int t, int square) {
  for (int s = 0; s < 64; ++s) {
    if (MapSquare(t, s) == square) return s;
  }
  return -1;
}

constexpr uint64_t MapBits(int t, uint64_t bits) {
  uint64_t out = 0;
  for (; bits; bits &= bits - 1) {
    const int s = __builtin_ctzll(bits);
    out |= uint64_t{1} << MapSquare(t, s);
  }
  return out;
}

// A position as the book keys it: the mover's discs and the opponent's.
struct Key {
  uint64_t mine = 0;
  uint64_t theirs = 0;
  auto operator<=>(const Key&) const = default;
};

// The stored form of a position is the least of its eight images; `symmetry` maps the
// position given onto it.
struct CanonicalForm {
  Key key;
  int symmetry = 0;
};

constexpr CanonicalForm Canonical(const Key& position) {
  CanonicalForm best{position, 0};
  for (int t = 1; t < Symmetries; ++t) {
    const Key image{MapBits(t, position.mine), MapBits(t, position.theirs)};
    if (image < best.key) best = {image, t};
  }
  return best;
}

}  // namespace search::book
