// SPDX-License-Identifier: GPL-3.0-or-later
// The hint from the strongest skill, Master: a short search with a fixed node budget.
#pragma once

#include "match/ComputerPlayer.h"
#include "rules/Position.h"
#include "search/SearchTypes.h"

namespace search {

// The budget of one hint's search on a board of `size`: a node count that takes some 20 to
// 40 ms on the machine the README's figures come from, short enough to answer at once.
Limits HintLimits(int size);

// An engine::HintChooser: the square a search within HintLimits chooses for the colour to
// move. The budget is a node count, so the hint is the same on every run; it reads nothing
// but the position and draws no random number. Found is false when that colour must pass.
engine::ComputerChoice MasterHint(const engine::Position& position);

}  // namespace search
