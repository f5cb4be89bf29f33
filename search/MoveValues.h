// SPDX-License-Identifier: GPL-3.0-or-later
// The value of every legal move of a position from one search: what a coach shows on the
// board and what a review compares the played move with.
#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "FindMove.h"
#include "Position.h"
#include "SearchTypes.h"
#include "rules/Position.h"

namespace search {

// One legal move and its value for the side to move. `score` is in the units of
// SearchResult::score: with `exact`, the final disc difference after the move with best
// play by both; otherwise the evaluation at the values' depth.
struct MoveValue {
  Square move;
  int32_t score = 0;
  bool exact = false;
  bool operator==(const MoveValue&) const = default;
};

// Every legal move of the root, best first (equal scores in the search's root order), all
// searched to the same `depth` (or solved: `exact` on every one). A position with no legal
// move has no values.
struct MoveValues {
  std::vector<MoveValue> moves;
  int depth = 0;       // plies completed for every move (the number of empties when exact)
  bool exact = false;  // every value is the exact final score
  uint64_t nodes = 0;
  double seconds = 0;
  bool cancelled = false;  // stopped by the caller: the values of the last complete depth
};

// Called on the searching thread each time every move is valued one ply deeper (and once
// more when solved), so that a coach can show the values refining.
using MoveValuesProgress = std::function<void(const MoveValues&)>;

// One search, one transposition table shared by every root move, deepened a ply at a time
// within `limits` (the same budgets as FindMove; `exact` solves every move to the end).
// Unlike FindMove, no move is cut off by a null window: each has its own score at the
// depth reached, equal to searching that move alone at that depth. That equality is exact
// for a full-width search (`probCut` off); with ProbCut each value is a selective search's,
// whose cuts depend on the table it meets.
//
// `cancel`, `table` and `stopAt` work as FindMove's. Runs on the calling thread and keeps no
// state between calls.
MoveValues ValueEveryMove(const Position& position, const Limits& limits,
                          const std::atomic<bool>* cancel = nullptr,
                          const MoveValuesProgress& progress = {}, const StopTime* stopAt = nullptr,
                          TranspositionTable* table = nullptr);
MoveValues ValueEveryMove(const engine::Position& position, const Limits& limits,
                          const std::atomic<bool>* cancel = nullptr,
                          const MoveValuesProgress& progress = {}, const StopTime* stopAt = nullptr,
                          TranspositionTable* table = nullptr);

}  // namespace search
