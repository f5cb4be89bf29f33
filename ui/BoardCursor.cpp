// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cursor square on the board: where it is, whether it shows, how keys move it.
#include "ui/BoardCursor.h"

#include <algorithm>

namespace ui {

// Keeps a one-based square within a board size of at least 1, and reports through its return
// values whether the square moved or came into view, so a caller can skip needless repaints.
BoardCursor::BoardCursor(int boardSize) : boardSize_(std::max(1, boardSize)) {
  Reset();
}

void BoardCursor::Reset() {
  // Size 8 gives 4; size 1 gives 0, raised to 1.
  row_ = std::max(1, boardSize_ / 2);
  col_ = row_;
}

bool BoardCursor::Show() {
  const bool wasHidden = !visible_;
  visible_ = true;
  return wasHidden;
}

bool BoardCursor::Move(Step step) {
  if (Show()) return true;
  const int row = row_;
  const int col = col_;
  switch (step) {
    case Step::Up:
      row_ = row_ - 1;
      break;
    case Step::Down:
      row_ = row_ + 1;
      break;
    case Step::Left:
      col_ = col_ - 1;
      break;
    case Step::Right:
      col_ = col_ + 1;
      break;
    case Step::RowStart:
      col_ = 1;
      break;
    case Step::RowEnd:
      col_ = boardSize_;
      break;
  }
  // Up from row 1 gives 0, clamped back to 1, so the comparison below returns false.
  row_ = std::clamp(row_, 1, boardSize_);
  col_ = std::clamp(col_, 1, boardSize_);
  return row_ != row || col_ != col;
}

bool BoardCursor::FollowBoardSize(int boardSize) {
  boardSize = std::max(1, boardSize);
  if (boardSize == boardSize_) return false;
  boardSize_ = boardSize;
  const int row = row_;
  const int col = col_;
  // Going from 8 to 9 keeps the start at 4, so a cursor already there reports no move.
  Reset();
  return row_ != row || col_ != col;
}

}  // namespace ui
