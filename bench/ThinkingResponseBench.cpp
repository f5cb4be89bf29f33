// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly the window answers while Master thinks: a refused click's repaint and a menu's
// opening, timed during Master's searches, with the search on as many threads as asked.
//
// thinking_response_bench [--threads T] [--turns N] [--size 8|10|16|20]   (defaults 1, 12, 8)
//
// Builds the window as app/main.cpp does, chooses "Master Computer" from the Skill menu
// (Master's own budget, 2.9 s, settling from 1.4 s, on T threads) and plays: Player 1 clicks
// the first legal square; while Master thinks, three times a turn (0.3, 0.8 and 1.3 s into
// it), a click on an occupied square (refused: its handling, and the board's repaint asked
// for with it) is timed until the board's next paint, and the Game menu's opening until the
// menu's first paint. Prints the median, 90th percentile
// and maximum of each over N turns of Master. Runs on whatever platform Qt picks (offscreen
// if none is set); the figures are wall-clock ones from the window's own thread.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/WindowPlay.h"
#include "sound/ClipPlayer.h"
#include "ui/BoardView.h"
#include "ui/GameWindow.h"

namespace {

// Notes the time of the first paint of any widget (or of one widget) after Arm().
class FirstPaint final : public QObject {
 public:
  explicit FirstPaint(QObject* only = nullptr) : only_(only) {
    QApplication::instance()->installEventFilter(this);
  }
  void Arm() {
    painted_ = false;
    clock_.start();
  }
  // Runs the event loop until the paint; its delay in milliseconds, or -1 after 5 s.
  double Wait() {
    while (!painted_) {
      if (clock_.elapsed() > 5000) return -1;
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return delay_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint && (only_ == nullptr || watched == only_)) {
      painted_ = true;
      delay_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QObject* only_;
  bool painted_ = true;
  double delay_ = 0;
  QElapsedTimer clock_;
};

void Print(const char* what, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  std::printf("%-28s %3zu times: median %6.1f ms, 90th percentile %6.1f ms, max %6.1f ms\n", what,
              ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
}

// Lets the event loop run for `ms` milliseconds, or until the computer has moved.
void RunFor(const engine::Match& match, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms && match.ToMove() != engine::Player1 && !match.Over())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

}  // namespace

int main(int argc, char* argv[]) {
  int threads = 1;
  int turns = 12;
  int size = 8;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--threads") == 0) threads = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--turns") == 0) turns = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--size") == 0) size = std::atoi(argv[i + 1]);
  }
  if (threads < 1 || threads > search::Limits::MaxThreads || turns < 1 ||
      (size != 8 && size != 10 && size != 16 && size != 20)) {
    std::fprintf(stderr, "usage: %s [--threads T] [--turns N] [--size 8|10|16|20]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavolen"));
  ui::GameWindow window(std::make_unique<sound::ClipPlayer>());
  const std::optional<bench::PlayControls> c =
      bench::FindPlayControls("thinking_response_bench", window);
  auto* master = window.findChild<QAction*>(QStringLiteral("menuSkillMaster"));
  auto* gameMenu = window.findChild<QMenu*>(QStringLiteral("menuGame"));
  auto* board = window.findChild<QAction*>(QStringLiteral("menuBoard%1x%1").arg(size));
  if (!c || master == nullptr || gameMenu == nullptr || board == nullptr) {
    std::fprintf(stderr, "thinking_response_bench: the window lacks a control it needs\n");
    return 1;
  }
  search::Limits limits = ui::ThreadedMoveSource::DefaultLimits();
  limits.threads = threads;
  window.SetMasterLimits(limits);
  if (!bench::ShowUntilPainted("thinking_response_bench", window, *c->board)) return 1;
  board->trigger();
  master->trigger();
  const bench::BoxAnswerer answerer;
  const engine::Match& match = window.match();
  FirstPaint boardPaint(c->board);
  FirstPaint menuPaint(gameMenu);
  std::vector<double> clicks, menus;
  int failures = 0;
  for (int turn = 0; turn < turns;) {
    if (match.Over()) {
      c->newGame->trigger();
      continue;
    }
    if (match.ToMove() == engine::Player1) {
      if (!bench::PlayerOneTurn(*c->board, match)) return 1;
      continue;
    }
    ++turn;
    for (const int at : {300, 500, 500}) {
      RunFor(match, at);
      if (match.ToMove() == engine::Player1 || match.Over()) break;
      // A click on the first occupied square: refused, the message says so.
      const engine::Square taken = [&] {
        for (int r = 1; r <= size; ++r) {
          for (int col = 1; col <= size; ++col) {
            if (match.Cells()(r, col) != engine::EmptyMark)
              return engine::Square{static_cast<int16_t>(r), static_cast<int16_t>(col)};
          }
        }
        return engine::Square{1, 1};
      }();
      const QPoint pixel = bench::SquareCentre(*c->board, match, taken.row, taken.col);
      boardPaint.Arm();
      QTest::mousePress(c->board, Qt::LeftButton, Qt::NoModifier, pixel);
      QTest::mouseRelease(c->board, Qt::LeftButton, Qt::NoModifier, pixel);
      c->board->update();
      const double click = boardPaint.Wait();
      menuPaint.Arm();
      gameMenu->popup(window.mapToGlobal(QPoint(10, 10)));
      const double menu = menuPaint.Wait();
      gameMenu->hide();
      if (click < 0 || menu < 0) {
        ++failures;
        continue;
      }
      clicks.push_back(click);
      menus.push_back(menu);
    }
    if (!bench::ComputerMoved(match)) return 1;
  }
  std::printf("%d x %d, Master on %d thread%s, %d turns of Master\n", size, size, threads,
              threads == 1 ? "" : "s", turns);
  Print("refused click to board paint", clicks);
  Print("Game menu to its first paint", menus);
  if (failures) std::printf("%d times no paint came within 5 s\n", failures);
  return failures ? 1 : 0;
}
