// The computer's choice: one noisy pass over the board, no look-ahead.
#include <cmath>

#include "Game.h"

namespace engine {

ComputerChoice Game::ChooseComputerMove() {
  // Each legal square's value gets noise that grows as the skill falls; a square is accepted
  // when it reaches the threshold left by the last accepted one, about nine tenths of that
  // square's value, so the last square accepted in row-major order wins.
  int16_t best = static_cast<int16_t>(NoMoveValue);
  ComputerChoice choice;
  for (int16_t row = 1; row <= s_.BoardSize; ++row) {
    for (int16_t col = 1; col <= s_.BoardSize; ++col) {
      if (s_.Cells(row, col) != EmptyMark) continue;
      auto v = static_cast<int16_t>(MoveValue(row, col, false));
      if (v <= NoMoveValue) continue;
      const float noise = std::floor(random_.Draw() * static_cast<float>(s_.SkillSpread));
      v = static_cast<int16_t>(static_cast<float>(v) + noise);
      if (v < best) continue;
      best = static_cast<int16_t>(v - std::floor(static_cast<float>(v) / 10.0f));
      choice = {true, row, col};
    }
  }
  return choice;
}

}  // namespace engine
