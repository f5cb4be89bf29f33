// SPDX-License-Identifier: GPL-3.0-or-later
// The game's random draws for one fuzzer input: fixed by a seed the input carries.
#pragma once

#include <cstdint>

#include "match/RandomSource.h"

namespace enginefuzz {

// SplitMix64: cheap to seed for every input and the same on every run, so an input always
// plays the same game. Seeding "from the clock" keeps the input's seed.
class SeededRandom final : public engine::RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}
  void SeedFromClock() override {}
  float Draw() override {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
  }

 private:
  uint64_t state_;
};

}  // namespace enginefuzz
