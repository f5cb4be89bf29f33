// SPDX-License-Identifier: GPL-3.0-or-later
// A short run of tavolen-train: the same file for any thread count, and it plays legal games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSpeed.h"
#include "GameRules.h"
#include "ProgramRun.h"
#include "search/FindMove.h"
#include "search/LargeBoardWeights.h"
#include "search/PatternWeights.h"

namespace searchtest {
namespace {

// Runs the training program with small settings, reads back the weights file it writes and checks
// that file for equal bytes on one and three threads, for its header text and by playing with it.
// Train and TrainLarge build the command lines for 8 x 8 and 10 x 10 and return the file's bytes.
// Those bytes are parsed into weights, put into a Limits and given by PlayGame to one side of a
// game whose moves GameRules judges. The remaining tests cover refused options and two probe
// programs whose whole output must match. Runs within a test write to separate paths, so none
// overwrites a file still to be compared.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A short 8 x 8 run; `more` adds options. Its log goes to `log` when given.
std::string Train(int threads, const std::string& out, std::vector<std::string> more = {},
                  std::string* log = nullptr) {
  // The seed is fixed, so two calls differ only in the thread count, the path and `more`. A slow
  // build plays fewer games and looks less deep.
  std::vector<std::string> args = {"--out",
                                   out,
                                   "--seed",
                                   "3",
                                   "--threads",
                                   std::to_string(threads),
                                   "--games",
                                   SlowBuild ? "40" : "300",
                                   "--exact-empties",
                                   SlowBuild ? "8" : "10",
                                   "--label-depth",
                                   "2",
                                   "--epochs",
                                   "4",
                                   "--probcut-positions",
                                   "40",
                                   "--probcut-depth",
                                   SlowBuild ? "4" : "5"};
  // The additions go last: the two-round test passes --probcut-positions 0 after the 40 above, and
  // counts on the later value being the one used.
  args.insert(args.end(), more.begin(), more.end());
  const ProgramOutput run = RunProgram(TAVOLEN_TRAIN, args, "");
  // EXPECT lets a failed run go on to ReadAll, which gives an empty string when the file cannot be
  // opened. The callers therefore assert that the result is not empty, since two empty strings
  // would compare equal.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  if (log) *log = run.err;
  return ReadAll(out);
}

// One game on a `size` x `size` board of Master with `learned` (its weights and budget set)
// against the hand-weighted Master with the same budget, every move checked against the
// game's own rules; true when it reached the end with legal moves only.
bool PlayGame(int size, const search::Limits& learned, char learnedSide) {
  std::vector<std::string> rows(static_cast<size_t>(size),
                                std::string(static_cast<size_t>(size), '.'));
  // The upper left of the four middle squares, counted from 0: size 8 gives 3, so white starts on
  // (3,3) and (4,4) and black on (3,4) and (4,3); size 10 gives 4.
  const auto m = static_cast<size_t>(size / 2 - 1);
  rows[m][m] = rows[m + 1][m + 1] = 'W';
  rows[m][m + 1] = rows[m + 1][m] = 'B';
  char toMove = 'B';
  // `passes` counts passes in a row, and two of them mean that neither side can move. The side
  // changes in the loop's own step, so the `continue` of a pass changes it too.
  for (int passes = 0; passes < 2; toMove = toMove == 'B' ? 'W' : 'B') {
    const auto legal = GameRules::LegalSquares(rows, toMove);
    if (legal.empty()) {
      ++passes;
      continue;
    }
    passes = 0;
    // A fresh copy for each move, because learnedEvaluation depends on whose turn it is. The node
    // budget stays the same for both sides.
    search::Limits limits = learned;
    limits.tableMegabytes = 1;
    limits.learnedEvaluation = toMove == learnedSide;
    const auto r = search::FindMove(search::Position::FromRows(rows, toMove), limits);
    const GameRules::Square square{r.move.row, r.move.col};
    EXPECT_NE(std::find(legal.begin(), legal.end(), square), legal.end());
    // The EXPECT above records the failure but does not stop; this return keeps an illegal square
    // from reaching AfterMove.
    if (std::find(legal.begin(), legal.end(), square) == legal.end()) return false;
    rows = GameRules::AfterMove(rows, toMove, square);
  }
  return true;
}

TEST(TrainingRun, AShortRunMakesTheSameFileOnAnyThreadsAndItsWeightsPlayLegalMoves) {
  const std::string dir = testing::TempDir();
  const std::string one = Train(1, dir + "/weights-1-thread");
  const std::string three = Train(3, dir + "/weights-3-threads");
  ASSERT_FALSE(one.empty());
  EXPECT_TRUE(one == three) << "the thread count changed the weights";
  // rfind from position 0 can match only at the very start, so this asks whether the file begins
  // with the text.
  EXPECT_EQ(one.rfind("# Tavolen's learned 8 x 8 evaluation", 0), 0u);
  // Train passes --threads between --seed and --games, yet here the two stand side by side: the
  // recorded command leaves the thread count out. Were it recorded, the files of one and three
  // threads could not be equal.
  EXPECT_NE(one.find("tavolen-train --seed 3 --games"), std::string::npos);

  std::string error;
  const auto weights = search::PatternWeights::Parse(reinterpret_cast<const uint8_t*>(one.data()),
                                                     one.size(), error);
  ASSERT_TRUE(weights) << error;
  bool anyWeight = false;
  // One non-zero weight in this stage is enough, and the loop stops at the first.
  for (int k = 0; k < search::PatternWeights::StageSize && !anyWeight; ++k)
    anyWeight = weights->Stage(2)[k] != 0;
  EXPECT_TRUE(anyWeight) << "the run fitted nothing";
  // Both colours are tried, so the learned weights choose the opening move in one game and answer
  // it in the other.
  for (const char side : {'B', 'W'}) {
    SCOPED_TRACE(side);
    search::Limits learned;
    learned.nodes = SlowBuild ? 2000 : 20000;
    learned.weights = weights;
    EXPECT_TRUE(PlayGame(8, learned, side));
  }
}

TEST(TrainingRun, TwoRoundsWithSkillGamesMakeTheSameFileOnAnyThreadsAndTheSecondRoundCounts) {
  // The second round's players search over the first round's weights, and a third of the
  // games have a noise skill on one side.
  const std::string dir = testing::TempDir();
  // ProbCut's fits are the other test's: none here, so that three runs stay short.
  const std::vector<std::string> rounds = {
      "--rounds", "2", "--skill-games", "30", "--probcut-positions", "0"};
  std::string log;
  const std::string one = Train(1, dir + "/rounds-1-thread", rounds, &log);
  const std::string three = Train(3, dir + "/rounds-3-threads", rounds);
  const std::string single =
      Train(1, dir + "/one-round", {"--skill-games", "30", "--probcut-positions", "0"});
  ASSERT_FALSE(one.empty());
  EXPECT_TRUE(one == three) << "the thread count changed the weights";
  EXPECT_NE(one.find("--rounds 2 --skill-games 30"), std::string::npos);
  EXPECT_FALSE(one == single) << "the second round changed nothing";
  // Each round adds its games' positions to the ones before.
  const size_t first = log.find("round 1: ");
  const size_t second = log.find("round 2: ");
  ASSERT_NE(first, std::string::npos) << log;
  ASSERT_NE(second, std::string::npos) << log;
  // The number that follows `before`, looked for from `at` onwards. stoul stops at the first
  // character that is not a digit, so "512 more" would give 512.
  const auto count = [&](size_t at, const char* before) {
    const size_t from = log.find(before, at) + std::string(before).size();
    return std::stoul(log.substr(from));
  };
  const unsigned long firstRound = count(first, "games, ");
  EXPECT_GT(count(second, "games, "), 0u);
  // The number after "positions (" is the running total: with 900 positions from the first round
  // and 950 from the second, the second round must report 1850.
  EXPECT_EQ(count(second, "positions ("), firstRound + count(second, "games, "));
  // The phrase must lie between the two round headings. If it is absent, find gives npos, the
  // largest size_t, and the comparison fails as well.
  EXPECT_LT(log.find("played by the hand-weighted search", first), second) << log;
  EXPECT_NE(log.find("played by the weights the round before fitted", second), std::string::npos)
      << log;

  std::string error;
  const auto weights = search::PatternWeights::Parse(reinterpret_cast<const uint8_t*>(one.data()),
                                                     one.size(), error);
  ASSERT_TRUE(weights) << error;
  for (const char side : {'B', 'W'}) {
    SCOPED_TRACE(side);
    search::Limits learned;
    learned.nodes = SlowBuild ? 2000 : 20000;
    learned.weights = weights;
    EXPECT_TRUE(PlayGame(8, learned, side));
  }
}

TEST(TrainingRun, RoundsAndSkillGamesAreRefusedForTheLargerBoards) {
  // Each option is given without the other, so either one alone must bring the refusal.
  for (const char* option : {"--rounds", "--skill-games"}) {
    SCOPED_TRACE(option);
    const ProgramOutput run =
        RunProgram(TAVOLEN_TRAIN, {"--size", "10", "--out", "x", option, "2"}, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--rounds and --skill-games are for 8 x 8"), std::string::npos)
        << run.err;
  }
}

// Train's counterpart for 10 x 10, with a fixed seed of its own; here too only the thread count
// and the path vary between calls.
std::string TrainLarge(int threads, const std::string& out) {
  const ProgramOutput run =
      RunProgram(TAVOLEN_TRAIN,
                 {"--size", "10", "--out", out, "--seed", "5", "--threads", std::to_string(threads),
                  "--games", SlowBuild ? "6" : "40", "--sample-every", "3", "--exact-empties", "8",
                  "--label-depth", "2", "--epochs", "4"},
                 "");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return ReadAll(out);
}

TEST(TrainingRun, AShortRunForALargerBoardMakesAFileOfItsSizeThatPlaysLegalMoves) {
  const std::string dir = testing::TempDir();
  const std::string one = TrainLarge(1, dir + "/weights-10-1-thread");
  const std::string three = TrainLarge(3, dir + "/weights-10-3-threads");
  ASSERT_FALSE(one.empty());
  EXPECT_TRUE(one == three) << "the thread count changed the weights";
  EXPECT_EQ(one.rfind("# Tavolen's learned 10 x 10 evaluation", 0), 0u);
  EXPECT_NE(one.find("tavolen-train --size 10 --seed 5 --games"), std::string::npos);

  const auto* data = reinterpret_cast<const uint8_t*>(one.data());
  std::string error;
  // The caller names the board it wants, and a file for another size must be refused with both
  // sizes in the message. The 8 x 8 parser below must refuse the same bytes too.
  EXPECT_FALSE(search::LargeBoardWeights::Parse(data, one.size(), 16, error));
  EXPECT_EQ(error, "the file is for the 10 x 10 board, not the 16 x 16 one");
  EXPECT_FALSE(search::PatternWeights::Parse(data, one.size(), error));
  const auto weights = search::LargeBoardWeights::Parse(data, one.size(), 10, error);
  ASSERT_TRUE(weights) << error;
  int fitted = 0;
  for (int s = 0; s < search::LargeEvalStages; ++s)
    fitted +=
        std::any_of(weights->Stage(s), weights->Stage(s) + search::LargeBoardWeights::StageSize,
                    [](int16_t v) { return v != 0; });
  EXPECT_EQ(fitted, search::LargeEvalStages) << "a stage was not fitted";
  for (const char side : {'B', 'W'}) {
    SCOPED_TRACE(side);
    search::Limits learned;
    learned.nodes = SlowBuild ? 500 : 5000;
    // Weights for the larger boards go into largeWeights; the 8 x 8 tests fill `weights` instead.
    learned.largeWeights = weights;
    EXPECT_TRUE(PlayGame(10, learned, side));
  }
}

// Standard error is compared whole, so a second report, or any other line, fails the test just as
// a missing one does.
TEST(TrainingRun, DamagedBuiltInWeightsAreReportedOnceAndTheHandWeightedSearchPlays) {
  const ProgramOutput run = RunProgram(TAVOLEN_FALLBACK_PROBE, {}, "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "same\n");
  EXPECT_EQ(run.err,
            "tavolen: the learned evaluation did not load (the file is truncated inside its "
            "sizes); Master uses the hand-weighted evaluation\n");
}

// The 10 x 10 case has its own probe and its own message, which names the board and limits the
// fallback to it.
TEST(TrainingRun, DamagedBuiltInLargeWeightsAreReportedOnceAndTheHandWeightedSearchPlays) {
  const ProgramOutput run = RunProgram(TAVOLEN_LARGE_FALLBACK_PROBE, {}, "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "same\n");
  EXPECT_EQ(run.err,
            "tavolen: the learned 10 x 10 evaluation did not load (the file is truncated inside "
            "its sizes); Master uses the hand-weighted evaluation there\n");
}

}  // namespace
}  // namespace searchtest
