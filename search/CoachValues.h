// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's search on the game's board: its budget, and its values in discs.
#pragma once

#include <vector>

#include "rules/Position.h"
#include "rules/Squares.h"
#include "search/MoveValues.h"
#include "search/SearchTypes.h"

namespace search {

// The coach values every move with the same search as Master, but full width (every move's
// value is then exactly its own search's at the depth shown) and with the learned
// evaluation on every size that has weights built in (8 x 8 and 10 x 10), whose unit is a
// hundredth of a disc. It thinks for at most CoachSeconds, then keeps its last values.
inline constexpr double CoachSeconds = 30;
Limits CoachLimits(int size);

// Whether the coach's search on `size` evaluates with learned weights.
bool CoachUsesLearnedWeights(int size);

// The discs a score of the coach's search is worth, from a root with `rootEmpties` empty
// squares: exact scores and won or lost endings as they are; the learned evaluation's
// hundredths; the hand-weighted evaluation by the slopes fitted per stage of the game to
// the final disc differences of the program's own games (docs/MASTER-SEARCH.md).
double CoachDiscs(int32_t score, bool exact, int size, int rootEmpties);

// One legal square's value for the side to move, in discs.
struct CoachValue {
  engine::Square square;
  int discs = 0;  // rounded to the nearest disc
  bool exact = false;
  bool best = false;  // no other move's value, so rounded, is higher
};

struct CoachValues {
  std::vector<CoachValue> moves;  // best first
  int depth = 0;                  // plies searched (the empties when exact)
  bool exact = false;
};

// The search's values for `position` (whose values they are) in discs on its squares.
CoachValues CoachValuesOf(const MoveValues& values, const engine::Position& position);

}  // namespace search
