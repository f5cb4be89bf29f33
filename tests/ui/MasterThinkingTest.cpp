// SPDX-License-Identifier: GPL-3.0-or-later
// Master's search on its worker thread: a live window meanwhile, clean cancels and a clean exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <memory>
#include <thread>

#include "WindowTestSupport.h"
#include "match/ClockRandom.h"
#include "rules/Board.h"
#include "ui/ThreadedMoveSource.h"

namespace window_tests {
namespace {

using engine::Player1;
using engine::Player2;

// The threads of this process now. One thread started and joined before the first count lets
// the runtime start what it adds with a program's first thread (ThreadSanitizer's background
// thread), so that thread is in every count and only the search's own show as a difference.
int ThreadCount() {
  [[maybe_unused]] static const bool runtimeThreadsStarted = [] {
    std::thread([] {}).join();
    return true;
  }();
  int count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

// The count once it holds still: a thread just joined may stay listed for a moment (under
// the ThreadSanitizer long enough to be counted among those before a window, and gone later).
int SettledThreadCount() {
  int count = ThreadCount();
  for (int reading = 0; reading < 40; ++reading) {
    QTest::qWait(25);
    const int now = ThreadCount();
    if (now == count) return count;
    count = now;
  }
  return count;
}

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Runs the event loop until `done` or a generous guard against a hang runs out.
template <class Done>
bool RunUntil(Done done, int guardMs = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > guardMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// A window, shown, with Master chosen, and the first human move made: Master thinks.
std::unique_ptr<WindowHarness> MasterThinking(double seconds = ui::MasterThinkingSeconds) {
  auto h = std::make_unique<WindowHarness>();
  h->Show();
  search::Limits limits = ui::ThreadedMoveSource::DefaultLimits();
  limits.seconds = seconds;
  // The reply to the first move is in the opening book: these tests are of a search at work.
  limits.openingBook = false;
  h->Window().SetMasterLimits(limits);
  h->Trigger("menuSkillMaster");
  h->ClickSquare(3, 4);
  return h;
}

TEST(MasterThinking, TheWindowPaintsOpensMenusAndTheAboutBoxWhileTheSearchRuns) {
  std::unique_ptr<WindowHarness> h = MasterThinking(1.0);
  ASSERT_TRUE(h->Window().SearchRunning());
  PaintCounter boardPaints(h->Board());
  int loops = 0;
  bool menuShown = false;
  size_t modalsSeen = 0;
  {
    ModalCloser closer;
    while (h->Window().SearchRunning()) {
      h->Board()->update();
      QApplication::processEvents(QEventLoop::AllEvents, 10);
      ++loops;
      if (loops == 3) {
        QMenu* options = h->Menu("menuOptions");
        options->popup(h->Window().mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        menuShown = options->isVisible();
        options->hide();
      }
      if (loops == 6) {
        h->Trigger("menuAbout");  // modal: returns once the closer has closed it
        modalsSeen = closer.OtherModals().size();
      }
    }
  }
  EXPECT_GE(loops, 10);
  EXPECT_GE(boardPaints.paints, 5);
  EXPECT_TRUE(menuShown);
  EXPECT_EQ(modalsSeen, 1u);
  // The reply then comes through the usual turn flow.
  ASSERT_TRUE(RunUntil([&] { return h->Match().ToMove() == Player1; }));
  EXPECT_EQ(h->Cues(), (std::vector<std::string>{"move", "move"}));
  EXPECT_EQ(h->Match().TurnNumber(), 3);
  EXPECT_EQ(h->Match().Score(Player1) + h->Match().Score(Player2), 6);
}

TEST(MasterThinking, AnotherSkillOrTwoPersonModeStopsTheSearchAndLeavesTheGameAsItWas) {
  for (const char* item : {"menuSkillExpert", "menuTwoPerson"}) {
    SCOPED_TRACE(item);
    const int before = SettledThreadCount();
    std::unique_ptr<WindowHarness> h = MasterThinking();
    ASSERT_TRUE(h->Window().SearchRunning());
    // The search's worker, and its helpers when Master searches on several threads.
    EXPECT_EQ(ThreadCount(), before + ui::MasterThreads());
    const engine::Board board = h->Match().Cells();
    const int16_t turn = h->Match().TurnNumber();
    h->Trigger(item);
    EXPECT_FALSE(h->Window().SearchRunning());
    EXPECT_FALSE(h->Window().match().ComputerThinking());
    EXPECT_EQ(SettledThreadCount(), before);
    EXPECT_EQ(h->Match().Cells(), board);
    EXPECT_EQ(h->Match().TurnNumber(), turn);
    EXPECT_EQ(h->Match().ToMove(), Player2);
  }
}

TEST(MasterThinking, ClosingTheWindowMidSearchLeavesNoThread) {
  // A first window lets Qt start whatever threads it keeps for the whole run.
  MasterThinking(0.2).reset();
  const int before = SettledThreadCount();
  std::unique_ptr<WindowHarness> h = MasterThinking();
  ASSERT_TRUE(h->Window().SearchRunning());
  h.reset();
  EXPECT_EQ(SettledThreadCount(), before);
}

TEST(ThreadedMoveSource, ABookPositionIsReadyAtOnceWithoutAThreadAndOffTheSwitchItSearches) {
  engine::Board board(8);
  board(4, 4) = board(5, 5) = engine::WhiteMark;
  board(4, 5) = board(5, 4) = engine::BlackMark;
  const engine::Position start(board, engine::BlackMark);
  const int before = SettledThreadCount();
  engine::ClockRandom random;
  ui::ThreadedMoveSource source(ui::ThreadedMoveSource::DefaultLimits(), &random);
  source.Start(start);
  EXPECT_FALSE(source.Running());
  EXPECT_EQ(SettledThreadCount(), before);
  EXPECT_TRUE(source.Ready());
  const engine::ComputerChoice choice = source.Take();
  ASSERT_TRUE(choice.found);
  EXPECT_TRUE(start.IsLegal({choice.row, choice.col}));

  search::Limits searching = ui::ThreadedMoveSource::DefaultLimits();
  searching.openingBook = false;
  searching.seconds = 60;
  source.SetLimits(searching);
  source.Start(start);
  EXPECT_TRUE(source.Running());
  EXPECT_FALSE(source.Ready());
  source.Cancel();
  EXPECT_EQ(SettledThreadCount(), before);
}

TEST(ThreadedMoveSource, ACancelledSearchStopsAtOnceAndANewStartGivesOnlyItsOwnAnswer) {
  // 20 x 20 with the four centre discs: a search that would run its whole budget.
  engine::Board board(20);
  board(10, 10) = board(11, 11) = engine::BlackMark;
  board(10, 11) = board(11, 10) = engine::WhiteMark;
  const int before = SettledThreadCount();
  ui::ThreadedMoveSource source;
  source.Start(engine::Position(board, engine::BlackMark));
  EXPECT_TRUE(source.Running());
  EXPECT_FALSE(source.Ready());
  source.Cancel();
  EXPECT_FALSE(source.Running());
  EXPECT_EQ(SettledThreadCount(), before);

  // Restarted on a position with one legal square, it answers that square without a search.
  engine::Board forced = engine::Board::FromRows({"WB......", "........", "........", "........",
                                                  "........", "........", "........", "........"});
  source.Start(engine::Position(board, engine::BlackMark));
  source.Start(engine::Position(forced, engine::WhiteMark));
  EXPECT_TRUE(source.Ready());
  EXPECT_FALSE(source.Running());
  const engine::ComputerChoice choice = source.Take();
  EXPECT_TRUE(choice.found);
  EXPECT_EQ(choice.row, 1);
  EXPECT_EQ(choice.col, 3);
  EXPECT_EQ(SettledThreadCount(), before);
}

}  // namespace
}  // namespace window_tests
