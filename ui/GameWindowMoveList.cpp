// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's "Show Move List": the side window of the game's turns, and going to one of them.
#include "ui/BoardView.h"
#include "ui/GameReviews.h"
#include "ui/GameWindow.h"
#include "ui/MoveListWindow.h"

namespace ui {

void GameWindow::SetShowMoveList(bool show) {
  if (show == ShowMoveList()) return;
  if (!show) {
    moveList_->hide();
  } else {
    if (moveList_ == nullptr) {
      moveList_ = new MoveListWindow(
          match_, [this](size_t turns) { GoToTurn(turns); }, this);
      moveList_->SetReviews(reviews_);
      // The side window is hidden only once its close event has been taken.
      connect(
          moveList_, &MoveListWindow::Closed, this, [this] { RefreshMenus(); },
          Qt::QueuedConnection);
    }
    moveList_->SetScale(scale_.Factor());
    moveList_->Refresh();
    moveList_->move(frameGeometry().topRight() + QPoint(8, 0));
    moveList_->show();
  }
  RefreshMenus();
}

bool GameWindow::ShowMoveList() const {
  return moveList_ != nullptr && moveList_->isVisible();
}

void GameWindow::RefreshMoveList() {
  if (ShowMoveList()) moveList_->Refresh();
  // The review's best-move ring follows the turn shown.
  if (reviews_ != nullptr && reviews_->Any()) board_->update();
}

void GameWindow::GoToTurn(size_t turnsPlayed) {
  while (match_.TurnsMade().size() > turnsPlayed && match_.UndoDepth() > 0) match_.UndoMove();
  while (match_.TurnsMade().size() < turnsPlayed && match_.RedoDepth() > 0) match_.RedoMove();
  statistics_.MomentShown(match_);
  RefreshMenus();
}

}  // namespace ui
