// SPDX-License-Identifier: GPL-3.0-or-later
// A position handed to the search: the board's cells and the colour to move.
#include "Position.h"

#include <stdexcept>

#include "rules/BoardText.h"
#include "rules/Position.h"
#include "rules/Squares.h"

namespace search {

// Asks the rules' own check, so the search and the game agree on the sizes.
bool Position::SizeSupported(int size) {
  return engine::SizeSupported(size);
}

// The size is checked first, so size * size below is small and positive when the cell count is
// compared with it, 64 for a board of 8.
Position Position::FromCells(int size, std::string_view cells, char toMove) {
  if (!SizeSupported(size))
    throw std::invalid_argument("the board is 8, 10, 16 or 20 squares a side");
  if (cells.size() != static_cast<size_t>(size * size)) {
    throw std::invalid_argument("the cells do not fill the board");
  }
  if (cells.find_first_not_of(".BW") != std::string_view::npos) {
    throw std::invalid_argument("a cell holds only '.', 'B' or 'W'");
  }
  if (toMove != 'B' && toMove != 'W') throw std::invalid_argument("the side to move is 'B' or 'W'");
  return Position(size, std::string(cells), toMove);
}

// The number of rows becomes the board's size, so 8 rows must give 64 cells in all to pass
// FromCells.
Position Position::FromRows(const std::vector<std::string>& rows, char toMove) {
  return FromCells(static_cast<int>(rows.size()), engine::CellsFromRows(rows), toMove);
}

// Bypasses FromCells: only the size is checked, and the marks and the mover are taken as the game
// gives them.
Position Position::Of(const engine::Position& position) {
  const int size = position.Size();
  if (!SizeSupported(size))
    throw std::invalid_argument("the board is 8, 10, 16 or 20 squares a side");
  std::string cells;
  cells.reserve(static_cast<size_t>(size) * static_cast<size_t>(size));
  // Rows outside, columns inside gives the order At expects: row 2, column 3 on a board of 8 lands
  // at index 10.
  for (int row = 1; row <= size; ++row) {
    for (int col = 1; col <= size; ++col) cells += position.At(row, col);
  }
  return Position(size, std::move(cells), position.Mover());
}

}  // namespace search
