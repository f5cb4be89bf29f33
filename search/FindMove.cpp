// SPDX-License-Identifier: GPL-3.0-or-later
// The search's entry point for the game and the tools: a position in, the best move out.
#include "FindMove.h"

#include <algorithm>
#include <optional>

#include "OnItsSize.h"
#include "ParallelSearch.h"
#include "PositionBoard.h"
#include "SearchThreads.h"
#include "Searcher.h"

namespace search {

namespace {

// Both FindMove overloads end here, so the choice between one thread and several is made once for
// either position type.
template <class AnyPosition>
SearchResult RunOnItsSize(const AnyPosition& position, const Limits& limits,
                          const std::atomic<bool>* cancel, TranspositionTable* table,
                          const StopTime* stopAt, SearchThreads* threads) {
  // The board's size is known only at run time; the lambda receives it as a type, so that N can be
  // a template argument below.
  return OnItsSize(position.Size(), [&](auto size) {
    constexpr int N = decltype(size)::value;
    // A count of 0 or less also searches on the calling thread alone, and `threads` is then
    // ignored.
    if (limits.threads <= 1) {
      Searcher<N> searcher(limits, cancel, table, stopAt);
      return searcher.Run(ToBitBoard<N>(position));
    }
    // Declared outside the `if` below so that helpers started for this call live until the search
    // has returned.
    std::optional<SearchThreads> own;
    SearchThreads* helpers = threads;
    // The calling thread is one of the count, so 4 threads start 3 helpers; the cap applies before
    // the subtraction.
    if (!helpers) helpers = &own.emplace(std::min(limits.threads, Limits::MaxThreads) - 1);
    return SearchInParallel<N>(ToBitBoard<N>(position), limits, cancel, table, stopAt, *helpers);
  });
}

}  // namespace

SearchResult FindMove(const Position& position, const Limits& limits,
                      const std::atomic<bool>* cancel, TranspositionTable* table,
                      const StopTime* stopAt, SearchThreads* threads) {
  return RunOnItsSize(position, limits, cancel, table, stopAt, threads);
}

SearchResult FindMove(const engine::Position& position, const Limits& limits,
                      const std::atomic<bool>* cancel, TranspositionTable* table,
                      const StopTime* stopAt, SearchThreads* threads) {
  return RunOnItsSize(position, limits, cancel, table, stopAt, threads);
}

}  // namespace search
