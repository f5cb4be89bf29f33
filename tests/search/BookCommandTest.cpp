// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book through the programs: tavolen-analyze's book answers, a damaged built-in
// book, and `tavolen-train book`.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ProgramRun.h"

namespace searchtest {
namespace {

// The 64 cells run row by row from A1, then a space and the side to move. Index 27 is 3 * 8 + 3,
// so the first disc falls on D4; the six dashes after E4 lead to index 35, D5.
const std::string Diagonal8 =
    std::string(27, '-') + "OX" + std::string(6, '-') + "XO" + std::string(27, '-') + " X";
// The start with like discs side by side, here with O to move, so the book is also asked for a
// position whose mover is White.
const std::string Parallel8 =
    std::string(27, '-') + "XX" + std::string(6, '-') + "OO" + std::string(27, '-') + " O";
// After F5 (Black) and D6 (White), Black to move: a book position.
const std::string AfterF5D6 = std::string(27, '-') + "OX" + std::string(6, '-') + "OXX" +
                              std::string(5, '-') + "O" + std::string(20, '-') + " X";
// A middle game the book never reaches.
const std::string Middle = "--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO-- X";

TEST(BookCommand, AnalyzeAnswersBookPositionsFromTheBookAndSearchesTheRest) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
    std::string answer;  // a pattern
  };
  // Depth, nodes and time all zero show that no search ran for the answer.
  const std::string book = " [+-][0-9]+ book depth 0 nodes 0 time 0\\.000s$";
  // The leading [1-9] rejects a zero depth or node count, so a book answer cannot pass for a
  // searched one.
  const std::string searched = " [+-][0-9]+ eval depth [1-9][0-9]* nodes [1-9][0-9]* time .*s$";
  // Diagonal8 appears twice with the same budget, so only --no-book accounts for the different
  // answer.
  const std::vector<Case> cases = {
      {{"--nodes", "5000"}, Diagonal8, "^(D3|C4|F5|E6)" + book},
      {{"--time", "0.5"}, Parallel8, "^[A-H][1-8]" + book},
      {{"--nodes", "5000"}, AfterF5D6, "^[A-H][1-8]" + book},
      {{"--nodes", "5000", "--no-book"}, Diagonal8, "^(D3|C4|F5|E6)" + searched},
      {{"--nodes", "5000"}, Middle, "^[A-H][1-8] [+-][0-9]+ (eval|exact) depth .*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, c.args, c.line + "\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = SplitLines(run.out);
    // Fatal on a mismatch, because lines[0] below needs an element to exist.
    ASSERT_EQ(lines.size(), 1u);
    // MatchesRegex must match the whole line, which is why the pattern for Middle ends in .* to
    // take in the rest.
    EXPECT_THAT(lines[0], ::testing::MatchesRegex(c.answer));
  }
  // The book's move is its best, the same on every run.
  const ProgramOutput again = RunProgram(TAVOLEN_ANALYZE, {}, AfterF5D6 + "\n" + AfterF5D6 + "\n");
  const auto lines = SplitLines(again.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], lines[1]);
}

TEST(BookCommand, ADamagedBuiltInBookIsReportedOnceAndMasterSearches) {
  const ProgramOutput run = RunProgram(TAVOLEN_BOOK_FALLBACK_PROBE, {}, "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "searched\n");
  // The probe starts Master twice in one process, and comparing the whole error text makes a
  // second report fail.
  EXPECT_EQ(run.err,
            "tavolen: the opening book did not load (the checksum does not match: the file is "
            "corrupted or cut short); Master searches every move\n");
}

TEST(BookCommand, TrainBuildsABookWithItsCommandInTheHeader) {
  const std::string out = testing::TempDir() + "/small.book";
  const ProgramOutput run = RunProgram(TAVOLEN_TRAIN,
                                       {"book", "--positions", "6", "--nodes", "2000", "--depth",
                                        "4", "--threads", "2", "--out", out},
                                       "");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("6 positions"), std::string::npos) << run.err;
  std::ifstream file(out, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  const std::string text = bytes.str();
  // Searching backwards from position 0 can only match there, so this tests how the file begins.
  EXPECT_EQ(text.rfind("# Tavolen's opening book for 8 x 8", 0), 0u);
  // The header spells out the ply cost, though the run above did not pass it, leaves out --threads
  // and writes FILE for the path. TVOB must follow on the very next line.
  EXPECT_NE(text.find("#   tavolen-train book --positions 6 --nodes 2000 --depth 4 --ply-cost 50 "
                      "--out FILE\nTVOB"),
            std::string::npos);

  // In turn: a count of zero, an option without its value, no --out, and --fast, which is refused
  // even with an output path given.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"book", "--positions", "0", "--out", out},
                                             {"book", "--nodes"},
                                             {"book", "--positions", "5"},
                                             {"book", "--fast", "1", "--out", out}}) {
    const ProgramOutput refused = RunProgram(TAVOLEN_TRAIN, bad, "");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("usage: tavolen-train book"), std::string::npos);
  }
}

}  // namespace
}  // namespace searchtest
