// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-analyze's options, its error lines for bad input, and garbage thrown at it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "analyze/NotationLine.h"

namespace searchtest {
namespace {

const std::string Start8 = "---------------------------OX------XO--------------------------- X";
// The answer for Start8: one of Black's four opening moves, then the figures.
const std::string Start8Answer =
    "^(D3|C4|F5|E6) [+-][0-9]+ eval depth [1-9][0-9]* nodes [0-9]+ time [0-9.]+s$";

TEST(AnalyzeCommand, PrintsMoveScoreDepthNodesAndTime) {
  const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, {"--nodes", "20000"}, Start8 + "\n");
  EXPECT_EQ(run.exitCode, 0);
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], ::testing::MatchesRegex(Start8Answer));
}

// Each bad line gets its own error line, with its number, and the good line after it is
// still answered; the status is 1 once everything is read.
TEST(AnalyzeCommand, ReportsEachBadLineAndReadsOn) {
  const std::string board64(64, '-');
  const std::string someDiscs =
      std::string(27, '-') + "OX" + std::string(6, '-') + "XO" + std::string(27, '-');
  struct Case {
    std::string line;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"XO X", "the board has 2 squares; it needs 64, 100, 256 or 400"},
      {someDiscs + "- X", "the board has 65 squares"},
      {"", ""},  // blank lines are skipped without a word
      {board64 + " X", "the board has no discs"},
      {someDiscs.substr(0, 63) + "x X", "square 64 holds 'x'; only X, O and - are allowed"},
      {someDiscs, "the side to move is missing"},
      {someDiscs + " B", "the side to move is \"B\"; it is X or O"},
      {someDiscs + " XO", "the side to move is \"XO\"; it is X or O"},
      {someDiscs.substr(0, 10) + "\x01" + someDiscs.substr(11) + " O",
       "square 11 holds byte 1; only X, O and - are allowed"},
  };
  std::string input;
  for (const Case& c : cases) input += c.line + "\n";
  input += Start8 + "\n";
  const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, {"--nodes", "5000"}, input);
  EXPECT_EQ(run.exitCode, 1);
  const auto lines = SplitLines(run.out);
  std::vector<std::string> expected;
  for (size_t i = 0; i < cases.size(); ++i) {
    if (!cases[i].error.empty()) {
      expected.push_back("line " + std::to_string(i + 1) + ": error: " + cases[i].error);
    }
  }
  ASSERT_EQ(lines.size(), expected.size() + 1) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, expected[i].size()), expected[i]);
  }
  EXPECT_THAT(lines.back(), ::testing::MatchesRegex(Start8Answer));
}

TEST(AnalyzeCommand, BadOptionsPrintUsageAndExitTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--fast"},         {"--time"},       {"--time", "0"}, {"--time", "-1"}, {"--time", "1s"},
      {"--nodes", "ten"}, {"--nodes", "0"}, {"--nodes=-5"},  {"--exact=yes"},  {"x"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.front());
    const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, args, Start8 + "\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Usage: tavolen-analyze"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
  const ProgramOutput help = RunProgram(TAVOLEN_ANALYZE, {"--help"}, "");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--exact"), std::string::npos);
}

// Random bytes, near-miss boards and valid boards with odd sides: one answer or one error
// line for every line that is not blank, and a clean exit.
TEST(AnalyzeCommand, SurvivesGarbageLines) {
  std::mt19937 random(99);
  auto byte = [&] { return static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random)); };
  const std::string alphabet = "XO-XO-XO- ;:xo.\t";
  std::string input;
  int nonBlank = 0;
  for (int i = 0; i < 150; ++i) {
    std::string line;
    const int kind = i % 3;
    const size_t length =
        kind == 0 ? random() % 500 : std::vector<size_t>{63, 64, 65, 100, 256, 400}[random() % 6];
    for (size_t k = 0; k < length; ++k) {
      line += kind == 0 ? byte() : alphabet[random() % alphabet.size()];
    }
    if (kind == 2) line += std::string(" ") + "XOxo;"[random() % 5] + ";" + byte();
    for (char& c : line) {
      if (c == '\n') c = '?';
    }
    if (line.find_first_not_of(" \t\r") != std::string::npos) ++nonBlank;
    input += line + "\n";
  }
  const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, {"--nodes", "2000"}, input);
  EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode;
  EXPECT_EQ(static_cast<int>(SplitLines(run.out).size()), nonBlank);
}

TEST(AnalyzeCommand, NamesSquaresByColumnLetterAndRowNumber) {
  EXPECT_EQ(analyze::SquareName({1, 1}), "A1");
  EXPECT_EQ(analyze::SquareName({8, 7}), "G8");
  EXPECT_EQ(analyze::SquareName({20, 20}), "T20");
  EXPECT_EQ(analyze::SquareName({}), "pass");
}

}  // namespace
}  // namespace searchtest
