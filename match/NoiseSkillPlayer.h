// SPDX-License-Identifier: GPL-3.0-or-later
// One of the five noise skills as a player: it answers at once with its noisy one-move choice.
#pragma once

#include <cstdint>
#include <optional>

#include "ComputerMoveSource.h"
#include "ComputerPlayer.h"
#include "RandomSource.h"
#include "rules/Position.h"

namespace engine {

// Behind the same interface as Master's search, so the game asks every computer player the
// same way; this one is always ready. Its random draws are made when the answer is taken
// (ChooseComputerMove says how many), so the game's draws fall where its turn flow takes
// the answer. The random source is borrowed and must outlive the player.
class NoiseSkillPlayer final : public ComputerMoveSource {
 public:
  explicit NoiseSkillPlayer(RandomSource& random) : random_(random) {}

  // The noise of the skill that plays: index * 100 for skill index 0..4 (Expert to Idiot).
  void SetSpread(int16_t spread) { spread_ = spread; }
  int16_t Spread() const { return spread_; }

  void Start(const Position& position) override { pending_ = position; }
  bool Ready() override { return true; }
  // Throws std::logic_error without a position started.
  ComputerChoice Take() override;
  void Cancel() override { pending_.reset(); }

 private:
  RandomSource& random_;
  int16_t spread_ = 0;
  std::optional<Position> pending_;
};

}  // namespace engine
