// SPDX-License-Identifier: GPL-3.0-or-later
// "Show Move List": the side window of the game's turns, and going to one of them.
#include "ui/MoveListWiring.h"

#include "match/Match.h"
#include "ui/MoveListWindow.h"

namespace ui {

// Creates the move list on its first showing, then keeps and reuses it while hidden. A click on a
// line comes back through GoToTurn, which steps the match by undo or redo and then calls
// turnShown_. Showing, hiding and the list's own closing all end in menusChanged_.
MoveListWiring::MoveListWiring(engine::Match& match, QWidget& window,
                               std::function<void()> menusChanged, std::function<void()> turnShown,
                               std::function<double()> scaleFactor)
    : match_(match),
      window_(window),
      menusChanged_(std::move(menusChanged)),
      turnShown_(std::move(turnShown)),
      scaleFactor_(std::move(scaleFactor)) {}

void MoveListWiring::SetShowMoveList(bool show) {
  // Past this check, a request to hide implies that moveList_ exists.
  if (show == ShowMoveList()) return;
  if (!show) {
    moveList_->hide();
  } else {
    if (moveList_ == nullptr) {
      moveList_ = new MoveListWindow(
          match_, [this](size_t turns) { GoToTurn(turns); }, &window_);
      // Reviews are handed over only at creation, so SetReviews must come before the first
      // showing.
      moveList_->SetReviews(reviews_);
      // The side window is hidden only once its close event has been taken.
      QObject::connect(
          moveList_, &MoveListWindow::Closed, &window_, [this] { menusChanged_(); },
          Qt::QueuedConnection);
    }
    moveList_->SetScale(scaleFactor_());
    // Catches up on turns played while hidden, which Refresh() below skips.
    moveList_->Refresh();
    moveList_->move(window_.frameGeometry().topRight() + QPoint(8, 0));
    moveList_->show();
  }
  menusChanged_();
}

bool MoveListWiring::ShowMoveList() const {
  return moveList_ != nullptr && moveList_->isVisible();
}

void MoveListWiring::Refresh() {
  if (ShowMoveList()) moveList_->Refresh();
}

void MoveListWiring::SetScale(double factor) {
  if (moveList_ != nullptr) moveList_->SetScale(factor);
}

// Undo may step past the target, and redo then climbs back: with stops at 4 and 6 turns, asking
// for 5 from 6 goes to 4, then 6.
void MoveListWiring::GoToTurn(size_t turnsPlayed) {
  while (match_.TurnsMade().size() > turnsPlayed && match_.UndoDepth() > 0) match_.UndoMove();
  while (match_.TurnsMade().size() < turnsPlayed && match_.RedoDepth() > 0) match_.RedoMove();
  turnShown_();
}

}  // namespace ui
