// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size table of searched positions: bounds, depth and best move by Zobrist key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace search {

// What one stored search proved about a position.
struct TableEntry {
  uint64_t key = 0;
  int32_t lower = 0;  // the score is at least this
  int32_t upper = 0;  // and at most this
  int16_t move = -1;  // the best square found, or -1
  uint8_t depth = 0;  // plies searched below the position
  uint8_t used = 0;
};

// Two entries a slot: the first keeps the deepest result (depth-preferred), the second
// always takes the newest, so shallow results still find a home. The table belongs to
// one search on one thread; it is never shared.
class TranspositionTable {
 public:
  // About `megabytes` of memory, rounded down to a power of two slots (at least one);
  // with 0 there is no table at all, which the searches then run without.
  explicit TranspositionTable(size_t megabytes);

  void Clear();
  // The entry for `key`, or nullptr.
  const TableEntry* Find(uint64_t key) const;
  void Store(uint64_t key, int depth, int32_t lower, int32_t upper, int move);

 private:
  struct Slot {
    TableEntry deep;
    TableEntry recent;
  };
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

}  // namespace search
