// SPDX-License-Identifier: GPL-3.0-or-later
// The program's random source: a Mersenne Twister seeded from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "RandomSource.h"

namespace engine {

class ClockRandom final : public RandomSource {
 public:
  void SeedFromClock() override;
  // Seeds with a fixed value, for tools and benchmarks that must repeat themselves.
  void Seed(uint32_t seed) { generator_.seed(seed); }
  float Draw() override;

 private:
  std::mt19937 generator_;
};

}  // namespace engine
