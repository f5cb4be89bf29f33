// SPDX-License-Identifier: GPL-3.0-or-later
// The value of every move searched on a worker thread of its own, reported as it deepens.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

#include "MoveValues.h"
#include "SearchTypes.h"
#include "TranspositionTable.h"
#include "rules/Position.h"

namespace search {

// A coach's search, apart from the computer's: one ValueEveryMove at a time on a thread of
// this object's own, over a copy of the position. Start, Cancel, CancelAndJoin and the
// destructor belong to one thread (the owner's); the report runs on the worker.
//
// As AsyncSearch, the object keeps one table for its life (allocated by the first search,
// again only when the size asked for changes, cleared by each), and a cancelled search
// returns within a few thousand positions; destroying the object cancels and joins.
class AsyncMoveValues {
 public:
  // Called on the worker each time every move is valued a ply deeper (`finished` false),
  // and once more as the search ends, cancelled or not (`finished` true). It must not call
  // back into this object.
  using Report = std::function<void(const MoveValues& values, bool finished)>;

  AsyncMoveValues() = default;
  AsyncMoveValues(const AsyncMoveValues&) = delete;
  AsyncMoveValues& operator=(const AsyncMoveValues&) = delete;
  ~AsyncMoveValues();

  // Values every move of a copy of `position`; a search still running is cancelled and
  // joined first.
  void Start(const engine::Position& position, const Limits& limits, Report report);
  // Asks the running search to stop; returns at once.
  void Cancel();
  void CancelAndJoin();
  // A search was started and has not yet made its last report.
  bool Running() const { return worker_.joinable() && !done_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::unique_ptr<TranspositionTable> table_;  // the worker's alone, one worker at a time
  size_t tableMegabytes_ = 0;
  std::jthread worker_;  // last: joined before the members it uses go away
};

}  // namespace search
