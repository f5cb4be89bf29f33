// SPDX-License-Identifier: GPL-3.0-or-later
// One of the five noise skills as a player: it answers at once with its noisy one-move choice.
#include "NoiseSkillPlayer.h"

#include <stdexcept>

namespace engine {

ComputerChoice NoiseSkillPlayer::Take() {
  if (!pending_) throw std::logic_error("Take without a position started");
  const Position position = std::move(*pending_);
  pending_.reset();
  return ChooseComputerMove(position.Cells(), position.Mover(), spread_, random_);
}

}  // namespace engine
