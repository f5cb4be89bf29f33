// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice: one noisy pass over the board, no look-ahead.
#include "ComputerPlayer.h"

#include <cmath>

namespace engine {

ComputerChoice ChooseComputerMove(const Board& board, char mover, int16_t skillSpread,
                                  RandomSource& random) {
  int16_t best = static_cast<int16_t>(NoMoveValue);
  ComputerChoice choice;
  for (int16_t row = 1; row <= board.Size(); ++row) {
    for (int16_t col = 1; col <= board.Size(); ++col) {
      if (board(row, col) != EmptyMark) continue;
      auto v = static_cast<int16_t>(board.Evaluate(row, col, mover).value);
      if (v <= NoMoveValue) continue;
      const float noise = std::floor(random.Draw() * static_cast<float>(skillSpread));
      v = static_cast<int16_t>(static_cast<float>(v) + noise);
      if (v < best) continue;
      // For a negative v the threshold lies above it: -15 leaves -13, as -1.5 rounds down.
      best = static_cast<int16_t>(v - std::floor(static_cast<float>(v) / 10.0f));
      choice = {true, row, col};
    }
  }
  return choice;
}

}  // namespace engine
