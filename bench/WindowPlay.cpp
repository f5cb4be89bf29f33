// SPDX-License-Identifier: GPL-3.0-or-later
// Playing whole games through the real window: clicks on the board, waiting for the reply.
#include "bench/WindowPlay.h"

#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ProcStatus.h"

namespace bench {

void PrintMemory(const char* when) {
  std::printf("%-24s VmHWM %7ld kB   VmRSS %7ld kB\n", when, StatusKb("self", "VmHWM"),
              StatusKb("self", "VmRSS"));
  std::fflush(stdout);
}

QPoint SquareCentre(const ui::BoardView& board, const engine::Game& game, int row, int col) {
  const QPointF pixel = board.ToPixels(engine::SquareCentre(row, col, game.State().BoardSize()));
  return {static_cast<int>(std::floor(pixel.x())), static_cast<int>(std::floor(pixel.y()))};
}

bool PlayerOneTurn(ui::BoardView& board, const engine::Game& game) {
  const engine::GameState& s = game.State();
  const int turn = s.TurnNo;
  const int passes = s.PassCount;
  const std::vector<engine::Square> legal = s.Cells.LegalSquares(s.PlayerDisc[engine::Player1]);
  const engine::Square square = legal.empty() ? engine::Square{1, 1} : legal.front();
  const QPoint pixel = SquareCentre(board, game, square.row, square.col);
  QTest::mousePress(&board, Qt::LeftButton, Qt::NoModifier, pixel);
  QTest::mouseRelease(&board, Qt::LeftButton, Qt::NoModifier, pixel);
  return s.TurnNo != turn || s.PassCount != passes || s.GameOver;
}

bool ComputerMoved(const engine::GameState& s) {
  QElapsedTimer waited;
  waited.start();
  while (s.WhoseMove != engine::Player1 && !s.GameOver) {
    if (waited.elapsed() > 20000) return false;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
  return true;
}

}  // namespace bench
