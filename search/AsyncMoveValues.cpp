// SPDX-License-Identifier: GPL-3.0-or-later
// The value of every move searched on a worker thread of its own, reported as it deepens.
#include "AsyncMoveValues.h"

#include <utility>

namespace search {

// Runs one ValueEveryMove at a time on a worker that holds its own copies of the arguments but
// uses this object's table and flags, so Start must join the last worker first.
AsyncMoveValues::~AsyncMoveValues() {
  CancelAndJoin();
}

void AsyncMoveValues::Start(const engine::Position& position, const Limits& limits, Report report) {
  CancelAndJoin();
  // Cleared only after the join; any earlier, the old worker could miss its cancellation.
  cancel_.store(false);
  done_.store(false);
  worker_ = std::jthread([this, position, limits, report = std::move(report)] {
    if (!table_ || tableMegabytes_ != limits.tableMegabytes) {
      // Frees the old table first, so two are never held at once.
      table_.reset();
      table_ = std::make_unique<TranspositionTable>(limits.tableMegabytes);
      tableMegabytes_ = limits.tableMegabytes;
    }
    const MoveValuesProgress progress = [&report](const MoveValues& v) {
      if (report) report(v, false);
    };
    const MoveValues last =
        ValueEveryMove(position, limits, &cancel_, progress, nullptr, table_.get());
    if (report) report(last, true);
    // Set after the last report, so Running() stays true during that callback.
    done_.store(true, std::memory_order_release);
  });
}

void AsyncMoveValues::Cancel() {
  cancel_.store(true);
}

void AsyncMoveValues::CancelAndJoin() {
  Cancel();
  if (worker_.joinable()) worker_.join();
}

}  // namespace search
