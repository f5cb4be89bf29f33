// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one source of uniform draws in [0, 1).
#pragma once

namespace engine {

// Injected into the game so that tests can script every draw. The game seeds it once at
// start-up and then draws for the random opening, the computer's noise and the result clips.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void SeedFromClock() = 0;
  virtual float Draw() = 0;
};

}  // namespace engine
