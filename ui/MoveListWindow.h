// SPDX-License-Identifier: GPL-3.0-or-later
// The move list: a side window listing the game's turns, the present one highlighted.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "engine/Match.h"

class QListWidget;

namespace ui {

// Lists every turn of the game beside the main window, one line a turn ("12. Black F5",
// "13. White pass"), with the turn that led to the position on the board selected. After an
// undo the turns undone stay listed below it, as long as they can be redone. Clicking a
// line asks `goTo` for the position after that turn (the window does it by undo and redo).
// The list is named "moveList".
class MoveListWindow final : public QWidget {
  Q_OBJECT

 public:
  using GoTo = std::function<void(size_t turnsPlayed)>;

  MoveListWindow(const engine::Match& match, GoTo goTo, QWidget* parent);

  // Reads the game's turns again.
  void Refresh();

  // The lines shown, and which is selected (-1: none, at the start of the game).
  QStringList Lines() const;
  int SelectedLine() const;
  // As a click on line `line` does.
  void ChooseLine(int line);

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  const engine::Match& match_;
  GoTo goTo_;
  QListWidget* list_ = nullptr;
  // The longest run of turns seen whose start is the game on the board: the turns undone
  // stay listed until another move replaces them.
  std::vector<engine::TurnMade> shown_;
};

}  // namespace ui
