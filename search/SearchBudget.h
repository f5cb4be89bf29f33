// SPDX-License-Identifier: GPL-3.0-or-later
// Counts a search's nodes and tells it when to stop: node budget, deadline, cancellation.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "SearchTypes.h"

namespace search {

// Node limits are checked on every node, so they stop a search at the same place on every
// run. The clock and the caller's flag are read only every 2,048 nodes (a fraction of a
// millisecond on every board), which keeps them off the hot path. Besides its deadline a
// search may have a settled time, from which it stops as soon as its searcher says that it
// is settled.
class SearchBudget {
 public:
  using Clock = std::chrono::steady_clock;

  // `stopAt`, when given, may be set from another thread to a time on this clock (its
  // count of ticks; 0 for none) by which the search must stop, as its deadline would.
  SearchBudget(const Limits& limits, const std::atomic<bool>* cancel,
               const std::atomic<Clock::rep>* stopAt = nullptr)
      : cancel_(cancel), stopAt_(stopAt), start_(Clock::now()), nodeLimit_(limits.nodes) {
    if (limits.seconds > 0) {
      hasDeadline_ = true;
      deadline_ = start_ + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(limits.seconds));
    }
    if (limits.settledSeconds > 0) {
      hasSettledTime_ = true;
      settledTime_ = start_ + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(limits.settledSeconds));
    }
  }

  // Counts one node; true when the search must stop now (and from then on).
  bool Spend() {
    if (stopped_) return true;
    ++nodes_;
    if (nodeLimit_ && nodes_ >= nodeLimit_) return Stop();
    if ((nodes_ & 2047) == 0) return StopNow();
    return false;
  }

  // Looks at the caller's flag and the clocks now, as Spend does every 2,048 nodes, without
  // counting a node: for a thread that waits on others instead of searching. True when the
  // search must stop now (and from then on).
  bool StopNow() {
    if (stopped_) return true;
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
      cancelled_ = true;
      return Stop();
    }
    const Clock::rep stopAt = stopAt_ ? stopAt_->load(std::memory_order_relaxed) : 0;
    if (hasDeadline_ || stopAt || (hasSettledTime_ && settled_)) {
      const Clock::time_point now = Clock::now();
      if (stopAt && now.time_since_epoch().count() >= stopAt) return Stop();
      if (hasDeadline_ && now >= deadline_) return Stop();
      if (settled_ && hasSettledTime_ && now >= settledTime_) return Stop();
    }
    return false;
  }

  // The searcher's word on whether its answer would stand if the search ended now; from the
  // settled time on, a settled search is stopped like one out of time.
  void SetSettled(bool settled) { settled_ = settled; }
  // True, and the search stopped, when it is settled and its settled time has come.
  bool SettledStop() {
    if (settled_ && hasSettledTime_ && Clock::now() >= settledTime_) Stop();
    return stopped_ && settled_;
  }

  bool Stopped() const { return stopped_; }
  bool Cancelled() const { return cancelled_; }
  uint64_t Nodes() const { return nodes_; }
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

  // The share of the budget used, 0 to 1, by whichever limit is nearer (0 with none).
  double UsedShare() const {
    double share = 0;
    if (nodeLimit_) share = static_cast<double>(nodes_) / static_cast<double>(nodeLimit_);
    if (hasDeadline_) {
      const double total = std::chrono::duration<double>(deadline_ - start_).count();
      if (total > 0 && !nodeLimit_) share = Seconds() / total;
      if (total > 0 && nodeLimit_ && Seconds() / total > share) share = Seconds() / total;
    }
    return share;
  }
  bool HasLimit() const { return nodeLimit_ || hasDeadline_; }

 private:
  bool Stop() {
    stopped_ = true;
    return true;
  }

  const std::atomic<bool>* cancel_;
  const std::atomic<Clock::rep>* stopAt_;
  Clock::time_point start_;
  Clock::time_point deadline_{};
  bool hasDeadline_ = false;
  Clock::time_point settledTime_{};
  bool hasSettledTime_ = false;
  bool settled_ = false;
  uint64_t nodeLimit_;
  uint64_t nodes_ = 0;
  bool stopped_ = false;
  bool cancelled_ = false;
};

}  // namespace search
