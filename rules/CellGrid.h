// SPDX-License-Identifier: GPL-3.0-or-later
// The board array: rows and columns 0..edge, the outer ring a frame of 'x'.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Types.h"

namespace engine {

// Square storage indexed (row, column) from 0 to edge in both. Reallocating discards the
// old board. An index outside 0..edge is a programming error and throws std::out_of_range,
// so a fault shows at once instead of reading a neighbouring row.
//
// Scans along a line may also address squares by their offset in the array (row-major,
// edge + 1 to a row), stepping by a fixed offset per direction; an offset outside the array
// throws as well.
class CellGrid {
 public:
  void Reallocate(int16_t edge) {
    edge_ = edge;
    cells_.assign(static_cast<size_t>(edge + 1) * static_cast<size_t>(edge + 1), FrameMark);
  }

  char& operator()(int row, int col) { return cells_[Index(row, col)]; }
  char operator()(int row, int col) const { return cells_[Index(row, col)]; }

  int16_t Edge() const { return edge_; }

  // The offset of (row, col) and the mark at an offset.
  size_t Index(int row, int col) const {
    if (row < 0 || row > edge_ || col < 0 || col > edge_) {
      throw std::out_of_range("square outside the board array");
    }
    return static_cast<size_t>(row) * static_cast<size_t>(edge_ + 1) + static_cast<size_t>(col);
  }
  char At(size_t index) const {
    if (index >= cells_.size()) throw std::out_of_range("offset outside the board array");
    return cells_[index];
  }
  // The offset that moves one square down `dRow` rows and right `dCol` columns.
  std::ptrdiff_t Step(int dRow, int dCol) const { return dRow * (edge_ + 1) + dCol; }

  bool operator==(const CellGrid& other) const = default;

 private:
  int16_t edge_ = -1;
  std::vector<char> cells_;
};

}  // namespace engine
