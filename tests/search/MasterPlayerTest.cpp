// SPDX-License-Identifier: GPL-3.0-or-later
// The search as the game's Master: the synchronous move source, the hint, whole games.
#include <gtest/gtest.h>

#include "BuildSpeed.h"
#include "match/ClockRandom.h"
#include "match/Match.h"
#include "match/SelfPlay.h"
#include "search/FindMove.h"
#include "search/MasterHint.h"
#include "search/Position.h"
#include "search/SearchMoveSource.h"

namespace searchtest {
namespace {

using Rows = std::vector<std::string>;

// Black to move in the middle of a game, with several legal squares.
const Rows Middle{"........", "........", "..WWW...", "..WBBB..",
                  "..BWB...", "...W....", "........", "........"};
// White (1, 3) is the only legal square; Black has none at all.
const Rows OneSquare{"WB......", "........", "........", "........",
                     "........", "........", "........", "........"};

search::Limits Nodes(uint64_t nodes) {
  search::Limits limits;
  limits.nodes = nodes;
  limits.tableMegabytes = 1;
  return limits;
}

TEST(SearchMoveSource, AnswersLegallyTheSameEveryTimeAndSearchesOnlyWhenItMust) {
  const engine::Board board = engine::Board::FromRows(Middle);
  search::SearchMoveSource source(Nodes(20000));
  source.Start(engine::Position(board, 'B'));
  EXPECT_TRUE(source.Ready());
  const engine::ComputerChoice first = source.Take();
  const uint64_t nodes = source.LastResult().nodes;
  source.Start(engine::Position(board, 'B'));
  const engine::ComputerChoice second = source.Take();
  ASSERT_TRUE(first.found);
  EXPECT_TRUE(board.IsLegal(first.row, first.col, 'B'));
  EXPECT_EQ(second.row, first.row);
  EXPECT_EQ(second.col, first.col);
  EXPECT_EQ(source.LastResult().nodes, nodes);
  EXPECT_EQ(source.Searches(), 2);

  // A single legal square needs no search; no square at all is a pass.
  const engine::Board one = engine::Board::FromRows(OneSquare);
  source.Start(engine::Position(one, 'W'));
  const engine::ComputerChoice forced = source.Take();
  EXPECT_TRUE(forced.found);
  EXPECT_EQ(forced.row, 1);
  EXPECT_EQ(forced.col, 3);
  source.Start(engine::Position(one, 'B'));
  EXPECT_FALSE(source.Take().found);
  EXPECT_EQ(source.Searches(), 3);

  // A cancelled start leaves nothing to take.
  source.Start(engine::Position(board, 'B'));
  source.Cancel();
  EXPECT_THROW(source.Take(), std::logic_error);
}

TEST(MasterHint, IsTheSearchsSquareWithinItsNodeBudget) {
  for (const char mover : {'B', 'W'}) {
    SCOPED_TRACE(mover);
    const engine::Board board = engine::Board::FromRows(Middle);
    const engine::ComputerChoice hint = search::MasterHint(engine::Position(board, mover));
    ASSERT_TRUE(hint.found);
    EXPECT_TRUE(board.IsLegal(hint.row, hint.col, mover));
    const search::SearchResult r =
        search::FindMove(search::Position::FromRows(Middle, mover), search::HintLimits(8));
    EXPECT_EQ(hint.row, r.move.row);
    EXPECT_EQ(hint.col, r.move.col);
  }
  EXPECT_FALSE(search::MasterHint(engine::Position::FromRows(OneSquare, 'B')).found);
}

// Master against Idiot through the game's own turn flow, its squares from the synchronous
// source; returns the final rows.
Rows PlayMasterAgainstIdiot(uint32_t seed, bool masterFirst) {
  engine::ClockRandom random;
  engine::Match match(random);
  match.StartUp();
  random.Seed(seed);
  search::SearchMoveSource master(Nodes(SlowBuild ? 3000 : 20000));
  engine::SelfPlay play(match, &master);
  play.SetSkills(masterFirst ? engine::Skill::Master : engine::Skill::Idiot,
                 masterFirst ? engine::Skill::Idiot : engine::Skill::Master);
  play.PlayToEnd();
  const engine::Player side = masterFirst ? engine::Player1 : engine::Player2;
  EXPECT_TRUE(match.Over());
  EXPECT_GT(match.Score(side), match.Score(engine::Other(side)));
  EXPECT_GT(master.Searches(), 5);
  return match.Cells().Rows();
}

TEST(MasterGames, WinAndRepeatThemselvesWithANodeBudget) {
  for (const bool masterFirst : {true, false}) {
    SCOPED_TRACE(masterFirst ? "Master is Player 1" : "Master is Player 2");
    EXPECT_EQ(PlayMasterAgainstIdiot(11, masterFirst), PlayMasterAgainstIdiot(11, masterFirst));
  }
}

}  // namespace
}  // namespace searchtest
