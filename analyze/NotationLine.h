// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one line of the common position notation and writes squares in its style.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "search/Position.h"
#include "search/SearchTypes.h"

namespace analyze {

// A line is the board, row by row from the top left (64, 100, 256 or 400 of 'X' black,
// 'O' white, '-' empty), blanks, and the side to move, 'X' or 'O'. Whatever follows the
// side is ignored, and so is a ';' straight after it (the form that lists move:score
// pairs). The result is the position, or a sentence saying what is wrong with the line.
std::variant<search::Position, std::string> ParseNotationLine(std::string_view line);

// "G8": the column letter (A for the leftmost, up to T on 20 x 20) and the row number
// from 1 at the top; "pass" for a pass.
std::string SquareName(const search::Square& square);

}  // namespace analyze
