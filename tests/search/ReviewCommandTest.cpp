// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-analyze --review: games with known answers, the JSON form, and files refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildSpeed.h"
#include "ProgramRun.h"
#include "match/record/MoveList.h"
#include "match/record/SavedGameFormat.h"

namespace searchtest {
namespace {

// An 8 x 8 game of the default settings (White opens): random moves to 14 empties, then
// the exact solver's best every turn but turn 49, where White's B2 (worth -16) throws away
// A1 (worth +2).
const std::string BlunderGame =
    "d3c5d6c7e6d2c2f3d1f4e3f7g2f6g5f2c6c3f5h2b8g3g8d7f1b1g6b5h4e2e7d8h3e8e1g1c4h7g4b7g7c1b6f8"
    "h1h8b3a6b2a1a5c8a8h6h5a7b4a2a4a3";

// Fixture giving each test a scratch directory of its own: File writes an input there and returns
// the path to hand to the program, and TearDown deletes the whole directory, also after a failed
// ASSERT or a skipped test.
class ReviewCommand : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tavolen-review-command-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The stream is a temporary, so it is flushed and closed at the end of its statement, before the
  // program can open the path. Binary mode keeps each '\n' a single byte on every platform.
  std::string File(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  std::filesystem::path dir_;
};

TEST_F(ReviewCommand, MarksTheBlunderWithTheSolversBestMove) {
  // At the default strength the search solves every move of the positions from 20 empties,
  // minutes in the unoptimised sanitizer build; tests/review checks the same review there.
  if (SlowBuild) GTEST_SKIP() << "the default strength is for the optimised build";
  const ProgramOutput run =
      RunProgram(TAVOLEN_ANALYZE, {"--review", File("blunder.txt", BlunderGame + "\n")}, "");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = SplitLines(run.out);
  // 60 moves fill the 64 squares less the four starting discs. This has to be an ASSERT, as the
  // code below indexes up to turn 50 and beyond.
  ASSERT_EQ(lines.size(), 60u);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The columns are turn, colour, move played and its value, best move and its value, the loss,
    // then a mark only on a bad move.
    EXPECT_THAT(lines[i], ::testing::MatchesRegex("^" + std::to_string(i + 1) +
                                                  " (Black|White) [A-H][1-8] [+-][0-9]+\\.[0-9] "
                                                  "[A-H][1-8] [+-][0-9]+\\.[0-9] [0-9]+\\.[0-9]"
                                                  "( mistake| blunder)?$"));
  }
  // Turn 49 is at index 48. The loss is the best value less the played one: 2.0 - (-16.0) = 18.0.
  EXPECT_EQ(lines[48], "49 White B2 -16.0 A1 +2.0 18.0 blunder");
  // Solved from 20 empties: from turn 47 on the game is the solver's own best play.
  const std::vector<std::string> tail{
      "50 Black A1 +16.0 A1 +16.0 0.0", "51 White A5 -16.0 A5 -16.0 0.0",
      "52 Black C8 +16.0 C8 +16.0 0.0", "53 White A8 -16.0 A8 -16.0 0.0",
      "54 Black H6 +16.0 H6 +16.0 0.0", "55 White H5 -16.0 H5 -16.0 0.0",
      "56 Black A7 +16.0 A7 +16.0 0.0", "57 White B4 -16.0 B4 -16.0 0.0",
      "58 Black A2 +16.0 A2 +16.0 0.0", "59 White A4 -16.0 A4 -16.0 0.0",
      "60 Black A3 +16.0 A3 +16.0 0.0"};
  // Values are from the mover's side, so White's -16.0 at turn 49 becomes Black's +16.0 at turn 50
  // and the sign alternates to the end.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 49, lines.end()), tail);
}

TEST_F(ReviewCommand, WritesJsonWithinTheBudgetGiven) {
  // The move list is rewritten as a saved game, so this test covers the other input format as well
  // as the JSON output.
  const auto game = record::ReadMoveList(BlunderGame);
  ASSERT_TRUE(game);
  const std::string saved = File("blunder-saved.txt", record::WriteGame(game.Value()).Value());
  // So small a budget also suits slow builds, but its values may differ from the solved ones; the
  // checks below therefore pin the form and the move played, not the scores.
  const ProgramOutput run =
      RunProgram(TAVOLEN_ANALYZE, {"--review", saved, "--format", "json", "--nodes", "3000"}, "");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 62u);  // the object's head, a turn a line, its end
  EXPECT_THAT(lines[0], ::testing::MatchesRegex("^\\{\"board\": 8, .*\"turns\": \\[$"));
  for (size_t i = 1; i <= 60; ++i) {
    // The ", " after the number keeps turn 1 from matching turn 10.
    EXPECT_THAT(lines[i], ::testing::StartsWith("  {\"turn\": " + std::to_string(i) + ", "));
    // Unlike the text form, a positive value has no plus sign, which JSON forbids, and an unmarked
    // turn says null.
    EXPECT_THAT(lines[i],
                ::testing::MatchesRegex(".*\"value\": -?[0-9]+\\.[0-9], \"best\": \"[A-H][1-8]\","
                                        " .*\"mark\": (null|\"mistake\"|\"blunder\"), "
                                        "\"exact\": (true|false).*"));
    // JSON allows no comma after the last element, so turn 60 ends without one.
    EXPECT_THAT(lines[i], ::testing::EndsWith(i < 60 ? "}," : "}"));
  }
  // The head takes index 0, so here turn 49 is at index 49, one later than in the text form.
  EXPECT_THAT(lines[49],
              ::testing::StartsWith("  {\"turn\": 49, \"colour\": \"White\", \"move\": \"B2\", "));
  EXPECT_EQ(lines[61], "]}");
}

TEST_F(ReviewCommand, RefusesBadFilesAsOpenGameDoes) {
  const std::string badBoard = File("board.txt", "Tavolen saved game, version 1\nBoard: 13x13\n");
  const std::string badList = File("list.txt", "f5d6c3z9\n");
  // White opens, so the third move, e3, is White's.
  const std::string illegal = File("illegal.txt", "f5f6e3\n");
  const std::string missing = (dir_ / "missing.txt").string();
  const std::string folder = dir_.string();
  // Messages quote the path as it was passed, and that path varies with the process id, so they
  // are put together at run time.
  const struct {
    std::string path, message;
  } cases[] = {
      {badBoard, badBoard +
                     " is not a game Tavolen can open:\nline 2: the board size: \"13x13\" is not "
                     "a board of the game (8x8, 10x10, 16x16 or 20x20)"},
      {badList, badList + " is not a move list Tavolen can open:\nmove 4: \"z9\" is not a "
                          "square of the 8x8 board"},
      {illegal, illegal + " is not a move list Tavolen can open:\nmove 3: e3 is not a legal move "
                          "for White"},
      {missing, missing + " could not be opened:\nit is not a file"},
      {folder, folder + " could not be opened:\nit is not a file"},
  };
  for (const auto& c : cases) {
    const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, {"--review", c.path}, "");
    EXPECT_EQ(run.exitCode, 1) << c.path;
    EXPECT_EQ(run.err, "tavolen-analyze: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
  }
  // Errors in the command line exit with 2, refused files with 1. The last case names a bad list
  // too, so a 2 there shows that the unknown format is what was reported.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--format", "json"}, {"--review"}, {"--review", badList, "--format", "xml"}}) {
    EXPECT_EQ(RunProgram(TAVOLEN_ANALYZE, args, "").exitCode, 2) << args.back();
  }
}

}  // namespace
}  // namespace searchtest
