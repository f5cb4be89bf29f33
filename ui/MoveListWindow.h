// SPDX-License-Identifier: GPL-3.0-or-later
// The move list: a side window listing the game's turns, the present one highlighted.
#pragma once

#include <QFont>
#include <QWidget>
#include <functional>
#include <vector>

#include "match/Match.h"
#include "review/Review.h"

class QListWidget;

namespace ui {

class GameReviews;
class ReviewGraph;

// Lists every turn of the game beside the main window, one line a turn ("12. Black F5",
// "13. White pass"), with the turn that led to the position on the board selected. After an
// undo the turns undone stay listed below it, greyed, as long as they can be redone; a
// screen reader hears them described as "undone". Clicking a line asks `goTo` for the
// position after that turn (the window does it by undo and redo). The list is named
// "moveList".
class MoveListWindow final : public QWidget {
  Q_OBJECT

 public:
  using GoTo = std::function<void(size_t turnsPlayed)>;

  MoveListWindow(const engine::Match& match, GoTo goTo, QWidget* parent);

  // Reads the game's turns again.
  void Refresh();

  // The game's review, when there is one: a reviewed turn's line then says its mark and the
  // best move ("49. White B2 (blunder, best A1)"), its tooltip the values, and the game's
  // graph shows under the list. Without one the window is as it always was.
  void SetReviews(const GameReviews* reviews);
  ReviewGraph* Graph() const { return graph_; }

  // The lines shown, and which is selected (-1: none, at the start of the game).
  QStringList Lines() const;
  int SelectedLine() const;
  // As a click on line `line` does.
  void ChooseLine(int line);
  // Whether line `line` shows a turn undone, which can be redone.
  bool LineUndone(int line) const;

  // The list's text and the window's size at `factor` times their size at the Normal window
  // size, as the main window's fonts grow with Large, Largest and Fit to Window.
  void SetScale(double factor);
  double Scale() const { return scale_; }

  // The window's size, and the list's font, at the Normal window size.
  static constexpr int NormalWidth = 180;
  static constexpr int NormalHeight = 320;
  // The width while the game's review shows, at the Normal window size.
  static constexpr int ReviewedWidth = 260;

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The lines' colours are the list's palette's; a desktop turned dark or light, which
  // changes it, recolours them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RefreshGraph(const std::vector<const review::TurnReview*>& reviewed, size_t present);
  const engine::Match& match_;
  GoTo goTo_;
  QListWidget* list_ = nullptr;
  ReviewGraph* graph_ = nullptr;
  const GameReviews* reviews_ = nullptr;
  QFont normalFont_;
  double scale_ = 1.0;
  // The longest run of turns seen whose start is the game on the board: the turns undone
  // stay listed until another move replaces them.
  std::vector<engine::TurnMade> shown_;
};

}  // namespace ui
