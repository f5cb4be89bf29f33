// SPDX-License-Identifier: GPL-3.0-or-later
// The search's entry point for the game and the tools: a position in, the best move out.
#include "FindMove.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "ParallelSearch.h"
#include "PositionBoard.h"
#include "SearchThreads.h"
#include "Searcher.h"
#include "rules/Squares.h"

namespace search {

namespace {

template <int N, class AnyPosition>
SearchResult Run(const AnyPosition& p, const Limits& limits, const std::atomic<bool>* cancel,
                 TranspositionTable* table, const StopTime* stopAt, SearchThreads* threads) {
  if (limits.threads <= 1) {
    Searcher<N> searcher(limits, cancel, table, stopAt);
    return searcher.Run(ToBitBoard<N>(p));
  }
  std::optional<SearchThreads> own;
  if (!threads) threads = &own.emplace(std::min(limits.threads, Limits::MaxThreads) - 1);
  return SearchInParallel<N>(ToBitBoard<N>(p), limits, cancel, table, stopAt, *threads);
}

// A board of every size the game offers has its instantiation here.
static_assert(engine::SupportedSizes == std::array<int16_t, 4>{8, 10, 16, 20});

template <class AnyPosition>
SearchResult RunOnItsSize(const AnyPosition& position, const Limits& limits,
                          const std::atomic<bool>* cancel, TranspositionTable* table,
                          const StopTime* stopAt, SearchThreads* threads) {
  switch (position.Size()) {
    case 8:
      return Run<8>(position, limits, cancel, table, stopAt, threads);
    case 10:
      return Run<10>(position, limits, cancel, table, stopAt, threads);
    case 16:
      return Run<16>(position, limits, cancel, table, stopAt, threads);
    case 20:
      return Run<20>(position, limits, cancel, table, stopAt, threads);
    default:
      throw std::invalid_argument("the board is 8, 10, 16 or 20 squares a side");
  }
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
