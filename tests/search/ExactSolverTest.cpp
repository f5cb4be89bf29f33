// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-analyze --exact finds the known best score of every position of the endgame set.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace searchtest {
namespace {

// One line of the set: the position (board and side) and the best score with the moves
// that reach it.
struct KnownEndgame {
  std::string position;
  int bestScore = 0;
  std::vector<std::string> bestMoves;
};

std::vector<KnownEndgame> ReadSet(const std::string& path) {
  std::ifstream file(path);
  std::vector<KnownEndgame> set;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    KnownEndgame e;
    std::string board, side, pair;
    fields >> board >> side;
    e.position = board + " " + side.substr(0, 1);
    bool first = true;
    while (fields >> pair) {
      const size_t colon = pair.find(':');
      const std::string move = pair.substr(0, colon);
      const int score = std::stoi(pair.substr(colon + 1));
      if (first) e.bestScore = score;
      if (score == e.bestScore) e.bestMoves.push_back(move);
      first = false;
    }
    set.push_back(e);
  }
  return set;
}

// On one thread, and on three (the solver's moves shared out among them): the same scores.
TEST(ExactSolver, FindsTheBestScoreOfEveryKnownEndgame) {
  const auto set = ReadSet(TAVOLEN_ENDGAME_SET);
  ASSERT_EQ(set.size(), 19u);
  std::string input;
  for (const auto& e : set) input += e.position + "\n";
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--exact"}, {"--exact", "--threads", "3"}}) {
    SCOPED_TRACE(options.size() == 1 ? "one thread" : "three threads");
    const ProgramOutput run = RunProgram(TAVOLEN_ANALYZE, options, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), set.size()) << run.out;
    for (size_t i = 0; i < set.size(); ++i) {
      SCOPED_TRACE("position " + std::to_string(i + 1) + ": " + lines[i]);
      std::istringstream fields(lines[i]);
      std::string move, score, kind;
      fields >> move >> score >> kind;
      EXPECT_EQ(std::stoi(score), set[i].bestScore);
      EXPECT_EQ(kind, "exact");
      EXPECT_NE(std::find(set[i].bestMoves.begin(), set[i].bestMoves.end(), move),
                set[i].bestMoves.end());
    }
  }
}

}  // namespace
}  // namespace searchtest
