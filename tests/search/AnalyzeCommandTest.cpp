// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-analyze's options, its error lines for bad input, and garbage thrown at it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "BuildSpeed.h"
#include "ProgramRun.h"
#include "analyze/NotationLine.h"

namespace searchtest {
namespace {

const std::string Start8 = "---------------------------OX------XO--------------------------- X";
// The answer for Start8 searched (--no-book): one of Black's four opening moves, then the
// figures.
const std::string Start8Answer =
    "^(D3|C4|F5|E6) [+-][0-9]+ eval depth [1-9][0-9]* nodes [0-9]+ time [0-9.]+s$";

TEST(AnalyzeCommand, PrintsMoveScoreDepthNodesAndTime) {
  const ProgramOutput run =
      RunProgram(TAVOLEN_ANALYZE, {"--nodes", "20000", "--no-book"}, Start8 + "\n");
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
  const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, {"--nodes", "5000", "--no-book"}, input);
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

// Writes `count` bytes to `fd`, `block` over and over, stopping early when `stop` turns
// true; the number written.
size_t WriteRun(int fd, const std::string& block, size_t count,
                const std::atomic<bool>* stop = nullptr) {
  size_t done = 0;
  while (done < count && !(stop && stop->load())) {
    const ssize_t n = write(fd, block.data(), std::min(block.size(), count - done));
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

void WriteText(int fd, const std::string& text) {
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) FAIL();
}

// The program's peak memory answering one bad line: what any line may add to it is compared
// with this.
long BaselinePeakKiB() {
  return RunProgram(TAVOLEN_ANALYZE, {}, "XO X\n").peakKiB;
}

const std::string TooLong = "error: the line is longer than 4096 characters";

// A line of tens of megabytes is an error on its own line, read past in the memory of a
// short one, and the next line is answered.
TEST(AnalyzeCommand, HugeLineIsAnErrorInConstantMemory) {
  constexpr size_t Huge = 48u << 20;
  const ProgramOutput run = RunProgramFed(
      TAVOLEN_ANALYZE, {"--nodes", "2000", "--no-book"}, [](int fd, const std::atomic<bool>&) {
        WriteRun(fd, std::string(1 << 16, '-'), Huge);
        WriteText(fd, "\n" + Start8 + "\n" + std::string(5000, 'X') + "\n");
      });
  EXPECT_EQ(run.exitCode, 1);
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out.substr(0, 500);
  EXPECT_EQ(lines[0], "line 1: " + TooLong);
  EXPECT_THAT(lines[1], ::testing::MatchesRegex(Start8Answer));
  EXPECT_EQ(lines[2], "line 3: " + TooLong);
  // The table of the search is the same for both runs; the huge line adds nothing like its
  // size.
  const long baseline =
      RunProgram(TAVOLEN_ANALYZE, {"--nodes", "2000", "--no-book"}, Start8 + "\n").peakKiB;
  EXPECT_LT(run.peakKiB, baseline + 8192) << "baseline " << baseline << " KiB";
}

// A line that never ends: the error comes while the input still flows (long before the
// test would give up on it), and the program reads on in constant memory until the input is
// cut off.
TEST(AnalyzeCommand, EndlessLineIsReportedWhileItFlows) {
  constexpr size_t Endless = size_t{256} << 20;  // the cut-off if no error ever comes
  constexpr size_t AfterTheReport = 24u << 20;
  size_t written = 0;
  const ProgramOutput run =
      RunProgramFed(TAVOLEN_ANALYZE, {}, [&written](int fd, const std::atomic<bool>& printed) {
        written = WriteRun(fd, std::string(1 << 16, 'O'), Endless, &printed);
        // Reading goes on: feed a good deal more of the same line, then cut the input.
        written += WriteRun(fd, std::string(1 << 16, 'O'), AfterTheReport);
      });
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "line 1: " + TooLong + "\n");
  EXPECT_LT(written, Endless);
  EXPECT_LT(run.peakKiB, BaselinePeakKiB() + 8192);
}

TEST(AnalyzeCommand, BadOptionsPrintUsageAndExitTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--fast"},
      {"--time"},
      {"--time", "0"},
      {"--time", "-1"},
      {"--time", "1s"},
      {"--nodes", "ten"},
      {"--nodes", "0"},
      {"--nodes=-5"},
      {"--exact=yes"},
      {"--game-timing=1"},
      // The game's clock is the whole budget, with no other beside it.
      {"--game-timing", "--nodes", "5000"},
      {"--time", "1", "--game-timing"},
      {"--game-timing", "--exact"},
      {"--threads", "0"},
      {"--threads", "65"},
      {"--threads=two"},
      {"--threads"},
      {"--no-book=yes"},
      {"x"},
      {""},  // an empty argument is no option either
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
  EXPECT_NE(help.out.find("--threads N"), std::string::npos);
  EXPECT_NE(help.out.find("--no-book"), std::string::npos);
}

const std::string ProvenWin = "-------X------O--O-X-OX------XX-X---X-------------------------O- X";

// A win the search has proven without solving the position reads as the discs it is sure
// of. Black's E4 ends the game at once, 60 up, and nothing else does; from 50-odd empties
// the other lines are far from their ends.
TEST(AnalyzeCommand, AProvenWinReadsAsTheDiscsItIsSureOf) {
  const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, {"--nodes", "20000"}, ProvenWin + "\n");
  EXPECT_EQ(run.exitCode, 0);
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], ::testing::MatchesRegex("^E4 \\+60 or more eval depth [1-9][0-9]* "
                                                "nodes 20000 time [0-9.]+s$"));
  const ProgramOutput help = RunProgram(TAVOLEN_ANALYZE, {"--help"}, "");
  EXPECT_NE(help.out.find("\"+N or more\""), std::string::npos);
}

