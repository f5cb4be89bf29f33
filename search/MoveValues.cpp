// SPDX-License-Identifier: GPL-3.0-or-later
// The value of every legal move from one search, on the board of the position's size.
#include "MoveValues.h"

#include <array>
#include <stdexcept>

#include "MoveValuesSearch.h"
#include "PositionBoard.h"
#include "rules/Squares.h"

namespace search {

namespace {

template <int N, class AnyPosition>
MoveValues Run(const AnyPosition& p, const Limits& limits, const std::atomic<bool>* cancel,
               const MoveValuesProgress& progress, const StopTime* stopAt,
               TranspositionTable* table) {
  MoveValuesSearch<N> values(limits, cancel, table, stopAt);
  return values.Run(ToBitBoard<N>(p), progress);
}

static_assert(engine::SupportedSizes == std::array<int16_t, 4>{8, 10, 16, 20});

template <class AnyPosition>
MoveValues RunOnItsSize(const AnyPosition& position, const Limits& limits,
                        const std::atomic<bool>* cancel, const MoveValuesProgress& progress,
                        const StopTime* stopAt, TranspositionTable* table) {
  switch (position.Size()) {
    case 8:
      return Run<8>(position, limits, cancel, progress, stopAt, table);
    case 10:
      return Run<10>(position, limits, cancel, progress, stopAt, table);
    case 16:
      return Run<16>(position, limits, cancel, progress, stopAt, table);
    case 20:
      return Run<20>(position, limits, cancel, progress, stopAt, table);
    default:
      throw std::invalid_argument("the board is 8, 10, 16 or 20 squares a side");
  }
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
