// SPDX-License-Identifier: GPL-3.0-or-later
// The legal moves of a node with their ordering keys, best first.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "BitBoard.h"

namespace search {

// A fixed array (no allocation in the search) of squares and keys. Keys are ranked
// highest first; ties keep the order squares were added in, so ordering is deterministic.
template <int N>
class MoveList {
 public:
  struct Entry {
    int16_t square;
    int32_t key;
  };

  void Add(int square, int32_t key) {
    entries_[static_cast<size_t>(count_++)] = Entry{static_cast<int16_t>(square), key};
  }
  void Sort() {
    // Insertion sort: lists are short, it is stable and it allocates nothing.
    for (int i = 1; i < count_; ++i) {
      const Entry e = entries_[static_cast<size_t>(i)];
      int j = i;
      for (; j > 0 && entries_[static_cast<size_t>(j - 1)].key < e.key; --j) {
        entries_[static_cast<size_t>(j)] = entries_[static_cast<size_t>(j - 1)];
      }
      entries_[static_cast<size_t>(j)] = e;
    }
  }
  int Count() const { return count_; }
  const Entry& operator[](int i) const { return entries_[static_cast<size_t>(i)]; }

  // A fixed preference for each square: corners first, the squares next to corners
  // last, edges before the inside. Used where counting replies would cost too much.
  static int32_t SquareWeight(int square) { return Weights()[static_cast<size_t>(square)]; }

 private:
  static const std::array<int16_t, N * N>& Weights() {
    static const std::array<int16_t, N* N> weights = [] {
      std::array<int16_t, N * N> w{};
      auto edgeDistance = [](int i) { return std::min(i, N - 1 - i); };
      for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
          const int dr = edgeDistance(r);
          const int dc = edgeDistance(c);
          int16_t v = 0;
          if (dr == 0 && dc == 0)
            v = 100;
          else if (dr == 1 && dc == 1)
            v = -100;
          else if ((dr == 0 && dc == 1) || (dr == 1 && dc == 0))
            v = -40;
          else if (dr == 0 || dc == 0)
            v = 20;
          else if (dr == 1 || dc == 1)
            v = -10;
          w[static_cast<size_t>(r * N + c)] = v;
        }
      }
      return w;
    }();
    return weights;
  }

  std::array<Entry, N * N> entries_;
  int count_ = 0;
};

}  // namespace search
