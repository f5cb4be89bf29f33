// SPDX-License-Identifier: GPL-3.0-or-later
// The board's unit system, shared by the drawing, the mouse and every tool that aims a click.
#pragma once

#include <cmath>
#include <cstdint>

#include "Squares.h"

namespace engine {

// The drawing and the mouse share one unit system in which the board's inside is
// BoardUnitsWide x BoardUnitsHigh; the grid is always BoardUnitsHigh units each way, so
// what lies right of it and below it is frame.
inline constexpr float BoardUnitsHigh = 3600.0f;
inline constexpr float BoardUnitsWide = 3660.0f;

// The side of one square, in board units, on a board of `boardSize` squares a side: a whole
// number of units, rounded down, in single precision.
inline float CellSize(int16_t boardSize) {
  return std::floor(BoardUnitsHigh / static_cast<float>(boardSize));
}

struct BoardPoint {
  float x = 0;
  float y = 0;
};

// The square under (x, y) in board units: the row and column it falls in, 1-based, or 0 and
// Size() + 1 for the frame and beyond. Positions far outside the board (a drag that ended
// elsewhere) are pinned just outside every valid range, so the narrowing to 16 bits never
// overflows and the square is refused like any other off-board one; so is NaN.
inline Square SquareAt(float x, float y, int16_t boardSize) {
  const float size = CellSize(boardSize);
  const auto rowOrColumn = [size](float position) -> int16_t {
    const float rc = 1.0f + std::floor(position / size);
    if (!(rc >= -1.0f)) return -1;  // also catches NaN
    if (rc > 1000.0f) return 1000;
    return static_cast<int16_t>(rc);
  };
  return {rowOrColumn(y), rowOrColumn(x)};
}

// The centre of square (row, col), 1-based, in board units. Rows and columns off the board
// give points off the grid.
inline BoardPoint SquareCentre(int row, int col, int16_t boardSize) {
  const float size = CellSize(boardSize);
  const float half = size * 0.5f;
  return {static_cast<float>(col - 1) * size + half, static_cast<float>(row - 1) * size + half};
}

}  // namespace engine
