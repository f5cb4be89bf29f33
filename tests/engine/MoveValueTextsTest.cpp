// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's values as the board shows them, as a screen reader hears them and as tipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presenter/MoveValueTexts.h"

namespace {

// The minus in these texts is U+2212, not the hyphen, and the comparison is byte for byte, so a
// plain "-12" would fail.
TEST(MoveValueTexts, SignedDiscsWithATrueMinus) {
  struct Case {
    int discs;
    std::string text;
  };
  const std::vector<Case> cases{{4, "+4"}, {-12, "\u221212"}, {0, "0"},
                                {1, "+1"}, {-1, "\u22121"},   {400, "+400"}};
  for (const Case& c : cases) EXPECT_EQ(engine::MoveValueText(c.discs), c.text) << c.discs;
}

TEST(MoveValueTexts, SpokenAndTippedWithWhatMarksTheValue) {
  struct Case {
    int discs;
    bool best;
    bool exact;
    int depth;
    std::string spoken;
    std::string tip;
  };
  // The two texts order their marks differently: spoken says best before exact, the tip exact
  // before best. An exact value drops the search depth, as the depths 14 and 3 show. The singular
  // is used for 1 move and for -1 disc, while 0 takes the plural.
  const std::vector<Case> cases{
      {4, false, false, 9, "value +4", "+4 discs, searched 9 moves ahead"},
      {4, true, false, 1, "value +4, best", "+4 discs, searched 1 move ahead, best"},
      {-12, false, true, 14, "value \u221212, exact", "\u221212 discs, exact"},
      {-1, true, true, 3, "value \u22121, best, exact", "\u22121 disc, exact, best"},
      {0, true, false, 2, "value 0, best", "0 discs, searched 2 moves ahead, best"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::MoveValueSpoken(c.discs, c.best, c.exact), c.spoken);
    EXPECT_EQ(engine::MoveValueTip(c.discs, c.best, c.exact, c.depth), c.tip);
  }
}

}  // namespace
