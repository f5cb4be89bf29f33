// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the square the strongest computer skill would play for the side to move.
#pragma once

#include <cstdint>

#include "ComputerPlayer.h"
#include "rules/Position.h"

namespace engine {

// Chooses a square for the colour to move in `position` without changing anything or drawing
// any random number; found is false when it has no legal square. A hint must never disturb
// the game, so whatever stands behind it works on the position value alone.
using HintChooser = ComputerChoice (*)(const Position& position);

// The strongest skill there is: the Expert computer's choice, with no noise at all. The
// game's hint points here unless told otherwise (Match::SetHintChooser).
ComputerChoice ExpertChoiceWithoutNoise(const Position& position);

}  // namespace engine
