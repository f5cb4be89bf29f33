// SPDX-License-Identifier: GPL-3.0-or-later
// The game engine's rules, asked about a position given as rows of text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace searchtest {

// The one place the search's tests call the game engine, so that a change of the
// engine's names touches this file alone. Rows use the game's marks ('.', 'B', 'W').
class GameRules {
 public:
  struct Square {
    int row;  // from 1, at the top
    int col;  // from 1, at the left
    bool operator==(const Square&) const = default;
    // Shown as (row, col) in test failures.
    friend void PrintTo(const Square& s, std::ostream* os) {
      *os << "(" << s.row << ", " << s.col << ")";
    }
  };

  // The squares where `toMove` ('B' or 'W') may play, in row-major order.
  static std::vector<Square> LegalSquares(const std::vector<std::string>& rows, char toMove);
  // The board after `toMove` plays (row, col): the engine's turned discs plus the new one.
  static std::vector<std::string> AfterMove(const std::vector<std::string>& rows, char toMove,
                                            Square square);
  // The square the game's own computer at its best skill ("Expert", no noise) chooses for
  // `toMove`; row 0 when it finds none.
  static Square ExpertChoice(const std::vector<std::string>& rows, char toMove);
};

}  // namespace searchtest
