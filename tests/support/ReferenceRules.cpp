// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Reversi written a second time, plainly, to judge the game's moves and passes.
#include "ReferenceRules.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace reference {

namespace {

// Judges Reversi moves on a plain copy of the game's board. Position::Of takes the marks from the
// engine, and the functions below read them through At. Captures and IsLegal walk outwards from a
// square along these eight (row, column) steps, and Play turns what Captures returns. Play works
// on a copy, so a position can be kept and compared after a move.
constexpr std::array<Square, 8> Steps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

}  // namespace

Position Position::Of(const engine::Position& game) {
  Position position;
  position.size = game.Size();
  for (int row = 1; row <= game.Size(); ++row) {
    // Pushed row by row, the order on which the index in At and Set depends.
    for (int col = 1; col <= game.Size(); ++col) position.marks.push_back(game.At(row, col));
  }
  return position;
}

char Position::At(int row, int col) const {
  // The 'x' matches neither colour nor '.', so the walks along a line stop at the edge without
  // bounds checks of their own.
  if (row < 1 || row > size || col < 1 || col > size) return 'x';
  // On a board of size 8, (3, 4) is index 2 * 8 + 3 = 19.
  return marks[static_cast<size_t>((row - 1) * size + (col - 1))];
}

void Position::Set(int row, int col, char mark) {
  if (row < 1 || row > size || col < 1 || col > size) throw std::out_of_range("off the board");
  marks[static_cast<size_t>((row - 1) * size + (col - 1))] = mark;
}

int Position::Count(char mark) const {
  return static_cast<int>(std::count(marks.begin(), marks.end(), mark));
}

std::string Position::Text() const {
  std::string text;
  for (int row = 1; row <= size; ++row) {
    for (int col = 1; col <= size; ++col) text += At(row, col);
    text += '\n';
  }
  return text;
}

char OtherColour(char colour) {
  return colour == 'B' ? 'W' : 'B';
}

std::vector<Square> Captures(const Position& position, char colour, int row, int col) {
  std::vector<Square> captured;
  // Also turns away squares off the board, which read as 'x'.
  if (position.At(row, col) != '.') return captured;
  const char other = OtherColour(colour);
  for (const auto& [dr, dc] : Steps) {
    std::vector<Square> run;
    int r = row + dr;
    int c = col + dc;
    while (position.At(r, c) == other) {
      run.emplace_back(r, c);
      r += dr;
      c += dc;
    }
    // A run that ends at an empty square or the edge is dropped. With black on (4, 4) and white on
    // (5, 4), White at (3, 4) captures (4, 4).
    if (!run.empty() && position.At(r, c) == colour) {
      captured.insert(captured.end(), run.begin(), run.end());
    }
  }
  return captured;
}

bool IsLegal(const Position& position, char colour, int row, int col) {
  if (position.At(row, col) != '.') return false;
  const char other = OtherColour(colour);
  for (const auto& [dr, dc] : Steps) {
    int r = row + dr;
    int c = col + dc;
    // Without this check a neighbour of the player's own colour would pass as the end of an empty
    // run.
    if (position.At(r, c) != other) continue;
    while (position.At(r, c) == other) {
      r += dr;
      c += dc;
    }
    if (position.At(r, c) == colour) return true;
  }
  return false;
}

std::vector<Square> LegalSquares(const Position& position, char colour) {
  std::vector<Square> squares;
  for (int row = 1; row <= position.size; ++row) {
    for (int col = 1; col <= position.size; ++col) {
      if (IsLegal(position, colour, row, col)) squares.emplace_back(row, col);
    }
  }
  return squares;
}

bool HasLegalMove(const Position& position, char colour) {
  for (int row = 1; row <= position.size; ++row) {
    for (int col = 1; col <= position.size; ++col) {
      if (IsLegal(position, colour, row, col)) return true;
    }
  }
  return false;
}

Position Play(const Position& position, char colour, int row, int col) {
  const std::vector<Square> captured = Captures(position, colour, row, col);
  // A legal move turns at least one disc, so an empty result means the move is illegal.
  if (captured.empty()) throw std::logic_error("not a legal move");
  Position next = position;
  next.Set(row, col, colour);
  for (const auto& [r, c] : captured) next.Set(r, c, colour);
  return next;
}

}  // namespace reference
