// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a board: reading and writing rows of marks.
#include "BoardText.h"

#include <stdexcept>

namespace engine {

std::string CellsFromRows(const std::vector<std::string>& rows) {
  std::string cells;
  cells.reserve(rows.size() * rows.size());
  for (const std::string& row : rows) {
    if (row.size() != rows.size() || row.find_first_not_of(".BW") != std::string::npos) {
      throw std::invalid_argument("a position is square and holds only '.', 'B' and 'W'");
    }
    cells += row;
  }
  return cells;
}

std::vector<std::string> RowsFromCells(const std::string& cells, int size) {
  std::vector<std::string> rows;
  for (int r = 0; r < size; ++r) {
    rows.push_back(cells.substr(static_cast<size_t>(r) * static_cast<size_t>(size),
                                static_cast<size_t>(size)));
  }
  return rows;
}

}  // namespace engine
