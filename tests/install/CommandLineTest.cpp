// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: only --help and --version, alone, are understood; nothing else plays.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace installtest {

namespace {

// Feeds argument lists to app::ReadCommandLine and checks the verdict it returns: play or not,
// exit code, and the text for each output stream. Every CommandLineCase is one row of the table at
// INSTANTIATE_TEST_SUITE_P, and gtest runs the TEST_P body once per row. Rows leave out the
// program name; the overload taking a count and an array, which skips that name, has its own test.
// The last two tests pin the wording and line width of app::UsageText, which the table also
// compares against.
struct CommandLineCase {
  // Becomes the end of the gtest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  std::string name;
  std::vector<const char*> arguments;
  bool play;
  // Compared only when play is false; in the "none" row it is a filler.
  int exitCode;
  std::string standardOutput;  // "usage" for the usage text
  bool usageOnStandardError;
};

const std::string kUsage = "usage";

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CommandLineCase& c, std::ostream* out) {
  *out << c.name;
}

class CommandLineTable : public testing::TestWithParam<CommandLineCase> {};

// A verdict to play must print nothing, and returns before the exit code is looked at.
TEST_P(CommandLineTable, DecidesWhatToPrintAndHowToEnd) {
  const CommandLineCase& c = GetParam();
  const app::CommandLine verdict = app::ReadCommandLine(c.arguments);
  EXPECT_EQ(verdict.play, c.play);
  if (c.play) {
    EXPECT_EQ(verdict.standardOutput, "");
    EXPECT_EQ(verdict.standardError, "");
    return;
  }
  EXPECT_EQ(verdict.exitCode, c.exitCode);
  EXPECT_EQ(verdict.standardOutput,
            c.standardOutput == kUsage ? app::UsageText() : c.standardOutput);
  // Searching instead of comparing leaves room for an error message around the usage text.
  if (c.usageOnStandardError) {
    EXPECT_NE(verdict.standardError.find(app::UsageText()), std::string::npos)
        << verdict.standardError;
  } else {
    EXPECT_EQ(verdict.standardError, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTable,
    testing::Values(CommandLineCase{"none", {}, true, 0, "", false},
                    CommandLineCase{"version", {"--version"}, false, 0, "Tavolen 1.0\n", false},
                    CommandLineCase{"help", {"--help"}, false, 0, kUsage, false},
                    // Qt's own options are refused, not handed on.
                    CommandLineCase{"qt_reverse", {"-reverse"}, false, 2, "", true},
                    CommandLineCase{
                        "qt_stylesheet", {"-stylesheet", "/etc/passwd"}, false, 2, "", true},
                    CommandLineCase{"both_options", {"--version", "--help"}, false, 2, "", true},
                    CommandLineCase{"help_and_more", {"--help", "extra"}, false, 2, "", true},
                    CommandLineCase{"near_miss", {"--versions"}, false, 2, "", true},
                    CommandLineCase{"short_help", {"-h"}, false, 2, "", true},
                    CommandLineCase{"empty", {""}, false, 2, "", true},
                    CommandLineCase{"double_dash", {"--"}, false, 2, "", true}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

TEST(CommandLine, SkipsTheProgramNameOfMainsArguments) {
  // Serves for counts 1 and 0 alike: the count, not the array's contents, says how many arguments
  // there are.
  const char* noArguments[] = {"tavolen", nullptr};
  EXPECT_TRUE(app::ReadCommandLine(1, noArguments).play);
  const char* version[] = {"/usr/games/tavolen", "--version", nullptr};
  EXPECT_EQ(app::ReadCommandLine(2, version).standardOutput, "Tavolen 1.0\n");
  // A program started with no arguments at all, not even its name, still plays.
  EXPECT_TRUE(app::ReadCommandLine(0, noArguments).play);
}

TEST(CommandLine, UsageNamesBothOptions) {
  const std::string usage = app::UsageText();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(usage.rfind("Usage: tavolen", 0), 0u) << usage;
  EXPECT_NE(usage.find("--help"), std::string::npos);
  EXPECT_NE(usage.find("--version"), std::string::npos);
  EXPECT_EQ(usage.back(), '\n');
}

TEST(CommandLine, UsageTellsTheSkillsAndWhereHelpIsOnATerminalsWidth) {
  const std::string usage = app::UsageText();
  for (const char* words : {"six skills", "from Master to Idiot", "F1 opens How to Play",
                            "man tavolen", "Redo Move", "Save Game", "Open Game", "Animate Moves",
                            "Show Move List", "Fit to Window", "Remember Settings"}) {
    EXPECT_NE(usage.find(words), std::string::npos) << words;
  }
  EXPECT_EQ(usage.find("five"), std::string::npos);
  size_t start = 0;
  // Each pass measures one line without its line end, so 79 characters is the longest allowed.
  // Text after the last line end is not measured.
  for (size_t end = usage.find('\n'); end != std::string::npos;
       start = end + 1, end = usage.find('\n', start)) {
    EXPECT_LT(end - start, 80u) << usage.substr(start, end - start);
  }
}

}  // namespace

}  // namespace installtest
