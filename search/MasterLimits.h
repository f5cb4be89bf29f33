// SPDX-License-Identifier: GPL-3.0-or-later
// The budget of Master in the game's window, for the window and for the tools that replay it.
#pragma once

#include "SearchTypes.h"

namespace search {

// The window's Master thinks at most this long a move...
inline constexpr double GameThinkingSeconds = 2.9;
// ...and ends from here on once its answer is settled, so that the game's pause of 1.5 s
// finds it ready.
inline constexpr double GameSettledSeconds = 1.4;

// Master as the window plays it: the clock above and Master's endgame.
inline Limits GameMasterLimits() {
  Limits limits;
  limits.seconds = GameThinkingSeconds;
  limits.settledSeconds = GameSettledSeconds;
  limits.selectiveEndgame = true;
  return limits;
}

}  // namespace search
