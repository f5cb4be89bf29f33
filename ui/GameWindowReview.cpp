// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's "Review Game": the review's box, and the board and Move List kept in step.
#include "ui/BoardView.h"
#include "ui/GameReviews.h"
#include "ui/GameWindow.h"

namespace ui {

void GameWindow::SetUpReviews() {
  reviews_ = new GameReviews(match_, this);
  board_->SetReviewBest([this] { return reviews_->BestBeforeNow(); });
  savedGames_.SetReviews(reviews_);
  moveList_.SetReviews(reviews_);
  connect(reviews_, &GameReviews::Changed, this, [this] {
    RefreshMoveList();
    board_->update();
  });
}

void GameWindow::ReviewGame() {
  if (match_.TurnsMade().empty()) return;  // nothing to review yet
  // The marks and the graph are in the Move List.
  moveList_.SetShowMoveList(true);
  reviews_->ReviewGameOnBoard();
  RefreshMenus();
}

}  // namespace ui
