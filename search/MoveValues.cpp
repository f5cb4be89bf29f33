// SPDX-License-Identifier: GPL-3.0-or-later
// The value of every legal move from one search, on the board of the position's size.
#include "MoveValues.h"

#include "MoveValuesSearch.h"
#include "OnItsSize.h"
#include "PositionBoard.h"

namespace search {

namespace {

// Both public overloads end in one template, which turns the run-time board size into a
// compile-time one, converts the position to a bit board of that size and runs a MoveValuesSearch
// on it. The search object lives only for the call.
template <class AnyPosition>
MoveValues RunOnItsSize(const AnyPosition& position, const Limits& limits,
                        const std::atomic<bool>* cancel, const MoveValuesProgress& progress,
                        const StopTime* stopAt, TranspositionTable* table) {
  return OnItsSize(position.Size(), [&](auto size) {
    // The size is carried by the argument's type, so it can serve as a template argument; an
    // unsupported size throws in OnItsSize before any search is made.
    constexpr int N = decltype(size)::value;
    MoveValuesSearch<N> values(limits, cancel, table, stopAt);
    return values.Run(ToBitBoard<N>(position), progress);
  });
}

}  // namespace

MoveValues ValueEveryMove(const Position& position, const Limits& limits,
                          const std::atomic<bool>* cancel, const MoveValuesProgress& progress,
                          const StopTime* stopAt, TranspositionTable* table) {
  return RunOnItsSize(position, limits, cancel, progress, stopAt, table);
}

MoveValues ValueEveryMove(const engine::Position& position, const Limits& limits,
                          const std::atomic<bool>* cancel, const MoveValuesProgress& progress,
                          const StopTime* stopAt, TranspositionTable* table) {
  return RunOnItsSize(position, limits, cancel, progress, stopAt, table);
}

}  // namespace search
