// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of the game window after its first frame and after many whole games.
//
// games_memory_bench [--games N]   (default 100)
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

int GamesWanted(int argc, char** argv) {
  if (argc == 1) return 100;
  if (argc == 3 && std::strcmp(argv[1], "--games") == 0 && std::atoi(argv[2]) > 0) {
    return std::atoi(argv[2]);
  }
  std::fprintf(stderr, "usage: %s [--games N]\n", argv[0]);
  std::exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int games = GamesWanted(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }

  // As app/main.cpp.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavolen"));
  ui::GameWindow window(std::make_unique<sound::ClipPlayer>());
  QApplication::setWindowIcon(window.windowIcon());
  const std::optional<bench::PlayControls> c =
      bench::FindPlayControls("games_memory_bench", window);
  if (!c || !bench::ShowUntilPainted("games_memory_bench", window, *c->board)) return 1;

  c->timer->setInterval(1);
  return bench::PlayGamesPrintingMemory("games_memory_bench", window, *c->board, *c->timer,
                                        *c->newGame, games);
}
