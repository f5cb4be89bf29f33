// SPDX-License-Identifier: GPL-3.0-or-later
// The presenter's record beside the history, kept by depths, against two plain stacks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "presenter/ShownMoments.h"

namespace enginetest {
namespace {

using engine::ShownContext;
using engine::ShownMoments;

ShownContext Strip(const std::string& text) {
  ShownContext shown;
  shown.feedbackText = text;
  return shown;
}

// What the history does, with the window's part of each step kept on two stacks as undo and
// redo walk them: what the record kept by depths must give back at every step.
struct StackModel {
  std::vector<std::string> undo;
  std::vector<std::string> redo;
};

enum class Op : uint8_t { Book, Refuse, Undo, Redo, NewGame, ForgetRedo };

TEST(ShownMomentsTest, GivesBackWhatTwoStacksWouldOverRandomWalks) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 pick(seed);
    ShownMoments moments;
    StackModel model;
    std::string now = "start";
    for (int step = 0; step < 120; ++step) {
      const auto op = static_cast<Op>(pick() % 6);
      const std::string next = "s" + std::to_string(step);
      switch (op) {
        case Op::Book:
          moments.ActionBegins(Strip(now));
          model.undo.push_back(now);
          model.redo.clear();
          moments.ActionBooked(model.undo.size());
          now = next;
          break;
        case Op::Refuse:
          // Begun but not booked: the next booked action's moment is its own.
          moments.ActionBegins(Strip(now));
          now = next;
          break;
        case Op::Undo: {
          if (model.undo.empty()) break;
          const std::string back = model.undo.back();
          model.undo.pop_back();
          model.redo.push_back(now);
          EXPECT_EQ(moments.Undone(Strip(now), model.undo.size(), model.redo.size()), Strip(back));
          now = back;
          break;
        }
        case Op::Redo: {
          if (model.redo.empty()) break;
          const std::string back = model.redo.back();
          model.redo.pop_back();
          model.undo.push_back(now);
          EXPECT_EQ(moments.Redone(Strip(now), model.undo.size(), model.redo.size()), Strip(back));
          now = back;
          break;
        }
        case Op::NewGame:
          model.undo.clear();
          model.redo.clear();
          now = next;
          break;
        case Op::ForgetRedo:
          model.redo.clear();
          now = next;
          break;
      }
    }
  }
}

TEST(ShownMomentsTest, AHistoryTakenWholeUndoesToTheMomentsGivenAndForgetsTheRedo) {
  ShownMoments moments;
  moments.ActionBegins(Strip("old"));
  moments.ActionBooked(1);
  ASSERT_EQ(moments.Undone(Strip("now"), 0, 1), Strip("old"));
  moments.Loaded({Strip("first"), Strip("second")});
  EXPECT_EQ(moments.Undone(Strip("loaded"), 1, 1), Strip("second"));
  EXPECT_EQ(moments.Undone(Strip("second"), 0, 2), Strip("first"));
  EXPECT_EQ(moments.Redone(Strip("first"), 1, 1), Strip("second"));
  EXPECT_EQ(moments.Redone(Strip("second"), 2, 0), Strip("loaded"));
}

}  // namespace
}  // namespace enginetest
