// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one line of the common position notation and writes squares in its style.
#include "NotationLine.h"

#include <cctype>

namespace analyze {

namespace {

// '\r' counts as blank because the line reader strips only '\n', so lines ending in "\r\n" parse
// too.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// A character as it may be shown in a message: printable ones as themselves.
std::string Shown(char c) {
  // isprint is undefined for negative values, which a plain char can hold for bytes above 127;
  // hence the cast.
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  return "byte " + std::to_string(static_cast<unsigned char>(c));
}

}  // namespace

std::variant<search::Position, std::string> ParseNotationLine(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  const size_t boardStart = i;
  while (i < line.size() && !IsBlank(line[i])) ++i;
  const std::string_view board = line.substr(boardStart, i - boardStart);

  // The length of the first blank-free run alone decides the size: 100 characters mean 10 x 10.
  // Zero remains when no size fits.
  int size = 0;
  for (int s : {8, 10, 16, 20}) {
    if (board.size() == static_cast<size_t>(s * s)) size = s;
  }
  if (size == 0) {
    return "the board has " + std::to_string(board.size()) +
           " squares; it needs 64, 100, 256 or 400";
  }
  // The notation's X, O and - become B, W and '.', the letters handed to FromCells below.
  std::string cells;
  cells.reserve(board.size());
  bool anyDisc = false;
  for (size_t k = 0; k < board.size(); ++k) {
    const char c = board[k];
    if (c == 'X')
      cells += 'B';
    else if (c == 'O')
      cells += 'W';
    else if (c == '-')
      cells += '.';
    else
      return "square " + std::to_string(k + 1) + " holds " + Shown(c) +
             "; only X, O and - are allowed";
    anyDisc = anyDisc || c != '-';
  }
  if (!anyDisc) return "the board has no discs";

  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i == line.size()) return "the side to move is missing; it is X or O after the board";
  const char side = line[i];
  // The side must be a single character: "X", "X 12" and "X;" pass, "XO" does not. The end-of-line
  // test comes first so that line[i + 1] is never read past the end.
  const bool sideEnds = i + 1 == line.size() || IsBlank(line[i + 1]) || line[i + 1] == ';';
  if ((side != 'X' && side != 'O') || !sideEnds) {
    size_t end = i;
    while (end < line.size() && !IsBlank(line[end]) && line[end] != ';') ++end;
    // The quoted token is cut to 20 characters and its unprintable bytes become '?', so a long or
    // binary line still gives a short, readable message.
    std::string token(line.substr(i, std::min<size_t>(end - i, 20)));
    for (char& c : token) {
      if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
    }
    return "the side to move is \"" + token + "\"; it is X or O";
  }
  return search::Position::FromCells(size, cells, side == 'X' ? 'B' : 'W');
}

std::string SquareName(const search::Square& square) {
  if (square.IsPass()) return "pass";
  // Columns count from 1, hence the - 1: column 7 gives 'G' and column 20 gives 'T'. The pass test
  // has to come first, as a pass has no square to name.
  return std::string(1, static_cast<char>('A' + square.col - 1)) + std::to_string(square.row);
}

}  // namespace analyze
