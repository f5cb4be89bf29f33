// SPDX-License-Identifier: GPL-3.0-or-later
// A position handed to the search: the board's cells and the colour to move.
#include "Position.h"

#include <stdexcept>

namespace search {

bool Position::SizeSupported(int size) {
  return size == 8 || size == 10 || size == 16 || size == 20;
}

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

Position Position::FromRows(const std::vector<std::string>& rows, char toMove) {
  std::string cells;
  for (const std::string& row : rows) {
    if (row.size() != rows.size()) throw std::invalid_argument("the rows do not make a square");
    cells += row;
  }
  return FromCells(static_cast<int>(rows.size()), cells, toMove);
}

}  // namespace search
