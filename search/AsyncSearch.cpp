// SPDX-License-Identifier: GPL-3.0-or-later
// One search at a time on a worker thread, which the caller can poll, cancel and join.
#include "AsyncSearch.h"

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
  done_.store(false);
  result_.reset();
  worker_ = std::jthread([this, position, limits, onDone = std::move(onDone)] {
    SearchResult r = FindMove(position, limits, &cancel_);
    if (onDone) onDone(r);
    result_ = std::move(r);
    done_.store(true, std::memory_order_release);
  });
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
  return result_;
}

SearchResult AsyncSearch::Wait() {
  if (!worker_.joinable() && !Done()) throw std::logic_error("no search was started");
  if (worker_.joinable()) worker_.join();
  return *result_;
}

}  // namespace search
