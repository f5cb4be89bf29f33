// SPDX-License-Identifier: GPL-3.0-or-later
// The one door from the record to the game's rules: a board that judges and plays turns.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/record/GameRecord.h"

namespace record {

// A board under the game's rules, seen through the record's vocabulary. Only
// RulesAdapter.cpp knows how the rules store a board, so a change of the engine's board API
// is ported there alone. Squares are 1-based and must lie on the board.
class RulesBoard {
 public:
  // The start of a game: an empty board of `size` (one of BoardSizes) with `centre` placed.
  RulesBoard(int size, const Centre& centre);
  RulesBoard(RulesBoard&&) noexcept;
  RulesBoard& operator=(RulesBoard&&) noexcept;
  ~RulesBoard();

  int Size() const;
  bool IsLegal(int row, int col, Colour mover) const;
  bool HasLegalMove(Colour mover) const;
  // The first square `mover` may play in reading order, if any.
  std::optional<SquareAt> FirstLegalSquare(Colour mover) const;
  // Plays a legal move: the disc placed and the discs it closes turned.
  void Play(int row, int col, Colour mover);
  int Count(Colour c) const;
  bool Full() const;
  // The playing squares as rows of text: '.' empty, 'B' black, 'W' white.
  std::vector<std::string> Rows() const;

 private:
  struct Rules;
  std::unique_ptr<Rules> rules_;
};

}  // namespace record
