// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the Expert computer's choice, asked of the board with no noise.
#include "HintChooser.h"

#include "RandomSource.h"

namespace engine {

namespace {

// Expert's spread is 0, so its noise is 0 whatever is drawn; drawing nothing from the game's
// own source keeps the computer's later moves the same whether a hint was asked or not.
class NoNoise final : public RandomSource {
 public:
  void SeedFromClock() override {}
  float Draw() override { return 0.0f; }
};

constexpr int16_t ExpertSpread = 0;

}  // namespace

ComputerChoice ExpertChoiceWithoutNoise(const Position& position) {
  NoNoise none;
  return ChooseComputerMove(position.Cells(), position.Mover(), ExpertSpread, none);
}

}  // namespace engine