// With the game's timing the answer comes as the game's Master gives it: not before the
// settled time (1.4 s) unless the position is solved, never after the 2.9 s. At the start
// the search is not settled and thinks to the end of its time; Black's proven win above
// settles it, and it ends at the settled time, well before. With 20 empties, Master's
// endgame solves the position well within the time (in about half a second on one core),
// which a deepening that ran to the end first would leave no time for.
TEST(AnalyzeCommand, GameTimingThinksAsTheGamesMaster) {
  struct Case {
    std::string position;
    std::string answer;
    double fewestSeconds;
    double mostSeconds;
  };
  std::vector<Case> cases = {
      {Start8, Start8Answer, 1.4, 3.0},
      {ProvenWin, "^E4 \\+60 or more eval depth [1-9][0-9]* nodes [0-9]+ time [0-9.]+s$", 1.4, 2.2},
  };
  // The unoptimised sanitizer build searches some 30 times slower: its solve takes longer.
  if (!SlowBuild) {
    cases.push_back({"X--XOO--XXXOOO--XOOOOOOOXOXXOOO-XXOOOO--XXXOOO----OOOO-----OOO-- X",
                     "^H4 \\+38 exact depth 20 nodes [0-9]+ time [0-9.]+s$", 0, 3.0});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // The start is in the opening book, which answers at once: the search's clock is timed.
    const ProgramOutput run =
        RunProgram(TAVOLEN_ANALYZE, {"--game-timing", "--no-book"}, c.position + "\n");
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::MatchesRegex(c.answer));
    const double seconds = std::stod(lines[0].substr(lines[0].rfind(' ') + 1));
    EXPECT_GE(seconds, c.fewestSeconds);
    EXPECT_LE(seconds, c.mostSeconds);
  }
}

// Standard input whose read fails: the error is said on standard error and the status is 3,
// never taken for the end of the input. The shell opens the input, so that the program
// reads what a person's redirection gives it.
TEST(AnalyzeCommand, AReadErrorOnStandardInputIsSaidAndEndsTheRun) {
  const std::vector<std::pair<std::string, std::string>> inputs{
      // This test's own memory from its start: the page at address 0 is never mapped.
      {"/proc/" + std::to_string(::getpid()) + "/mem", "Input/output error"},
      {"/", "Is a directory"},
  };
  for (const auto& [path, problem] : inputs) {
    SCOPED_TRACE(path);
    const ProgramOutput run =
        RunProgram("/bin/sh", {"-c", "exec \"$0\" --nodes 10 < \"$1\"", TAVOLEN_ANALYZE, path}, "");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavolen-analyze: standard input could not be read: " + problem + "\n");
  }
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
