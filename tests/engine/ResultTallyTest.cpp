// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' tally: when a game counts, what a line says, and the file form both ways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/ResultTally.h"

namespace {

using engine::ResultCounter;
using engine::ResultTally;
using engine::Skill;
using engine::TallyKey;

// A key is the board's side and the skill played against. With no skill the game was between two
// people, which the file form writes as "person".
const TallyKey Master8{8, Skill::Master};
const TallyKey People10{10, std::nullopt};

TEST(ResultTally, ALineCountsWinsLossesDrawsAndKeepsTheBestAndWorstThroughARemoval) {
  ResultTally tally;
  // The sign of the margin decides the column: 4, 12 and 4 are the three wins, -2 the loss and 0
  // the draw. The order is mixed so that best and worst cannot simply be the last or first margin
  // added.
  for (const int margin : {4, -2, 0, 12, 4}) tally.Add(Master8, margin);
  engine::TallyLine line = tally.Line(Master8);
  EXPECT_EQ(line.won, 3);
  EXPECT_EQ(line.lost, 1);
  EXPECT_EQ(line.drawn, 1);
  EXPECT_EQ(line.Games(), 5);
  EXPECT_EQ(line.best, 12);
  EXPECT_EQ(line.worst, -2);
  // The best game taken back: the next best is the best again.
  EXPECT_TRUE(tally.Remove(Master8, 12));
  EXPECT_EQ(tally.Line(Master8).best, 4);
  // The only 12 has gone, so a second removal finds nothing and reports false. The same holds for
  // a key that never had a result, and asking for its line gives zero games.
  EXPECT_FALSE(tally.Remove(Master8, 12));
  EXPECT_FALSE(tally.Remove(People10, 0));
  EXPECT_EQ(tally.Line(People10).Games(), 0);
}

TEST(ResultTally, KeysRunByBoardThenTheSkillMenusOrderThenTwoPeople) {
  ResultTally tally;
  tally.Add(People10, 1);
  tally.Add({8, std::nullopt}, 1);
  tally.Add({8, Skill::Idiot}, 1);
  tally.Add({10, Skill::Expert}, 1);
  tally.Add(Master8, 1);
  // The keys were added in another order, so this one comes from the sorting. Master stands before
  // Idiot, and two people come after the skills of their own board size.
  const std::vector<TallyKey> expected{
      Master8, {8, Skill::Idiot}, {8, std::nullopt}, {10, Skill::Expert}, People10};
  EXPECT_EQ(tally.Keys(), expected);
}

TEST(ResultTally, TheFileFormReadsBackAsItWasWritten) {
  ResultTally tally;
  tally.Add(Master8, -4);
  tally.Add(Master8, -4);
  tally.Add(Master8, 64);
  tally.Add(People10, 0);
  tally.Add({20, Skill::Poor}, -400);
  const std::string text = tally.Text();
  // Equal results share one line with a count: the two games at -4 become "-4 2". Within a key the
  // margins rise, and 64 and -400 are the widest possible on boards of 64 and 400 squares.
  EXPECT_EQ(text,
            "Tavolen statistics 1\n"
            "8 master -4 2\n"
            "8 master 64 1\n"
            "10 person 0 1\n"
            "20 poor -400 1\n");
  std::string problem;
  const auto read = ResultTally::Parse(text, problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_EQ(*read, tally);
  // The heading alone is a valid file with no results, unlike the empty text refused below.
  EXPECT_TRUE(ResultTally::Parse("Tavolen statistics 1\n", problem)->Empty());
}

TEST(ResultTally, ADamagedFileIsRefusedWholeWithItsLine) {
  struct Case {
    std::string text;
    std::string problem;
  };
  const std::string head = "Tavolen statistics 1\n";
  const std::vector<Case> cases{
      {"", "line 1 is not \"Tavolen statistics 1\""},
      {"Tavolen statistics 2\n8 master 4 1\n", "line 1 is not \"Tavolen statistics 1\""},
      {head + "8 master 4\n", "line 2: not four words"},
      {head + "8 master 4 1 1\n", "line 2: not four words"},
      {head + "8 master 4 1\n9 master 4 1\n", "line 3: no board has 9 squares a side"},
      {head + "8 genius 4 1\n", "line 2: no opponent is called genius"},
      {head + "8 master 65 1\n", "line 2: no game ends 65 discs apart"},
      {head + "8 master four 1\n", "line 2: no game ends four discs apart"},
      {head + "8 master 4 0\n", "line 2: the number of games is not a whole number above 0"},
      {head + "8 master 4 -3\n", "line 2: the number of games is not a whole number above 0"},
      {head + "8 master 4 1\n8 master 4 2\n", "line 3: the same result twice"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(ResultTally::Parse(c.text, problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

// What the game does, as the counter hears it.
enum class Event { End, Undo, Redo, RedoToEnd, EndOther, NewGame, OpenedFinished };

TEST(ResultCounter, AGameCountsOnceWhateverIsUndoneAndRedone) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    int games;
    int best;
  };
  using E = Event;
  // Each row gives the games left in the tally and their best margin. Ending another way after an
  // undo must replace the 6 with -2, leaving one game, not two.
  const std::vector<Case> cases{
      {"a game played to its end", {E::End}, 1, 6},
      {"undone at its end, then a new game", {E::End, E::Undo, E::NewGame}, 0, 0},
      {"undone and redone to its end", {E::End, E::Undo, E::RedoToEnd}, 1, 6},
      {"undone twice and redone twice", {E::End, E::Undo, E::Undo, E::Redo, E::RedoToEnd}, 1, 6},
      {"back and forth at its end", {E::End, E::Undo, E::RedoToEnd, E::Undo, E::RedoToEnd}, 1, 6},
      {"undone and ended another way", {E::End, E::Undo, E::EndOther}, 1, -2},
      {"two games", {E::End, E::NewGame, E::EndOther}, 2, 6},
      {"a finished game opened, undone and redone",
       {E::OpenedFinished, E::Undo, E::RedoToEnd},
       0,
       0},
      {"undone after a new game began: the old result stays", {E::End, E::NewGame, E::Undo}, 1, 6},
  };
  for (const Case& c : cases) {
    ResultTally tally;
    // The counter writes its results into this tally, which is read once the events are over.
    ResultCounter counter(tally);
    for (const Event event : c.events) {
      switch (event) {
        case E::End:
          counter.GameEnded(Master8, 6);
          break;
        case E::EndOther:
          counter.GameEnded(Master8, -2);
          break;
        case E::Undo:
        case E::Redo:
          // The counter is told only whether the moment now shown is the game's end, so an undo
          // and a redo that stops short of the end look alike to it.
          counter.MomentShown(false);
          break;
        case E::RedoToEnd:
          counter.MomentShown(true);
          break;
        case E::NewGame:
          // From here the earlier result is settled: an undo that follows must not take it out.
          counter.GameReplaced();
          break;
        case E::OpenedFinished:
          // The opened game replaces the one before and is then shown at its end without
          // GameEnded, so it adds nothing, even when undone and redone.
          counter.GameReplaced();
          counter.MomentShown(true);
          break;
      }
    }
    const engine::TallyLine line = tally.Line(Master8);
    EXPECT_EQ(line.Games(), c.games) << c.name;
    // With no games there is no best margin to compare.
    if (c.games > 0) {
      EXPECT_EQ(line.best, c.best) << c.name;
    }
  }
}

}  // namespace
