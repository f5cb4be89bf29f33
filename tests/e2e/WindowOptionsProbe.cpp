// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window with options no menu offers yet switched on, for end-to-end checks and
// pictures.
//
// usage: window_options_probe [--fit] [--animate] [--size normal|large|largest]
//                             [--report-fits] [--open FILE] [--move-list] [--review]
//                             [--go-to TURN]
//   --fit          Fit to Window: the window resizes and its layout scales with it
//   --animate      Animate Moves
//   --open         plays the saved game or move list FILE onto the board, as Open Game does
//   --move-list    Show Move List, once the window is shown
//   --review       Review Game, once the window is shown (after --move-list)
//   --go-to        then the position after TURN turns, as a click on its Move List line
//   --size         the fixed size to start from (before --fit, which keeps it)
//   --report-fits  once the window is on the screen, prints one line: which of the three fixed
//                  sizes fit the screen, as "fits Normal=yes Large=yes Largest=no"
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "sound/CuePlayer.h"
#include "ui/BoardView.h"
#include "ui/GameWindow.h"
#include "ui/Language.h"

namespace {

int Usage() {
  std::fputs(
      "usage: window_options_probe [--fit] [--animate] [--size normal|large|largest] "
      "[--report-fits] [--open FILE] [--move-list] [--review] [--go-to TURN] "
      "[--desktop-language]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  bool fit = false;
  bool animate = false;
  bool reportFits = false;
  bool moveList = false;
  const char* open = nullptr;
  bool review = false;
  bool desktopLanguage = false;
  int goTo = -1;
  ui::WindowSize size = ui::WindowSize::Normal;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fit") == 0) {
      fit = true;
    } else if (std::strcmp(argv[i], "--animate") == 0) {
      animate = true;
    } else if (std::strcmp(argv[i], "--report-fits") == 0) {
      reportFits = true;
    } else if (std::strcmp(argv[i], "--move-list") == 0) {
      moveList = true;
    } else if (std::strcmp(argv[i], "--desktop-language") == 0) {
      desktopLanguage = true;
    } else if (std::strcmp(argv[i], "--review") == 0) {
      review = true;
    } else if (std::strcmp(argv[i], "--go-to") == 0 && i + 1 < argc) {
      goTo = std::atoi(argv[++i]);
      if (goTo < 0) return Usage();
    } else if (std::strcmp(argv[i], "--open") == 0 && i + 1 < argc) {
      open = argv[++i];
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      const char* name = argv[++i];
      if (std::strcmp(name, "normal") == 0) {
        size = ui::WindowSize::Normal;
      } else if (std::strcmp(name, "large") == 0) {
        size = ui::WindowSize::Large;
      } else if (std::strcmp(name, "largest") == 0) {
        size = ui::WindowSize::Largest;
      } else {
        return Usage();
      }
    } else {
      return Usage();
    }
  }
  // Qt sees the program's name only; its environment variables (QT_SCALE_FACTOR) still work.
  char name[] = "tavolen";
  int qtArgc = 1;
  char* qtArgv[] = {name, nullptr};
  QApplication app(qtArgc, qtArgv);
  QApplication::setApplicationName(QStringLiteral("Tavolen"));
  if (desktopLanguage) ui::UseDesktopLanguage();
  ui::GameWindow window(std::make_unique<sound::SilentCuePlayer>());
  window.Sizing().SetWindowSize(size);
  if (fit) window.Sizing().SetFitToWindow(true);
  window.findChild<ui::BoardView*>()->SetAnimateMoves(animate);
  window.show();
  if (open != nullptr && !window.SavedGames().OpenGameFrom(QString::fromLocal8Bit(open))) return 1;
  // The list stands beside the window's frame, which is known once the window is shown.
  if (moveList)
    QTimer::singleShot(500, &window, [&window] { window.MoveListSide().SetShowMoveList(true); });
  if (review || goTo >= 0) {
    QTimer::singleShot(700, &window, [&window, review, goTo] {
      if (review) window.ReviewGame();
      if (goTo >= 0) window.MoveListSide().GoToTurn(static_cast<size_t>(goTo));
    });
  }
  if (reportFits) {
    // The window manager frames the window as it maps it; the frame counts in what must fit.
    QTimer::singleShot(1500, &window, [&window] {
      std::printf("fits Normal=%s Large=%s Largest=%s\n",
                  window.Sizing().SizeFitsScreen(ui::WindowSize::Normal) ? "yes" : "no",
                  window.Sizing().SizeFitsScreen(ui::WindowSize::Large) ? "yes" : "no",
                  window.Sizing().SizeFitsScreen(ui::WindowSize::Largest) ? "yes" : "no");
      std::fflush(stdout);
    });
  }
  return QApplication::exec();
}
