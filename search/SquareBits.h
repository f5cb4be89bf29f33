// SPDX-License-Identifier: GPL-3.0-or-later
// A set of squares of an N x N board as a row of 64-bit words, with the shifts moves need.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "rules/Squares.h"

namespace search {

// Square s = row * N + col (row 0 at the top, col 0 at the left) is bit s % 64 of word s / 64.
// Bits beyond N * N are always zero: every operation that could set them masks them off, so
// Count() and Any() need no mask of their own. On 8 x 8 this is one word and the loops vanish.
template <int N>
class SquareBits {
 public:
  static constexpr int Squares = N * N;
  static constexpr int Words = (Squares + 63) / 64;

  constexpr SquareBits() = default;

  static constexpr SquareBits Single(int square) {
    SquareBits b;
    b.w_[static_cast<size_t>(square >> 6)] = uint64_t{1} << (square & 63);
    return b;
  }

  // A one-word set from its word (8 x 8 only).
  static constexpr SquareBits FromWord(uint64_t word) {
    static_assert(Words == 1);
    SquareBits b;
    b.w_[0] = word;
    return b;
  }

  // Every square of the board.
  static constexpr SquareBits All() {
    SquareBits b;
    for (int s = 0; s < Squares; ++s) b.Set(s);
    return b;
  }

  constexpr bool Test(int square) const {
    return (w_[static_cast<size_t>(square >> 6)] >> (square & 63)) & 1u;
  }
  constexpr void Set(int square) {
    w_[static_cast<size_t>(square >> 6)] |= uint64_t{1} << (square & 63);
  }
  constexpr void Reset(int square) {
    w_[static_cast<size_t>(square >> 6)] &= ~(uint64_t{1} << (square & 63));
  }

  constexpr bool Any() const {
    uint64_t any = 0;
    for (int i = 0; i < Words; ++i) any |= w_[i];
    return any != 0;
  }
  constexpr int Count() const {
    int n = 0;
    for (int i = 0; i < Words; ++i) n += PopCount(w_[i]);
    return n;
  }

  // The number of set bits. Without the processor's popcnt instruction (the baseline of
  // x86-64 has none) std::popcount is a library call; the bit trick inlines to a dozen
  // operations.
  static constexpr int PopCount(uint64_t x) {
#ifdef __POPCNT__
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
#endif
  }
  // The lowest square of a non-empty set.
  constexpr int First() const {
    int i = 0;
    while (i < Words - 1 && !w_[i]) ++i;
    return i * 64 + std::countr_zero(w_[i]);
  }
  // Removes and returns the lowest square of a non-empty set.
  constexpr int PopFirst() {
    int i = 0;
    while (i < Words - 1 && !w_[i]) ++i;  // the last word holds it if no other does
    const int s = i * 64 + std::countr_zero(w_[i]);
    w_[i] &= w_[i] - 1;
    return s;
  }

  constexpr SquareBits operator&(const SquareBits& o) const {
    SquareBits r;
    for (int i = 0; i < Words; ++i) r.w_[i] = w_[i] & o.w_[i];
    return r;
  }
  constexpr SquareBits operator|(const SquareBits& o) const {
    SquareBits r;
    for (int i = 0; i < Words; ++i) r.w_[i] = w_[i] | o.w_[i];
    return r;
  }
  constexpr SquareBits operator^(const SquareBits& o) const {
    SquareBits r;
    for (int i = 0; i < Words; ++i) r.w_[i] = w_[i] ^ o.w_[i];
    return r;
  }
  // This set without the squares of `o`.
  constexpr SquareBits Minus(const SquareBits& o) const {
    SquareBits r;
    for (int i = 0; i < Words; ++i) r.w_[i] = w_[i] & ~o.w_[i];
    return r;
  }
  constexpr SquareBits& operator|=(const SquareBits& o) {
    return *this = *this | o;
  }
  constexpr SquareBits& operator&=(const SquareBits& o) {
    return *this = *this & o;
  }
  constexpr SquareBits& operator^=(const SquareBits& o) {
    return *this = *this ^ o;
  }
  constexpr bool operator==(const SquareBits&) const = default;

  // Moves every square up by `k` bit positions (towards higher squares), 0 < k < 64.
  constexpr SquareBits Up(int k) const {
    SquareBits r;
    for (int i = Words - 1; i > 0; --i) r.w_[i] = (w_[i] << k) | (w_[i - 1] >> (64 - k));
    r.w_[0] = w_[0] << k;
    return r;
  }
  // Moves every square down by `k` bit positions, 0 < k < 64.
  constexpr SquareBits Down(int k) const {
    SquareBits r;
    for (int i = 0; i < Words - 1; ++i) r.w_[i] = (w_[i] >> k) | (w_[i + 1] << (64 - k));
    r.w_[Words - 1] = w_[Words - 1] >> k;
    return r;
  }

  constexpr uint64_t Word(int i) const {
    return w_[static_cast<size_t>(i)];
  }

 private:
  std::array<uint64_t, Words> w_{};
};

// The eight directions as (row step, column step), in the order the game's boards scan them.
using engine::Directions;

// The masks that stop rows wrapping around when a set is shifted sideways.
template <int N>
struct ShiftMasks {
  SquareBits<N> all, firstColumn, lastColumn;
};

template <int N>
constexpr ShiftMasks<N> MakeShiftMasks() {
  ShiftMasks<N> m;
  m.all = SquareBits<N>::All();
  for (int r = 0; r < N; ++r) {
    m.firstColumn.Set(r * N);
    m.lastColumn.Set(r * N + N - 1);
  }
  return m;
}

template <int N>
inline constexpr ShiftMasks<N> Masks = MakeShiftMasks<N>();

// One step in direction D (an index into Directions); squares that would leave the board
// are dropped. The direction is a template argument so that the shift and the masks
// become constants.
template <int N, int D>
[[gnu::always_inline]] constexpr SquareBits<N> StepIn(const SquareBits<N>& b) {
  constexpr int dr = Directions[D][0];
  constexpr int dc = Directions[D][1];
  constexpr int delta = dr * N + dc;
  // A square in the last column cannot go right, nor one in the first column left.
  SquareBits<N> src = b;
  if constexpr (dc == 1) src = src.Minus(Masks<N>.lastColumn);
  if constexpr (dc == -1) src = src.Minus(Masks<N>.firstColumn);
  if constexpr (delta > 0) {
    return src.Up(delta) & Masks<N>.all;
  } else {
    return src.Down(-delta);
  }
}

// Calls f(std::integral_constant<int, D>{}) for each of the eight directions.
template <class F>
[[gnu::always_inline]] constexpr void ForEachDirection(F&& f) {
  [&]<int... D>(std::integer_sequence<int, D...>) {
    (f(std::integral_constant<int, D>{}), ...);
  }
  (std::make_integer_sequence<int, 8>{});
}

// The squares next to any of `b`, in any of the eight directions.
template <int N>
constexpr SquareBits<N> Neighbours(const SquareBits<N>& b) {
  SquareBits<N> r;
  ForEachDirection([&](auto d) { r |= StepIn<N, decltype(d)::value>(b); });
  return r;
}

}  // namespace search
