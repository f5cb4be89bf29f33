// SPDX-License-Identifier: GPL-3.0-or-later
// A RandomSource that hands out a scripted list of draws, then a seeded stream if allowed.
#pragma once

#include <deque>
#include <random>
#include <stdexcept>

#include "match/RandomSource.h"

namespace enginetest {

// Draws come from `Script` in order. Once it is used up, a draw fails the test unless a
// seed was given, in which case a fixed pseudo-random stream continues.
class ScriptedRandom final : public engine::RandomSource {
 public:
  void SeedFromClock() override { ++seedCalls; }
  float Draw() override {
    ++draws;
    if (!script.empty()) {
      const float r = script.front();
      script.pop_front();
      return r;
    }
    if (!seeded_) throw std::logic_error("an unscripted random draw");
    return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
  }
  void ContinueWithSeed(uint32_t seed) {
    seeded_ = true;
    generator_.seed(seed);
  }

  std::deque<float> script;
  int draws = 0;
  int seedCalls = 0;

 private:
  bool seeded_ = false;
  std::mt19937 generator_;
};

}  // namespace enginetest
