// SPDX-License-Identifier: GPL-3.0-or-later
// A position handed to the search: the board's cells and the colour to move.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Position;
}

namespace search {

// Cells use the game's marks: 'B' black, 'W' white, '.' empty. Row 1 is the top row and
// column 1 the left one, as in the game; squares are stored row by row from the top left.
// The board is 8, 10, 16 or 20 squares a side.
class Position {
 public:
  // Throws std::invalid_argument for another size, another mark or a colour other than
  // 'B' or 'W'.
  static Position FromRows(const std::vector<std::string>& rows, char toMove);
  static Position FromCells(int size, std::string_view cells, char toMove);
  // The game's position, read square by square. Throws std::invalid_argument for a size
  // the search does not play.
  static Position Of(const engine::Position& position);

  static bool SizeSupported(int size);

  int Size() const { return size_; }
  char ToMove() const { return toMove_; }
  // The mark on (row, col), both from 1.
  char At(int row, int col) const {
    return cells_[static_cast<size_t>((row - 1) * size_ + (col - 1))];
  }
  const std::string& Cells() const { return cells_; }

 private:
  Position(int size, std::string cells, char toMove)
      : size_(size), cells_(std::move(cells)), toMove_(toMove) {}

  int size_;
  std::string cells_;
  char toMove_;
};

}  // namespace search
