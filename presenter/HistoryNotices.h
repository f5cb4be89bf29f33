// SPDX-License-Identifier: GPL-3.0-or-later
// What the strip said at each moment of a game taken whole, read from its history.
#pragma once

#include <cstddef>

#include "match/Match.h"
#include "match/MatchListener.h"

namespace engine {

// The notice the strip would show after the first `count` entries of the match's history,
// had the game been played here: the last move clears it, a pass names who passed (the
// computer passed for at once leaves its reply timer running, and that timer's tick then says
// Player 1 is to move). The history must be the match's own, its seats those it was played
// with, and the game not over after `count` entries.
Notice NoticeAfter(const Match& match, size_t count);

// The notice a game taken whole leaves on the strip: as above for the whole history, or
// "Game Over" once it has ended.
Notice NoticeOfLoadedGame(const Match& match);

}  // namespace engine
