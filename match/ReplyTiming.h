// SPDX-License-Identifier: GPL-3.0-or-later
// When the computer's reply is due: the 100 ms ticks it waits, and the wait for Master.
#pragma once

#include <cstdint>

#include "rules/Position.h"

namespace engine {

// The computer replies on the fifteenth tick of its timer (1.5 s) after its turn began.
inline constexpr uint8_t TicksPerComputerMove = 15;

// The computer's reply timer as the match keeps it: whether it runs, the ticks counted, and
// the position whose turn they count for.
struct ReplyClock {
  bool running = false;
  uint8_t ticks = 0;
  Position countedFor;
};

// Counts one tick of the computer's reply in `ticks` and says whether the reply is due on it.
// `searching` is true while Master's search for the present position runs; `ready()` is then
// asked, from the fifteenth tick on only, whether it has its answer. While it has not, the
// count waits at its last tick before the reply, so the reply comes at the first tick from
// the fifteenth at which the search is ready. A due reply sets the count back to 0.
template <class Ready>
bool ReplyDueOnTick(uint8_t& ticks, bool searching, Ready&& ready) {
  ++ticks;
  if (ticks < TicksPerComputerMove) return false;
  if (searching && !ready()) {
    ticks = TicksPerComputerMove - 1;
    return false;
  }
  ticks = 0;
  return true;
}

}  // namespace engine
