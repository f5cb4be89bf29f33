// SPDX-License-Identifier: GPL-3.0-or-later
// The search's entry point for the game and the tools: a position in, the best move out.
#include "FindMove.h"

#include <stdexcept>

#include "PositionBoard.h"
#include "Searcher.h"

namespace search {

namespace {

template <int N>
SearchResult Run(const Position& p, const Limits& limits, const std::atomic<bool>* cancel,
                 TranspositionTable* table,
                 const std::atomic<std::chrono::steady_clock::rep>* stopAt) {
  Searcher<N> searcher(limits, cancel, table, stopAt);
  return searcher.Run(ToBitBoard<N>(p));
}

}  // namespace

SearchResult FindMove(const Position& position, const Limits& limits,
                      const std::atomic<bool>* cancel, TranspositionTable* table,
                      const std::atomic<std::chrono::steady_clock::rep>* stopAt) {
  switch (position.Size()) {
    case 8:
      return Run<8>(position, limits, cancel, table, stopAt);
    case 10:
      return Run<10>(position, limits, cancel, table, stopAt);
    case 16:
      return Run<16>(position, limits, cancel, table, stopAt);
    case 20:
      return Run<20>(position, limits, cancel, table, stopAt);
    default:
      throw std::invalid_argument("the board is 8, 10, 16 or 20 squares a side");
  }
}

}  // namespace search
