// SPDX-License-Identifier: GPL-3.0-or-later
// The presenter's texts through a catalog: English by default, the installed catalog's words
// otherwise, and the pieces put into each language's own order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "ScriptedRandom.h"
#include "match/Match.h"
#include "presenter/StatusText.h"
#include "text/TextCatalog.h"

namespace enginetest {
namespace {

// Pieces count from 1: here %1 is White, %2 is 4, %3 is Black and %4 is 1. A percent sign that
// names no given piece stays in the text, so in "%%1" the first sign is kept and only "%1" is
// replaced.
TEST(TextCatalog, FilledPutsEachPieceWhereThePatternNamesIt) {
  struct Case {
    std::string pattern;
    std::string filled;
  };
  const std::vector<Case> cases{
      {"%1 %2, %3 %4.", "White 4, Black 1."},
      {"%3 %4 : %1 %2", "Black 1 : White 4"},
      {"%2%1", "4White"},
      {"100% sure, %5", "100% sure, %5"},  // no such piece: left as it stands
      {"%%1", "%White"},
      {"ends with %", "ends with %"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Filled(c.pattern, {"White", "4", "Black", "1"}), c.filled) << c.pattern;
  }
}

// A catalog of a few words, with "[context]" before every text it does not know.
class Catalog final : public engine::TextCatalog {
 public:
  std::string Translate(const char* context, const char* source, const char* /*disambiguation*/,
                        int n) const override {
    // The key is a pair of strings, so texts match by their characters and not by the pointers
    // passed in, and the same words under another context are another entry.
    const auto found = words.find({context, source});
    std::string text =
        found != words.end() ? found->second : "[" + std::string(context) + "]" + source;
    // A negative n means the text has no count to fill in. Only the first %n is replaced here.
    if (n >= 0) {
      const size_t at = text.find("%n");
      if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
    }
    return text;
  }
  std::map<std::pair<std::string, std::string>, std::string> words;
};

class InstalledCatalog : public ::testing::Test {
 protected:
  // The installed catalog is shared by the whole program and is a local of the test, gone by the
  // time this runs. Clearing it here, even after a failed assertion, keeps later tests from asking
  // a destroyed object.
  void TearDown() override { engine::UseTextCatalog(nullptr); }
};

TEST_F(InstalledCatalog, ThePresentersTextsAreAskedOfItAndAreEnglishWithoutIt) {
  ScriptedRandom random;
  engine::Match match(random);
  match.StartUp();
  const std::vector<std::string> english = engine::TurnLines(match);
  EXPECT_EQ(english[0], "Turn #  1 ");
  EXPECT_EQ(english[2], " Your move for White");

  Catalog catalog;
  // Keys are the English patterns before anything is filled in. The colour has its own entry, so
  // "Weiß" is looked up separately and then put in for %1.
  catalog.words = {{{"engine::StatusText", "Turn # %1"}, "Zug Nr. %1"},
                   {{"engine::StatusText", " Your move for %1"}, " Du ziehst mit %1"},
                   {{"engine::Colours", "White"}, "Weiß"},
                   {{"engine::Strip", "Game Over"}, "Spiel aus"}};
  engine::UseTextCatalog(&catalog);
  const std::vector<std::string> german = engine::TurnLines(match);
  EXPECT_EQ(german[0], "Zug Nr.  1 ");
  EXPECT_EQ(german[2], " Du ziehst mit Weiß");
  // Not among the words above, so it comes back with its context in front, which also shows the
  // context it was asked under.
  EXPECT_EQ(german[3], "[engine::StatusText] (point and click on desired square)");
  EXPECT_EQ(engine::NoticeText(engine::Notice::GameOver), "Spiel aus");
  EXPECT_EQ(engine::NoticeText(engine::Notice::IllegalSquare),
            "[engine::Strip]Invalid move!\nTry another square");
  // The count goes in for %n during translation, while %1 and %2 stay for Filled to replace
  // afterwards.
  EXPECT_EQ(engine::Translated("engine::Announcer", "%1 %2, %n turned.", "", 3),
            "[engine::Announcer]%1 %2, 3 turned.");

  engine::UseTextCatalog(nullptr);
  // The same match, not played on in between, so any difference could come only from the catalog.
  EXPECT_EQ(engine::TurnLines(match), english);
  EXPECT_EQ(engine::Translated("engine::Announcer", "%1 %2, %n turned.", "", 1),
            "%1 %2, 1 turned.");
  // Without a catalog each %n is replaced, not just the first.
  EXPECT_EQ(engine::Translated("engine::Announcer", "%n and %n", "", 12), "12 and 12");
}

}  // namespace
}  // namespace enginetest
