// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's memory with Master to play: after its first frame and over many games.
//
// master_memory_bench [--games N] [--seconds S]   (defaults 20 and 0.3)
//
// As games_memory_bench, with "Master Computer" chosen from the Skill menu before the first
// game, and Master's time budget cut from 2.9 s to S seconds a move so that many games fit in
// a short run; its table and its threads are the window's own. The rest as follows.
//
// Builds the window exactly as app/main.cpp does (the real sound player included), shows
// it, waits for the board's first paint, and then plays N complete games through the
// window: Player 1's moves are mouse presses and releases on the board (the first empty
// square, in reading order, that the game takes), the computer's answers come from its own
// timer with the interval cut from 100 ms to 1 ms (its fifteen ticks still make each
// move), each result box is answered with OK, and Game > New Game opens the next game.
// Prints VmHWM and VmRSS after the first frame, every tenth game, and at the end.
//
// This is not the shipped binary: the shipped one reads no command line and its computer
// waits 1.5 s a move. Runs on whatever platform Qt picks (bench/startup/run gives it the
// same private Xvfb as the start-up probe); offscreen if none is set.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ProcStatus.h"
#include "bench/WindowPlay.h"
#include "sound/ClipPlayer.h"
#include "ui/BoardView.h"
#include "ui/GameWindow.h"

namespace {

using bench::BoxAnswerer;
using bench::ComputerMoved;
using bench::PlayerOneTurn;

struct Options {
  int games = 20;
  double seconds = 0.3;
};

Options Parse(int argc, char** argv) {
  Options o;
  bool ok = argc % 2 == 1;
  for (int i = 1; ok && i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--games") == 0) {
      o.games = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--seconds") == 0) {
      o.seconds = std::atof(argv[i + 1]);
    } else {
      ok = false;
    }
  }
  if (!ok || o.games < 1 || !(o.seconds > 0)) {
    std::fprintf(stderr, "usage: %s [--games N] [--seconds S]\n", argv[0]);
    std::exit(2);
  }
  return o;
}

}  // namespace

int main(int argc, char* argv[]) {
  const Options options = Parse(argc, argv);
  const int games = options.games;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }

  // As app/main.cpp.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavolen"));
  ui::GameWindow window(std::make_unique<sound::ClipPlayer>());
  QApplication::setWindowIcon(window.windowIcon());
  const std::optional<bench::PlayControls> c =
      bench::FindPlayControls("master_memory_bench", window);
  auto* master = window.findChild<QAction*>(QStringLiteral("menuSkillMaster"));
  if (!c) return 1;
  if (master == nullptr) {
    std::fprintf(stderr, "master_memory_bench: the window has no Master item\n");
    return 1;
  }
  search::Limits limits = ui::ThreadedMoveSource::DefaultLimits();
  limits.seconds = options.seconds;
  limits.settledSeconds = 0;
  window.SetMasterLimits(limits);
  if (!bench::ShowUntilPainted("master_memory_bench", window, *c->board)) return 1;

  c->timer->setInterval(1);
  master->trigger();
  return bench::PlayGamesPrintingMemory("master_memory_bench", window, *c->board, *c->timer,
                                        *c->newGame, games);
}
