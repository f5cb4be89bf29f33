// SPDX-License-Identifier: GPL-3.0-or-later
// Zobrist keys for the fast boards, read eight squares at a time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "BitBoard.h"

namespace search {

// A position's key is the XOR of one fixed random key per (square, side) that holds a
// disc. The keys of each run of eight squares are pre-combined for all 256 patterns, so a
// key costs two table reads per byte of the board instead of one per disc. The keys come
// from a fixed seed: the same position has the same key in every run.
template <int N>
class Zobrist {
 public:
  static uint64_t Key(const BitBoard<N>& board) {
    const Tables& t = Instance();
    uint64_t key = 0;
    for (int w = 0; w < SquareBits<N>::Words; ++w) {
      uint64_t mine = board.Mine().Word(w);
      uint64_t theirs = board.Theirs().Word(w);
      for (int b = 0; b < 8; ++b) {
        const size_t chunk = static_cast<size_t>(w * 8 + b);
        key ^= t[0][chunk][mine & 0xFF] ^ t[1][chunk][theirs & 0xFF];
        mine >>= 8;
        theirs >>= 8;
      }
    }
    return key;
  }

 private:
  static constexpr int Chunks = SquareBits<N>::Words * 8;
  using Tables = std::array<std::vector<std::array<uint64_t, 256>>, 2>;

  static const Tables& Instance() {
    static const Tables tables = Build();
    return tables;
  }

  static Tables Build() {
    uint64_t state = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(N);
    auto next = [&state] {
      // SplitMix64: well spread keys from a counter.
      uint64_t z = (state += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      return z ^ (z >> 31);
    };
    Tables t;
    for (auto& side : t) {
      side.resize(Chunks);
      for (auto& chunk : side) {
        std::array<uint64_t, 8> squareKey{};
        for (auto& k : squareKey) k = next();
        for (unsigned pattern = 0; pattern < 256; ++pattern) {
          uint64_t k = 0;
          for (int bit = 0; bit < 8; ++bit) {
            if (pattern & (1u << bit)) k ^= squareKey[static_cast<size_t>(bit)];
          }
          chunk[pattern] = k;
        }
      }
    }
    return t;
  }
};

}  // namespace search
