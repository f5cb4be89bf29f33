// SPDX-License-Identifier: GPL-3.0-or-later
// The time a training step has taken, for its progress lines.
#pragma once

#include <chrono>

namespace train {

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace train
