// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Reversi written a second time, plainly, to judge the game's moves and passes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/Position.h"

namespace reference {

using Square = std::pair<int, int>;  // (row, column), 1-based

// The playing squares of a board as marks ('.', 'B', 'W'), row-major, without the frame.
struct Position {
  int size = 0;
  std::vector<char> marks;

  static Position Of(const engine::Position& position);

  // The mark at (row, col); '.' reads as empty and anything off the board as "x".
  char At(int row, int col) const;
  void Set(int row, int col, char mark);
  int Count(char mark) const;
  bool Full() const { return Count('.') == 0; }
  bool operator==(const Position& other) const = default;
  // Rows of text, for failure reports.
  std::string Text() const;
};

// The discs `colour` turns by playing at (row, col): every straight run of the other colour
// that a disc of `colour` closes. Empty when the square is occupied or closes nothing.
std::vector<Square> Captures(const Position& position, char colour, int row, int col);

// Whether `colour` may play at (row, col): the same as Captures being non-empty, sooner.
bool IsLegal(const Position& position, char colour, int row, int col);

// Every square where `colour` may play, in reading order.
std::vector<Square> LegalSquares(const Position& position, char colour);

bool HasLegalMove(const Position& position, char colour);

// The position after `colour` plays at (row, col), which must be legal.
Position Play(const Position& position, char colour, int row, int col);

char OtherColour(char colour);

}  // namespace reference
