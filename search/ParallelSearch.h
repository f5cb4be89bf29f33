// SPDX-License-Identifier: GPL-3.0-or-later
// One search on several threads sharing one table (lazy SMP): the first thread's answer.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>

#include "BitBoard.h"
#include "SearchBudget.h"
#include "SearchThreads.h"
#include "SearchTypes.h"
#include "Searcher.h"
#include "TranspositionTable.h"

namespace search {

// The first thread runs the search's plan as it runs alone, within the caller's limits, and
// its answer is the search's. Each helper runs the same plan over the same table until the
// first is done, and at the root and down the principal variation, in each round of
// deepening and in the solver, the threads share out the moves (SplitSearch.h): each is
// searched by one of them, in a null window around the best score so far. Bounds in the
// table are those of searches of the depth they say, so at a fixed depth the value is the
// one a single thread finds (a move of the same value may be chosen instead).
//
// The helpers' budget is the caller's time and stop time but no node budget and no settled
// time: the first thread decides when the search ends, and the helpers stop as soon after
// that as they next look at their flag (every 2,048 positions), as they do when cancelled.
template <int N>
SearchResult SearchInParallel(const BitBoard<N>& root, const Limits& limits,
                              const std::atomic<bool>* cancel, TranspositionTable* table,
                              const std::atomic<SearchBudget::Clock::rep>* stopAt,
                              SearchThreads& threads) {
  const int count = std::clamp(limits.threads, 1, threads.Helpers() + 1);
  if (count == 1) return Searcher<N>(limits, cancel, table, stopAt).Run(root);
  std::optional<TranspositionTable> own;
  if (!table) table = &own.emplace(limits.tableMegabytes);
  SplitPoints splitPoints(N * N);
  // Made here, before any helper starts: it clears the table.
  Searcher<N> first(limits, cancel, table, stopAt, 0, &splitPoints);
  Limits helperLimits = limits;
  helperLimits.nodes = 0;
  helperLimits.settledSeconds = 0;
  std::atomic<bool> done{false};
  std::atomic<uint64_t> helperNodes{0};
  SearchResult result;
  threads.Run(count, [&](int index) {
    if (index == 0) {
      result = first.Run(root);
      done.store(true, std::memory_order_relaxed);
      return;
    }
    Searcher<N> helper(helperLimits, &done, table, stopAt, index, &splitPoints);
    helperNodes.fetch_add(helper.Run(root).nodes, std::memory_order_relaxed);
  });
  result.nodes += helperNodes.load(std::memory_order_relaxed);
  return result;
}

}  // namespace search
