// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size table of searched positions: bounds, depth and best move by Zobrist key.
#include "TranspositionTable.h"

#include <algorithm>

namespace search {

TranspositionTable::TranspositionTable(size_t megabytes) {
  if (megabytes == 0) return;  // no table: nothing is found, nothing kept
  size_t count = 1;
  const size_t wanted = std::max<size_t>(1, megabytes * 1024 * 1024 / sizeof(Slot));
  while (count * 2 <= wanted) count *= 2;
  slots_.resize(count);
  mask_ = count - 1;
}

void TranspositionTable::Clear() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
}

const TableEntry* TranspositionTable::Find(uint64_t key) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[key & mask_];
  if (slot.deep.used && slot.deep.key == key) return &slot.deep;
  if (slot.recent.used && slot.recent.key == key) return &slot.recent;
  return nullptr;
}

void TranspositionTable::Store(uint64_t key, int depth, int32_t lower, int32_t upper, int move) {
  if (slots_.empty()) return;
  Slot& slot = slots_[key & mask_];
  TableEntry entry{key,
                   lower,
                   upper,
                   static_cast<int16_t>(move),
                   static_cast<uint8_t>(std::clamp(depth, 0, 255)),
                   1};
  // The same position again: keep the move it had when the new search found none.
  if (slot.deep.used && slot.deep.key == key) {
    if (entry.move < 0) entry.move = slot.deep.move;
    if (depth >= slot.deep.depth)
      slot.deep = entry;
    else
      slot.recent = entry;
    return;
  }
  if (!slot.deep.used || depth >= slot.deep.depth) {
    if (slot.deep.used) slot.recent = slot.deep;
    slot.deep = entry;
  } else {
    slot.recent = entry;
  }
}

}  // namespace search
