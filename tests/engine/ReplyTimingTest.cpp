// SPDX-License-Identifier: GPL-3.0-or-later
// When the computer's reply is due: tick by tick, with and without a search to wait for.
#include <gtest/gtest.h>

#include <vector>

#include "match/ReplyTiming.h"

namespace enginetest {
namespace {

TEST(ReplyTimingTest, TheReplyComesOnTheFifteenthTickOrTheFirstLaterOneAtWhichTheSearchIsReady) {
  struct Case {
    const char* name;
    bool searching;
    // The tick (1-based) from which the search says it is ready.
    int readyFrom;
    // The tick the reply is due on, and how many times the search was asked by then.
    int dueOn;
    int asked;
  };
  const std::vector<Case> cases{
      {"a noise skill", false, 1000, 15, 0},
      {"Master ready early", true, 3, 15, 1},
      {"Master ready on the fifteenth", true, 15, 15, 1},
      {"Master ready on the twentieth", true, 20, 20, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t ticks = 0;
    int tick = 0;
    int asked = 0;
    int dueOn = 0;
    while (dueOn == 0 && tick < 100) {
      ++tick;
      const bool due = engine::ReplyDueOnTick(ticks, c.searching, [&] {
        ++asked;
        return tick >= c.readyFrom;
      });
      if (due) {
        dueOn = tick;
        EXPECT_EQ(ticks, 0);
      } else {
        EXPECT_EQ(ticks, tick < 15 ? tick : 14) << "tick " << tick;
      }
    }
    EXPECT_EQ(dueOn, c.dueOn);
    EXPECT_EQ(asked, c.asked);
  }
}

}  // namespace
}  // namespace enginetest
