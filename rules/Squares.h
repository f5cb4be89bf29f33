// SPDX-License-Identifier: GPL-3.0-or-later
// The board's vocabulary shared by the game and the search: squares, directions, sizes, discs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

// A playing square, 1-based: row 1 is the top row, column 1 the left one.
struct Square {
  int16_t row = 0;
  int16_t col = 0;
  bool operator==(const Square&) const = default;
};

// The eight directions as (row step, column step), rows growing downwards, in the order every
// scan takes them: right, up-right, up, up-left, left, down-left, down, down-right. Direction
// i + 4 is the opposite of direction i.
inline constexpr std::array<std::array<int, 2>, 8> Directions{
    {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};

// The board sizes the game offers, squares a side, smallest first.
inline constexpr std::array<int16_t, 4> SupportedSizes{8, 10, 16, 20};

constexpr bool SizeSupported(int size) {
  return std::find(SupportedSizes.begin(), SupportedSizes.end(), size) != SupportedSizes.end();
}

// Disc marks, as the board and its text form write them; the frame around the board is 'x'.
inline constexpr char FrameMark = 'x';
inline constexpr char EmptyMark = '.';
inline constexpr char BlackMark = 'B';
inline constexpr char WhiteMark = 'W';

// The other disc letter.
constexpr char OpponentOf(char mark) {
  return mark == BlackMark ? WhiteMark : BlackMark;
}

}  // namespace engine
