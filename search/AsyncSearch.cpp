// SPDX-License-Identifier: GPL-3.0-or-later
// One search at a time on a worker thread, which the caller can poll, cancel and join.
#include "AsyncSearch.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "FindMove.h"

namespace search {

AsyncSearch::~AsyncSearch() {
  CancelAndJoin();
}

void AsyncSearch::Start(const Position& position, const Limits& limits, Callback onDone) {
  CancelAndJoin();
  cancel_.store(false);
  stopAt_.store(0);
  done_.store(false);
  result_.reset();
  const auto started = std::chrono::steady_clock::now();
  // Made here, so that they are there as soon as the search is; ended by the worker.
  std::unique_ptr<SearchThreads> helpers;
  if (limits.threads > 1) {
    helpers = std::make_unique<SearchThreads>(std::min(limits.threads, Limits::MaxThreads) - 1,
                                              helperPriority_);
  }
  worker_ = std::jthread([this, position, limits, started, onDone = std::move(onDone),
                          helpers = std::move(helpers)]() mutable {
    Limits fromStart = limits;
    // The budget counts from Start, not from the moment the new thread first runs.
    const double late =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    constexpr double AtLeast = 0.001;  // a budget of 0 would mean none
    if (fromStart.seconds > 0) fromStart.seconds = std::max(fromStart.seconds - late, AtLeast);
    if (fromStart.settledSeconds > 0)
      fromStart.settledSeconds = std::max(fromStart.settledSeconds - late, AtLeast);
    if (!table_ || tableMegabytes_ != limits.tableMegabytes) {
      table_.reset();
      table_ = std::make_unique<TranspositionTable>(limits.tableMegabytes);
      tableMegabytes_ = limits.tableMegabytes;
    }
    SearchResult r = FindMove(position, fromStart, &cancel_, table_.get(), &stopAt_, helpers.get());
    helpers.reset();  // joined before the search counts as done
    if (onDone) onDone(r);
    result_ = std::move(r);
    done_.store(true, std::memory_order_release);
  });
}

void AsyncSearch::StopBy(std::chrono::steady_clock::time_point deadline) {
  const auto ticks = deadline.time_since_epoch().count();
  const auto now = stopAt_.load();
  // A tick count of 0 is stored as 1, since 0 would read as no deadline.
  if (now == 0 || ticks < now) stopAt_.store(ticks == 0 ? 1 : ticks);
}

void AsyncSearch::Cancel() {
  cancel_.store(true);
}

void AsyncSearch::CancelAndJoin() {
  Cancel();
  if (worker_.joinable()) worker_.join();
}

std::optional<SearchResult> AsyncSearch::TryResult() {
  if (!Done()) return std::nullopt;
  if (worker_.joinable()) worker_.join();
  // Returns a copy, so later calls give the same result until the next Start.
  return result_;
}

SearchResult AsyncSearch::Wait() {
  // Once TryResult has joined the worker, Done() is still true, so this does not throw.
  if (!worker_.joinable() && !Done()) throw std::logic_error("no search was started");
  if (worker_.joinable()) worker_.join();
  return *result_;
}

}  // namespace search
