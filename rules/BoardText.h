// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a board: one string a row, each square '.', 'B' or 'W'.
#pragma once

#include <string>
#include <vector>

namespace engine {

// The squares of `rows` read row by row from the top left, after checking that there are
// as many rows as columns and that every square is '.', 'B' or 'W'; throws
// std::invalid_argument otherwise. The size is not checked against the supported sizes.
std::string CellsFromRows(const std::vector<std::string>& rows);

// `cells` (row by row, `size` to a row) cut into rows.
std::vector<std::string> RowsFromCells(const std::string& cells, int size);

}  // namespace engine
