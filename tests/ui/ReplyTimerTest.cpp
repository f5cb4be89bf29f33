// SPDX-License-Identifier: GPL-3.0-or-later
// The window's computerReplyTimer: running from the moment the computer's turn begins (after a
// person's pass by click, key or menu, after undo and redo), the reply on its fifteenth
// timeout, and Master's search started on its worker with the turn.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTest>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "WindowTestSupport.h"
#include "search/BookAnswer.h"
#include "ui/ThreadedMoveSource.h"

namespace window_tests {
namespace {

using engine::Player1;
using engine::Player2;

// White (Player 1) has no square; Black can answer at (4,5) or (3,3).
const std::vector<std::string> WhiteMustPass{"........", "........", "........", "BBBW....",
                                             "....B...", ".....B..", "......B.", ".......B"};

// Waits, without running the event loop (so that no timeout comes meanwhile), until the
// window's Master search has ended; with a budget of a few thousand nodes it takes
// milliseconds.
bool SearchEnds(WindowHarness& h) {
  for (int waited = 0; h.Window().SearchRunning(); ++waited) {
    if (waited > 20000) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Drives computerReplyTimer by hand: each tick is one timeout of the timer, given only while
// it runs, as its own interval would give it.
class TimerTicks {
 public:
  explicit TimerTicks(WindowHarness& h) : h_(h) {
    search::Limits limits = ui::ThreadedMoveSource::DefaultLimits();
    limits.nodes = 3000;
    h.Window().SetMasterLimits(limits);
  }

  // The ticks of the computer's turn, those the timer counted by itself included, after
  // which the computer has moved or passed; -1 if the timer stopped before that, 0 if no
  // reply came within 40.
  int ToReply() {
    ASSERT_SEARCH_DONE();
    const engine::Position before = h_.Match().Now();
    int ticks = h_.Match().ReplyTicks();
    while (h_.Match().Now() == before && !h_.Match().Over()) {
      if (!h_.ComputerReplyTimer()->isActive()) return -1;
      if (ticks == 40) return 0;
      ++ticks;
      QMetaObject::invokeMethod(h_.ComputerReplyTimer(), "timeout", Qt::DirectConnection);
    }
    return ticks;
  }

 private:
  void ASSERT_SEARCH_DONE() {
    if (!SearchEnds(h_)) ADD_FAILURE() << "Master's search did not end";
  }

  WindowHarness& h_;
};

TEST(ComputerReplyTimer, RunsAfterThePersonsPassForEverySkillAndTheReplyComesOnTheFifteenth) {
  struct Pass {
    const char* name;
    std::function<void(WindowHarness&)> make;
  };
  const std::vector<Pass> passes{
      {"a click", [](WindowHarness& h) { h.ClickSquare(8, 1); }},
      {"Enter on the board",
       [](WindowHarness& h) {
         QTest::keyClick(h.Board(), Qt::Key_Return);  // shows the cursor
         QTest::keyClick(h.Board(), Qt::Key_Return);  // plays it: a pass
       }},
      {"< Pass >", [](WindowHarness& h) { h.Trigger("menuPass"); }},
  };
  for (const char* skill : {"menuSkillMaster", "menuSkillExpert", "menuSkillIdiot"}) {
    for (const Pass& pass : passes) {
      SCOPED_TRACE(std::string(skill) + ", " + pass.name);
      WindowHarness h;
      h.Show();
      TimerTicks ticks(h);
      h.Trigger(skill);
      h.Window().LoadPosition(WhiteMustPass);
      WindowHarness::Settle();
      ASSERT_TRUE(h.Match().MustPass());
      ASSERT_FALSE(h.ComputerReplyTimer()->isActive());
      pass.make(h);
      ASSERT_EQ(h.Match().ToMove(), Player2);
      EXPECT_TRUE(h.ComputerReplyTimer()->isActive());
      const bool master = std::string(skill) == "menuSkillMaster";
      // Master's search starts with the turn, on its worker.
      EXPECT_EQ(h.Window().match().ComputerThinking(), master);
      EXPECT_EQ(h.Window().SearchRunning(), master);
      // With the search done, the count alone decides: the fifteenth tick replies.
      EXPECT_EQ(ticks.ToReply(), 15);
      EXPECT_EQ(h.Match().ToMove(), Player1);
      EXPECT_FALSE(h.ComputerReplyTimer()->isActive());
    }
  }
}

// A random source that always draws the same number.
class FixedDraw final : public engine::RandomSource {
 public:
  explicit FixedDraw(float draw) : draw_(draw) {}
  void SeedFromClock() override {}
  float Draw() override { return draw_; }

 private:
  float draw_;
};

// The reply to the first move is in Master's opening book: no search starts, and the book's
// move comes on the fifteenth tick as any reply does.
TEST(ComputerReplyTimer, MastersBookReplyStartsNoSearchAndComesOnTheFifteenth) {
  WindowHarness h;
  h.Show();
  TimerTicks ticks(h);
  h.Trigger("menuSkillMaster");
  h.ClickSquare(3, 4);
  ASSERT_EQ(h.Match().ToMove(), Player2);
  const engine::Position before = h.Match().Now();
  const auto book = search::BookAnswer(before, ui::ThreadedMoveSource::DefaultLimits());
  ASSERT_TRUE(book) << "the position after the first move is not in the book";
  EXPECT_TRUE(h.Window().match().ComputerThinking());
  EXPECT_FALSE(h.Window().SearchRunning());
  EXPECT_EQ(ticks.ToReply(), 15);
  EXPECT_EQ(h.Match().ToMove(), Player1);
  const engine::Square last = h.Match().LastMove();
  EXPECT_TRUE(before.IsLegal(last));
  // One of the moves within the book's margin of its best: what some draw would pick.
  bool close = false;
  for (int k = 0; k < 32; ++k) {
    FixedDraw draw(static_cast<float>(k) / 32.0f);
    const auto answer = search::BookAnswer(before, ui::ThreadedMoveSource::DefaultLimits(), &draw);
    close = close || (answer->move.row == last.row && answer->move.col == last.col);
  }
  EXPECT_TRUE(close) << "the reply was not one of the book's";
}

TEST(ComputerReplyTimer, AfterUndoItStopsAndAfterRedoItRunsWithTheSearch) {
  WindowHarness h;
  h.Show();
  TimerTicks ticks(h);
  h.Trigger("menuSkillMaster");
  h.Window().LoadPosition(WhiteMustPass);
  h.ClickSquare(1, 1);
  ASSERT_TRUE(h.ComputerReplyTimer()->isActive());
  h.Trigger("menuUndoMove");
  EXPECT_EQ(h.Match().ToMove(), Player1);
  EXPECT_FALSE(h.ComputerReplyTimer()->isActive());
  EXPECT_FALSE(h.Window().SearchRunning());
  h.Trigger("menuRedoMove");
  EXPECT_EQ(h.Match().ToMove(), Player2);
  EXPECT_TRUE(h.ComputerReplyTimer()->isActive());
  EXPECT_TRUE(h.Window().match().ComputerThinking());
  EXPECT_EQ(ticks.ToReply(), 15);
  EXPECT_EQ(h.Match().ToMove(), Player1);
}

// Random games against Master on three sizes, passes by click included: after every action
// of the person that hands the computer the move, the timer runs, and the reply comes.
TEST(ComputerReplyTimer, NeverStopsOnTheComputersTurnInRandomGames) {
  ModalCloser closer;  // the result boxes
  int passes = 0;
  for (const char* size : {"menuBoard8x8", "menuBoard10x10", "menuBoard16x16"}) {
    SCOPED_TRACE(size);
    WindowHarness h;
    h.Show();
    TimerTicks ticks(h);
    h.Trigger("menuSkillMaster");
    h.Trigger(size);
    std::mt19937 random(24);
    while (!h.Match().Over()) {
      ASSERT_EQ(h.Match().ToMove(), Player1);
      const std::vector<engine::Square> legal = h.Match().Now().LegalSquares();
      const int side = h.Match().BoardSize();
      if (legal.empty()) {
        ++passes;
        h.ClickSquare(1 + static_cast<int>(random() % static_cast<unsigned>(side)),
                      1 + static_cast<int>(random() % static_cast<unsigned>(side)));
      } else {
        const engine::Square square = legal[random() % legal.size()];
        h.ClickSquare(square.row, square.col);
      }
      if (h.Match().Over() || h.Match().ToMove() == Player1) continue;  // the computer passed
      ASSERT_TRUE(h.ComputerReplyTimer()->isActive()) << "turn " << h.Match().TurnNumber();
      ASSERT_EQ(ticks.ToReply(), 15) << "turn " << h.Match().TurnNumber();
    }
  }
  EXPECT_GT(passes, 3);
}

}  // namespace
}  // namespace window_tests
