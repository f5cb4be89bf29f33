// SPDX-License-Identifier: GPL-3.0-or-later
// Game > Statistics…: the player's record by opponent and board, and a reset that asks first.
#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace ui {

class StatisticsRecorder;

// A modal box over the game window. One row for each opponent and board with a game:
// games, won, lost, drawn, and the best and worst final margins, from Player 1's side (for
// two people, Player 1's wins are "Won"). "Reset…" asks before it forgets every result.
class StatisticsDialog final : public QDialog {
  Q_OBJECT

 public:
  StatisticsDialog(StatisticsRecorder& recorder, QWidget* parent);

 private:
  void Fill();
  void AskAndReset();

  StatisticsRecorder& recorder_;
  QTableWidget* table_ = nullptr;
  QLabel* empty_ = nullptr;
};

// Shows the box and returns when it is closed.
void ShowStatistics(StatisticsRecorder& recorder, QWidget* parent);

}  // namespace ui
