// SPDX-License-Identifier: GPL-3.0-or-later
// The history on its own: what undo takes off, what redo puts back, and what they derive.
#include <gtest/gtest.h>

#include <vector>

#include "match/MatchHistory.h"

namespace enginetest {
namespace {

using engine::MatchEntry;
using engine::MatchHistory;
using engine::MatchMoment;
using engine::MoveBy;
using engine::MoveMade;
using engine::Position;
using engine::Square;
using engine::TurnContext;

// A context told apart from every other of these tests by its fields: `n` (0..3) in the
// timer's and the colour lock's flags, and the present (`now`) by its colour.
TurnContext Naming(size_t n, bool now = false) {
  TurnContext context;
  context.replyTimerRunning = (n & 1U) != 0;
  context.colourChangeable = (n & 2U) != 0;
  context.player1Colour = now ? engine::Colour::White : engine::Colour::Black;
  return context;
}

// A game from the 8x8 start: each step a square (or a pass, row 0) and who made it. Returns
// the positions met, the first included, and books each move in `history` as the game
// would, a person's move with a context that names it.
struct Step {
  Square square;
  MoveBy by;
};

std::vector<Position> PlayInto(MatchHistory& history, const std::vector<Step>& steps) {
  std::vector<Position> positions{
      Position::FromRows({"........", "........", "........", "...WB...", "...BW...", "........",
                          "........", "........"},
                         'B')};
  for (size_t i = 0; i < steps.size(); ++i) {
    const Position& before = positions.back();
    MoveMade made;
    const Position after =
        steps[i].square.row == 0 ? before.Pass() : before.Play(steps[i].square, &made);
    MatchEntry entry{before, made, steps[i].by, std::nullopt};
    if (steps[i].by == MoveBy::Person) {
      entry.context = Naming(i);
    }
    history.Record(entry);
    positions.push_back(after);
  }
  return positions;
}

MatchMoment Present(const std::vector<Position>& positions) {
  return {positions.back(), Naming(0, true), 0, {}};
}

TEST(MatchHistoryTest, UndoTakesOffToTheLatestPersonsMoveAndRedoPutsItBack) {
  constexpr MoveBy P = MoveBy::Person;
  constexpr MoveBy G = MoveBy::Game;
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // After one undo: the entries left, the turn and the last move's square derived.
    size_t left;
    int16_t turn;
    Square lastMove;
  };
  const std::vector<Case> cases{
      {"a person's move alone", {{{3, 4}, P}}, 0, 1, {}},
      {"a move and the computer's reply", {{{3, 4}, P}, {{3, 3}, G}}, 0, 1, {}},
      {"two turns", {{{3, 4}, P}, {{3, 3}, G}, {{3, 2}, P}, {{2, 2}, G}}, 2, 3, {3, 3}},
      {"a reply still to come", {{{3, 4}, P}, {{3, 3}, G}, {{3, 2}, P}}, 2, 3, {3, 3}},
      {"two persons", {{{3, 4}, P}, {{3, 3}, P}}, 1, 2, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchHistory history;
    history.Clear(1);
    const std::vector<Position> positions = PlayInto(history, c.steps);
    const std::vector<MatchEntry> recorded = history.Entries();
    const auto undone = history.Undo(Present(positions));
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(history.Entries().size(), c.left);
    EXPECT_EQ(undone->position, positions[c.left]);
    EXPECT_EQ(undone->context, Naming(c.left));
    EXPECT_EQ(undone->turnNo, c.turn);
    EXPECT_EQ(undone->lastMove, c.lastMove);
    EXPECT_EQ(history.RedoDepth(), 1u);

    const auto redone = history.Redo(*undone);
    ASSERT_TRUE(redone.has_value());
    EXPECT_EQ(history.Entries(), recorded);
    EXPECT_EQ(redone->position, positions.back());
    EXPECT_EQ(redone->context, Naming(0, true));
    EXPECT_EQ(redone->turnNo, static_cast<int16_t>(1 + c.steps.size()));
    EXPECT_EQ(redone->lastMove, c.steps.back().square);
    EXPECT_EQ(history.RedoDepth(), 0u);
  }
}

TEST(MatchHistoryTest, WithoutAPersonsMoveOrAnUndoNothingChanges) {
  MatchHistory history;
  history.Clear(5);
  const std::vector<Position> positions = PlayInto(history, {{{3, 4}, MoveBy::Game}});
  EXPECT_EQ(history.UndoDepth(), 0u);
  EXPECT_FALSE(history.Undo(Present(positions)).has_value());
  EXPECT_FALSE(history.Redo(Present(positions)).has_value());
  EXPECT_EQ(history.Entries().size(), 1u);
  EXPECT_EQ(history.TurnAfter(1), 6);
}

TEST(MatchHistoryTest, ANewMoveForgetsWhatThereWasToRedoAndAPassCountsNoTurn) {
  MatchHistory history;
  history.Clear(1);
  const std::vector<Position> positions =
      PlayInto(history, {{{3, 4}, MoveBy::Person}, {{0, 0}, MoveBy::Game}});
  EXPECT_EQ(history.TurnAfter(2), 2);
  EXPECT_EQ(history.LastMoveAfter(2), (Square{3, 4}));
  ASSERT_TRUE(history.Undo(Present(positions)).has_value());
  EXPECT_TRUE(history.ForgetRedo());
  EXPECT_FALSE(history.ForgetRedo());
  EXPECT_EQ(history.RedoDepth(), 0u);
}

}  // namespace
}  // namespace enginetest
