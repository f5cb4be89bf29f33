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
  slots_ = std::make_unique<Slot[]>(count);
  count_ = count;
  mask_ = count - 1;
}

void TranspositionTable::Clear() {
  const TableEntry empty;
  for (size_t i = 0; i < count_; ++i) {
    slots_[i].deep.Save(empty);
    slots_[i].recent.Save(empty);
  }
}

void TranspositionTable::Store(uint64_t key, int depth, int32_t lower, int32_t upper, int move) {
  if (!slots_) return;
  Slot& slot = slots_[key & mask_];
  TableEntry entry{key,
                   lower,
                   upper,
                   static_cast<int16_t>(move),
                   static_cast<uint8_t>(std::clamp(depth, 0, 255)),
                   1};
  const TableEntry deep = slot.deep.Load();
  // The same position again: keep the move it had when the new search found none.
  if (deep.used && deep.key == key) {
    if (entry.move < 0) entry.move = deep.move;
    if (depth >= deep.depth)
      slot.deep.Save(entry);
    else
      slot.recent.Save(entry);
    return;
  }
  if (!deep.used || depth >= deep.depth) {
    if (deep.used) slot.recent.Save(deep);
    slot.deep.Save(entry);
  } else {
    slot.recent.Save(entry);
  }
}

}  // namespace search
