// SPDX-License-Identifier: GPL-3.0-or-later
// Playing whole games through the real window: clicks on the board, waiting for the reply.
#include "bench/WindowPlay.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ProcStatus.h"
#include "ui/GameWindow.h"

namespace bench {

// VmHWM is the peak resident size, so it never falls from one call to the next, while VmRSS is the
// current size and can; reading both shows whether growth was kept or given back.
void PrintMemory(const char* when) {
  std::printf("%-24s VmHWM %7ld kB   VmRSS %7ld kB\n", when, StatusKb("self", "VmHWM"),
              StatusKb("self", "VmRSS"));
  std::fflush(stdout);
}

QPoint SquareCentre(const ui::BoardView& board, const engine::Match& match, int row, int col) {
  // Rounding down picks the pixel that contains the point: a centre at 37.9 gives 37.
  const QPointF pixel = board.ToPixels(engine::SquareCentre(row, col, match.BoardSize()));
  return {static_cast<int>(std::floor(pixel.x())), static_cast<int>(std::floor(pixel.y()))};
}

// The click returns no result, so success is read from the match: turn number and pass count are
// saved first and compared afterwards, and a finished game also counts as a taken click.
bool PlayerOneTurn(ui::BoardView& board, const engine::Match& match) {
  const int turn = match.TurnNumber();
  const int passes = match.Now().Passes();
  const std::vector<engine::Square> legal = match.Cells().LegalSquares(match.Disc(engine::Player1));
  const engine::Square square = legal.empty() ? engine::Square{1, 1} : legal.front();
  const QPoint pixel = SquareCentre(board, match, square.row, square.col);
  QTest::mousePress(&board, Qt::LeftButton, Qt::NoModifier, pixel);
  QTest::mouseRelease(&board, Qt::LeftButton, Qt::NoModifier, pixel);
  return match.TurnNumber() != turn || match.Now().Passes() != passes || match.Over();
}

// Returns true at once when Player 1 is already to move or the game is over; the 20 s limit is
// checked between rounds of event processing.
bool ComputerMoved(const engine::Match& match) {
  QElapsedTimer waited;
  waited.start();
  while (match.ToMove() != engine::Player1 && !match.Over()) {
    if (waited.elapsed() > 20000) return false;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
  return true;
}

// Each lookup needs both the type and the object name to match. The pointers are borrowed from the
// window and must not outlive it.
std::optional<PlayControls> FindPlayControls(const char* program, const ui::GameWindow& window) {
  PlayControls c;
  c.board = window.findChild<ui::BoardView*>(QStringLiteral("Board"));
  c.timer = window.findChild<QTimer*>(QStringLiteral("computerReplyTimer"));
  c.newGame = window.findChild<QAction*>(QStringLiteral("menuNewGame"));
  if (c.board == nullptr || c.timer == nullptr || c.newGame == nullptr) {
    std::fprintf(stderr, "%s: the window has no Board, computerReplyTimer or New Game\n", program);
    return std::nullopt;
  }
  return c;
}

bool ShowUntilPainted(const char* program, ui::GameWindow& window, ui::BoardView& board) {
  // The watcher has to be in place before the window is shown, or the first paint could go unseen.
  const PaintWatcher watcher(&board);
  window.show();
  QElapsedTimer clock;
  clock.start();
  while (!watcher.Painted()) {
    if (clock.elapsed() > 20000) {
      std::fprintf(stderr, "%s: the board was never painted\n", program);
      return false;
    }
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  QApplication::processEvents();
  std::printf("platform %s\n", qPrintable(QApplication::platformName()));
  PrintMemory("after the first frame");
  return true;
}

int PlayGamesPrintingMemory(const char* program, const ui::GameWindow& window, ui::BoardView& board,
                            QTimer& timer, QAction& newGame, int games) {
  // Lives for the whole call, so a box shown at the end of any game is closed and counted.
  const BoxAnswerer answerer;
  const engine::Match& match = window.match();
  int wins = 0;
  int losses = 0;
  int moves = 0;
  QElapsedTimer clock;
  clock.start();
  for (int played = 0; played < games; ++played) {
    // The first game is the one the window already holds.
    if (played > 0) newGame.trigger();
    while (!match.Over()) {
      if (match.ToMove() == engine::Player1) {
        if (!PlayerOneTurn(board, match)) {
          std::fprintf(stderr, "%s: no click was taken in game %d\n", program, played + 1);
          return 1;
        }
      } else if (!ComputerMoved(match)) {
        std::fprintf(stderr, "%s: the computer did not move in game %d\n", program, played + 1);
        return 1;
      }
      // Counts turns of both sides, passes included.
      ++moves;
      QApplication::processEvents();  // the repaints a person would see
    }
    // A tie raises neither count and is derived in the summary: 10 games with 6 wins and 3 losses
    // leave 1.
    if (match.Score(engine::Player1) > match.Score(engine::Player2)) ++wins;
    if (match.Score(engine::Player1) < match.Score(engine::Player2)) ++losses;
    // With 25 games this reports after 10, 20 and 25.
    if ((played + 1) % 10 == 0 || played + 1 == games) {
      QApplication::processEvents();
      char when[40];
      std::snprintf(when, sizeof when, "after %d games", played + 1);
      PrintMemory(when);
    }
  }
  std::printf(
      "%d games (%d won by Player 1, %d by the computer, %d tied), %d turns, "
      "%d result boxes answered, %.1f s\n",
      games, wins, losses, games - wins - losses, moves, answerer.Answered(),
      static_cast<double>(clock.elapsed()) / 1000.0);
  timer.stop();
  // Exact equality means a surplus message box fails the run just as a missing one does.
  return answerer.Answered() == games ? 0 : 1;
}

}  // namespace bench
