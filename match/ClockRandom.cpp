// SPDX-License-Identifier: GPL-3.0-or-later
// The program's random source: a Mersenne Twister seeded from the clock.
#include "ClockRandom.h"

#include <chrono>

namespace engine {

void ClockRandom::SeedFromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator_.seed(static_cast<uint32_t>(now ^ (now >> 32)));
}

float ClockRandom::Draw() {
  // 24 random bits scaled by 2^-24: every value is exact in a float and below 1, which
  // std::uniform_real_distribution<float> does not promise.
  return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
