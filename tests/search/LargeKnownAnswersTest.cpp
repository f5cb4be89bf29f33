// SPDX-License-Identifier: GPL-3.0-or-later
// The larger boards' known-answer sets: tavolen-train writes exact scores, the same on any
// threads, and the sets kept in tests/data are what their lines say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "BuildSpeed.h"
#include "PlainNegamax.h"
#include "ProgramRun.h"
#include "train/LargeEvaluationError.h"

namespace searchtest {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// For one size, the two calls differ only in path and thread count. The seed, count and empties
// are fixed, so a difference in the returned bytes comes from the threads.
std::string WriteSet(int size, int threads, const std::string& out) {
  const ProgramOutput run = RunProgram(
      TAVOLEN_TRAIN,
      {"--known-answers", out, "--size", std::to_string(size), "--count", "3", "--empties", "7",
       "--seed", "2", "--threads", std::to_string(threads), "--play-depth", "1"},
      "");
  // EXPECT, because a fatal ASSERT can't be used in a function that returns a value. After a
  // failed run the caller still gets whatever the file holds, or an empty string if it can't be
  // opened.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "3 positions written\n");
  return ReadAll(out);
}

template <int N>
void CheckSet(const std::string& text, int empties) {
  const auto set = train::ReadLargeKnownAnswers<N>(text);
  ASSERT_EQ(set.size(), 3u);
  for (const auto& k : set) {
    EXPECT_EQ(k.board.EmptyCount(), empties);
    EXPECT_TRUE(k.board.Moves().Any());
    // The trainer's score is compared with a second solve, by a solver made afresh for each
    // position.
    PlainNegamax<N> plain;
    EXPECT_EQ(k.score, plain.Exact(k.board)) << text;
  }
}

TEST(LargeKnownAnswers, TheTrainerWritesExactScoresTheSameOnAnyThreads) {
  const std::string dir = testing::TempDir();
  for (const int size : {10, 16, 20}) {
    SCOPED_TRACE(size);
    // A sanitized build is slow: its games on the largest boards would take minutes.
    if (SlowBuild && size != 10) continue;
    const std::string one = WriteSet(size, 1, dir + "/set-1");
    const std::string three = WriteSet(size, 3, dir + "/set-3");
    // The whole text is compared, so the order of the lines must not depend on which thread
    // finishes first.
    EXPECT_EQ(one, three);
    // The board size is a template argument, so the run-time size is matched to a constant by
    // hand. Checking one file is enough, as the other was just compared with it.
    if (size == 10) CheckSet<10>(one, 7);
    if (size == 16) CheckSet<16>(one, 7);
    if (size == 20) CheckSet<20>(one, 7);
  }
}

template <int N>
void CheckStoredSet(const std::string& path, int empties) {
  SCOPED_TRACE(path);
  const std::string text = ReadAll(path);
  const auto set = train::ReadLargeKnownAnswers<N>(text);
  ASSERT_EQ(set.size(), 100u);
  int wins = 0, losses = 0;
  for (const auto& k : set) {
    EXPECT_EQ(k.board.EmptyCount(), empties);
    EXPECT_TRUE(k.board.Moves().Any());
    // These scores are not solved again, only bounded: a disc difference can't pass the number of
    // squares, 100 on 10 x 10.
    EXPECT_LE(std::abs(k.score), N * N);
    wins += k.score > 0;
    losses += k.score < 0;
  }
  // Positions from real games: both sides win some.
  EXPECT_GT(wins, 10);
  EXPECT_GT(losses, 10);
}

TEST(LargeKnownAnswers, TheStoredSetsHoldAHundredPositionsEachOfTheirSizeAndEmpties) {
  CheckStoredSet<10>(TAVOLEN_DATA_DIR "/eval-10x10-20-empties.txt", 20);
  CheckStoredSet<16>(TAVOLEN_DATA_DIR "/eval-16x16-16-empties.txt", 16);
  CheckStoredSet<20>(TAVOLEN_DATA_DIR "/eval-20x20-16-empties.txt", 16);
}

TEST(LargeKnownAnswers, ALineOfAnotherSizeOrCellIsRefused) {
  // Each line has one fault: 64 cells where 100 are due, a mover that is neither X nor O, a bad
  // last cell.
  EXPECT_THROW(train::ReadLargeKnownAnswers<10>(std::string(64, '-') + " X +2\n"),
               std::invalid_argument);
  EXPECT_THROW(train::ReadLargeKnownAnswers<10>(std::string(100, '-') + " B +2\n"),
               std::invalid_argument);
  EXPECT_THROW(train::ReadLargeKnownAnswers<10>(std::string(99, '-') + "Z X +2\n"),
               std::invalid_argument);
  // X to move: the X discs are the mover's.
  const auto set = train::ReadLargeKnownAnswers<10>("XO" + std::string(98, '-') + " O -3\n");
  ASSERT_EQ(set.size(), 1u);
  // With O to move, the O at index 1 is the mover's disc and the X at index 0 the opponent's. The
  // score is kept as written.
  EXPECT_TRUE(set[0].board.Mine().Test(1));
  EXPECT_TRUE(set[0].board.Theirs().Test(0));
  EXPECT_EQ(set[0].score, -3);
}

}  // namespace
}  // namespace searchtest
