// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice: one noisy pass over the board, no look-ahead.
#pragma once

#include <cstdint>

#include "RandomSource.h"
#include "rules/Board.h"

namespace engine {

// The square the computer settled on, if any.
struct ComputerChoice {
  bool found = false;
  int16_t row = 0;
  int16_t col = 0;
};

// Chooses a square for `mover` on `board`. Each legal square's value gets noise from 0 to
// `skillSpread` - 1, one draw from `random` per legal square in reading order and none for any
// other square; a square is accepted when it reaches the threshold the last accepted one
// left, about nine tenths of that square's value, and the last square accepted wins. With no
// legal square nothing is found and nothing drawn.
ComputerChoice ChooseComputerMove(const Board& board, char mover, int16_t skillSpread,
                                  RandomSource& random);

}  // namespace engine
