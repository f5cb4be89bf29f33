// SPDX-License-Identifier: GPL-3.0-or-later
// Playing whole games through the real window, for the benchmarks that measure it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

#include "match/Match.h"
#include "ui/BoardView.h"
#include "ui/GameWindow.h"

namespace bench {

// Sets a flag when the widget it watches is painted.
class PaintWatcher final : public QObject {
 public:
  explicit PaintWatcher(QObject* watched) { watched->installEventFilter(this); }
  bool Painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

// Answers every message box with OK as soon as its own event loop runs.
class BoxAnswerer final : public QObject {
 public:
  BoxAnswerer() { QApplication::instance()->installEventFilter(this); }
  int Answered() const { return answered_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        ++answered_;
        QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int answered_ = 0;
};

// The controls the games are played with, found in the window by their object names.
struct PlayControls {
  ui::BoardView* board = nullptr;
  QTimer* timer = nullptr;
  QAction* newGame = nullptr;
};
// None, with a message naming `program`, when the window lacks one of them.
std::optional<PlayControls> FindPlayControls(const char* program, const ui::GameWindow& window);

// Shows `window` and runs the event loop until `board` has been painted, then prints the
// platform and the memory after the first frame. False, with a message naming `program`,
// if no paint came within 20 s.
bool ShowUntilPainted(const char* program, ui::GameWindow& window, ui::BoardView& board);

// Prints VmHWM and VmRSS of this process, labelled `when`.
void PrintMemory(const char* when);

// The pixel of the board widget under the centre of square (row, col).
QPoint SquareCentre(const ui::BoardView& board, const engine::Match& match, int row, int col);

// One turn of Player 1: a press and release on the first legal square in reading order, or
// on the first square when there is none, which passes. False if the game took no click.
bool PlayerOneTurn(ui::BoardView& board, const engine::Match& match);

// Runs the event loop until the computer has moved (or passed, or the game ended). Blocks
// between events, unlike QTest::qWait, which sleeps 10 ms between its looks and would
// stretch each of the computer's fifteen 1 ms ticks to 10 ms.
bool ComputerMoved(const engine::Match& match);

// Plays `games` whole games through `window` (Player 1 by clicks on `board`, the computer on
// `timer`, each result box answered with OK, `newGame` between games), printing memory every
// tenth game and at the end, and a summary. Returns the program's exit status: 0 when every
// game reached its result box; `program` names it in the messages of a failure.
int PlayGamesPrintingMemory(const char* program, const ui::GameWindow& window, ui::BoardView& board,
                            QTimer& timer, QAction& newGame, int games);

}  // namespace bench
