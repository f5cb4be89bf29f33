// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cursor square on the board: where it is, whether it shows, how keys move it.
#pragma once

namespace ui {

// Hidden until the first arrow key; that key shows it on the upper-left of the four centre
// squares (row and column BoardSize / 2) without moving it, so the player sees where it
// starts. It never leaves the playing area: moves past an edge stop at the edge. When the
// board's size changes it goes back to that start square, hidden or shown as it was.
class BoardCursor {
 public:
  enum class Step { Up, Down, Left, Right, RowStart, RowEnd };

  explicit BoardCursor(int boardSize = 8);

  int Row() const { return row_; }
  int Col() const { return col_; }
  bool Visible() const { return visible_; }
  int BoardSize() const { return boardSize_; }

  // Shows the cursor, or moves it when it already shows. True if it showed or moved.
  bool Move(Step step);
  // Shows the cursor where it is. True if it was hidden.
  bool Show();
  // Follows a change of the board's size; true if the cursor moved.
  bool FollowBoardSize(int boardSize);

 private:
  void Reset();

  int boardSize_;
  int row_ = 1;
  int col_ = 1;
  bool visible_ = false;
};

}  // namespace ui
