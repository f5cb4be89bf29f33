// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the square the strongest computer skill would play for the side to move.
#pragma once

#include <cstdint>

#include "Board.h"
#include "ComputerPlayer.h"

namespace engine {

// Chooses a square for `mover` on `board` without changing anything or drawing any random
// number; found is false when `mover` has no legal square. A hint must never disturb the
// game, so whatever stands behind it works on the board value alone.
using HintChooser = ComputerChoice (*)(const Board& board, char mover);

// The strongest skill there is: the Expert computer's choice, with no noise at all. The
// game's hint points here unless told otherwise (Game::SetHintChooser).
ComputerChoice ExpertChoiceWithoutNoise(const Board& board, char mover);

}  // namespace engine
