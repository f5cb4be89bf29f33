// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size table of searched positions: bounds, depth and best move by Zobrist key.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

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
// always takes the newest, so shallow results still find a home.
//
// Any number of threads may search with one table at once, without locks: an entry is
// three words, the first holding the key xor the other two, each read and written alone.
// An entry that one thread reads while another writes it mixes words of two entries, whose
// xor is not the key asked for: it is not found, as if it had been replaced. So a thread
// finds only whole entries, though a store may now and then lose another's entry (as a
// replacement would). Clear and the constructor belong to one thread, with no search on.
class TranspositionTable {
 public:
  // About `megabytes` of memory, rounded down to a power of two slots (at least one);
  // with 0 there is no table at all, which the searches then run without.
  explicit TranspositionTable(size_t megabytes);

  void Clear();
  // A copy of the entry for `key`, or nothing.
  std::optional<TableEntry> Find(uint64_t key) const {
    if (!slots_) return std::nullopt;
    const Slot& slot = slots_[key & mask_];
    const TableEntry deep = slot.deep.Load();
    if (deep.used && deep.key == key) return deep;
    const TableEntry recent = slot.recent.Load();
    if (recent.used && recent.key == key) return recent;
    return std::nullopt;
  }
  void Store(uint64_t key, int depth, int32_t lower, int32_t upper, int move);

 private:
  struct Words {
    std::atomic<uint64_t> check{0};   // key ^ bounds ^ rest
    std::atomic<uint64_t> bounds{0};  // lower, upper
    std::atomic<uint64_t> rest{0};    // move, depth, used

    TableEntry Load() const {
      const uint64_t b = bounds.load(std::memory_order_relaxed);
      const uint64_t r = rest.load(std::memory_order_relaxed);
      const uint64_t c = check.load(std::memory_order_relaxed);
      TableEntry e;
      e.key = c ^ b ^ r;
      e.lower = static_cast<int32_t>(static_cast<uint32_t>(b));
      e.upper = static_cast<int32_t>(static_cast<uint32_t>(b >> 32));
      e.move = static_cast<int16_t>(static_cast<uint16_t>(r));
      e.depth = static_cast<uint8_t>(r >> 16);
      e.used = static_cast<uint8_t>(r >> 24);
      return e;
    }
    void Save(const TableEntry& e) {
      const uint64_t b = static_cast<uint64_t>(static_cast<uint32_t>(e.lower)) |
                         static_cast<uint64_t>(static_cast<uint32_t>(e.upper)) << 32;
      const uint64_t r = static_cast<uint64_t>(static_cast<uint16_t>(e.move)) |
                         static_cast<uint64_t>(e.depth) << 16 | static_cast<uint64_t>(e.used) << 24;
      bounds.store(b, std::memory_order_relaxed);
      rest.store(r, std::memory_order_relaxed);
      check.store(e.key ^ b ^ r, std::memory_order_relaxed);
    }
  };
  struct Slot {
    Words deep;
    Words recent;
  };
  std::unique_ptr<Slot[]> slots_;
  size_t count_ = 0;
  size_t mask_ = 0;
};

}  // namespace search
