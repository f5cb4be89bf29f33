// SPDX-License-Identifier: GPL-3.0-or-later
// The scores the training fits: exact by the solver late in the game, searched before that.
#pragma once

#include <cstdint>

#include "search/PatternWeights.h"
#include "search/TranspositionTable.h"

namespace train {

// The final disc difference for the mover with best play by both sides.
int ExactScore(uint64_t mine, uint64_t theirs, search::TranspositionTable& table);

// The value of a full-width search `depth` plies deep with the learned evaluation
// `weights`, in hundredths of a disc for the mover; a game's end counts its disc
// difference. The table is cleared first, so the value depends on the position alone.
int32_t SearchScore(uint64_t mine, uint64_t theirs, int depth,
                    const search::PatternWeights& weights, search::TranspositionTable& table);

// Values of the same search at depths 1 to `maxDepth`, deepening over one table, in
// `values[1..maxDepth]` (index 0 is the static evaluation).
void SearchScores(uint64_t mine, uint64_t theirs, int maxDepth,
                  const search::PatternWeights& weights, search::TranspositionTable& table,
                  int32_t* values);

}  // namespace train
