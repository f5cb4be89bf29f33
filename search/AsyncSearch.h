// SPDX-License-Identifier: GPL-3.0-or-later
// One search at a time on a worker thread, which the caller can poll, cancel and join.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "Position.h"
#include "SearchThreads.h"
#include "SearchTypes.h"
#include "TranspositionTable.h"

namespace search {

// For a window that must stay responsive while the computer thinks. On the UI thread:
//
//   search::AsyncSearch thinking;                    // a member of the window
//   thinking.Start(position, {.seconds = 1.5});      // the computer's turn begins
//   ...
//   if (auto result = thinking.TryResult()) Play(result->move);   // on each timer tick
//   ...
//   thinking.Cancel();                               // New Game, a new size, Quit
//
// The worker searches its own copy of the position and touches nothing else, so the game
// may change freely meanwhile. A search cancelled or replaced returns within a few
// thousand nodes; destroying the object cancels and joins, so no thread outlives it.
// Start, Cancel, Wait, TryResult and the destructor belong to one thread (the owner's).
//
// The time budget counts from Start. Every search of one object uses the same table,
// allocated by the first search (and again only when the table size asked for changes) and
// cleared by each: one table for the object's whole life, not one allocated and freed per
// search, which the allocator would keep around in the pools of the threads that freed it.
// The helper threads of a search on several (`Limits::threads`) are the worker's own: started
// with the search and joined before it ends (tens of microseconds against a search of
// seconds), so that no thread outlives a search, cancelled or not.
class AsyncSearch {
 public:
  // Called on the worker thread when a search ends (also a cancelled one), just before
  // Done() turns true. It must not call back into this object.
  using Callback = std::function<void(const SearchResult&)>;

  // `helperPriority`: the priority of the helper threads of a search on several.
  explicit AsyncSearch(SearchThreads::Priority helperPriority = SearchThreads::Priority::Same)
      : helperPriority_(helperPriority) {}
  AsyncSearch(const AsyncSearch&) = delete;
  AsyncSearch& operator=(const AsyncSearch&) = delete;
  ~AsyncSearch();

  // Starts searching a copy of `position`; a search still running is cancelled and joined
  // first, and its result dropped.
  void Start(const Position& position, const Limits& limits, Callback onDone = {});
  // Asks the running search to stop; returns at once. Wait() or TryResult() then give the
  // best move found so far, flagged `cancelled`.
  void Cancel();
  // Ends the running search by `deadline` at the latest (an earlier end stands), with its
  // best move so far, not flagged `cancelled`; returns at once.
  void StopBy(std::chrono::steady_clock::time_point deadline);
  // Cancels and waits until no worker thread is left.
  void CancelAndJoin();

  bool Started() const { return worker_.joinable(); }
  bool Done() const { return done_.load(std::memory_order_acquire); }
  // The result once the search has ended, else nothing. Joins the finished worker.
  std::optional<SearchResult> TryResult();
  // Blocks until the search ends and returns its result. Requires Started().
  SearchResult Wait();

 private:
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::atomic<std::chrono::steady_clock::rep> stopAt_{0};  // 0: no time set by StopBy
  std::optional<SearchResult> result_;
  // Used by the worker alone, and by one worker at a time: Start joins the last one first.
  std::unique_ptr<TranspositionTable> table_;
  size_t tableMegabytes_ = 0;
  SearchThreads::Priority helperPriority_;
  std::jthread worker_;  // last: joined before the members it uses go away
};

}  // namespace search
