// SPDX-License-Identifier: GPL-3.0-or-later
// The search's entry point for the game and the tools: a position in, the best move out.
#pragma once

#include <atomic>
#include <chrono>

#include "Position.h"
#include "SearchTypes.h"
#include "rules/Position.h"

namespace search {

class TranspositionTable;
class SearchThreads;

// A steady_clock time (its count of ticks) by which a search must end; 0 for none.
using StopTime = std::atomic<std::chrono::steady_clock::rep>;

// Searches `position` within `limits` for the side it names and returns the best move.
// Runs entirely on the calling thread, reads nothing but its own copy of the position and
// keeps no state between calls, so any number of calls may run at once on different
// threads. `cancel`, when given, may be set from another thread: the search then returns
// within a few thousand nodes (well under a millisecond on 8 x 8, a few on 20 x 20) with
// the best move found so far and `cancelled` set.
//
// With neither a time nor a node budget and `exact` unset the middle-game search deepens
// up to `maxDepth` plies, which may take very long: give a budget.
//
// `table`, when given, is used (and cleared first) instead of a table of the search's own:
// for a caller that searches again and again and would rather keep one table than have a
// new one allocated and freed every time. No other search may use it meanwhile.
//
// `stopAt`, when given, may be set from another thread to a steady_clock time (its count of
// ticks) by which the search must end, as if its time budget ended then.
//
// With `limits.threads` above 1 the search runs on that many threads at once: the caller's
// and helpers, from `threads` when given (at most as many as it has), else started for this
// call and ended before it returns. The table, the caller's or the search's own, is shared
// by all of them; `cancel` and `stopAt` end them all.
SearchResult FindMove(const Position& position, const Limits& limits,
                      const std::atomic<bool>* cancel = nullptr,
                      TranspositionTable* table = nullptr, const StopTime* stopAt = nullptr,
                      SearchThreads* threads = nullptr);
// The same for the game's position, turned into the search's board directly.
SearchResult FindMove(const engine::Position& position, const Limits& limits,
                      const std::atomic<bool>* cancel = nullptr,
                      TranspositionTable* table = nullptr, const StopTime* stopAt = nullptr,
                      SearchThreads* threads = nullptr);

}  // namespace search
