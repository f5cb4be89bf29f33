// Move evaluation: judging a square for the side to move, making the move, and the pass test.
#include <array>

#include "Game.h"

namespace engine {

namespace {

using Table = std::array<std::array<int32_t, 4>, 4>;

// Every table is read with the distance classes (1..4) of the square being judged and is
// symmetric, so the order of the two classes does not matter.

// The positional weight of the square itself: corners are worth most, the square diagonally
// inside a corner least.
constexpr Table SquareValue{{
    {999, -20, 15, 15},
    {-20, -333, -20, -20},
    {15, -20, 6, 0},
    {15, -20, 0, 0},
}};

// A line from the square that ends on an empty square.
constexpr Table EmptyEndValue{{
    {3, 3, 3, 3},
    {3, 1, 3, 3},
    {3, 3, 3, 3},
    {3, 3, 3, 3},
}};

// A line that ends on the frame zeroes its pair.
constexpr Table EdgeEndValue{};

// A line that ends on an opponent's disc, or a run of opponent discs left unclosed.
constexpr Table EnemyEndValue{{
    {0, -40, -30, -30},
    {-40, -9, -5, -5},
    {-30, -5, -3, -3},
    {-30, -5, -3, -3},
}};

// Directions 1..8 as (row, column) steps, rows growing downwards; direction i + 4 is the
// opposite of direction i.
constexpr std::array<int, 8> DRow{0, -1, -1, -1, 0, 1, 1, 1};
constexpr std::array<int, 8> DCol{1, 1, 0, -1, -1, -1, 0, 1};

int32_t Lookup(const Table& table, int16_t rowClass, int16_t colClass) {
  return table[static_cast<size_t>(rowClass - 1)][static_cast<size_t>(colClass - 1)];
}

}  // namespace

int16_t Game::HalfRC(int16_t rc) const {
  if (rc > 4)
    return rc < s_.BoardSize - 3 ? int16_t{4} : static_cast<int16_t>(s_.BoardSize - rc + 1);
  return rc;
}

int32_t Game::MoveValue(int16_t row, int16_t col, bool makingMove) {
  // A frame square (or any square that is not empty) is refused before its neighbourhood is
  // looked at, so the 3 x 3 scan below never leaves the array.
  if (s_.Cells(row, col) != EmptyMark) return NoMoveValue;
  const char mine = s_.PlayerPc[s_.WhoseMove];
  const char theirs = s_.PlayerPc[Other(s_.WhoseMove)];
  bool touchesTheirs = false;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = col - 1; c <= col + 1; ++c)
      touchesTheirs = touchesTheirs || s_.Cells(r, c) == theirs;
  }
  if (!touchesTheirs) return NoMoveValue;

  const int16_t rowClass = HalfRC(row);
  const int16_t colClass = HalfRC(col);
  // The value of a line that ends on `mark`, given that the mover's own discs were passed.
  auto endValue = [&](char mark) -> int16_t {
    const Table& table = mark == EmptyMark   ? EmptyEndValue
                         : mark == FrameMark ? EdgeEndValue
                                             : EnemyEndValue;
    return static_cast<int16_t>(Lookup(table, rowClass, colClass));
  };

  int16_t flips = 0;
  for (size_t i = 0; i < 8; ++i) {
    int r = row + DRow[i];
    int c = col + DCol[i];
    const char first = s_.Cells(r, c);
    if (first == EmptyMark || first == FrameMark) {
      dirValue_[i] = endValue(first);
      continue;
    }
    if (first == theirs) {
      int16_t run = 0;
      while (s_.Cells(r, c) == theirs) {
        ++run;
        r += DRow[i];
        c += DCol[i];
      }
      if (s_.Cells(r, c) != mine) {  // the run meets an empty square or the frame: no capture
        dirValue_[i] = static_cast<int16_t>(Lookup(EnemyEndValue, rowClass, colClass));
        continue;
      }
      flips = static_cast<int16_t>(flips + run);
      if (makingMove) {
        for (int k = 1; k <= run; ++k) {
          const auto rr = static_cast<int16_t>(row + k * DRow[i]);
          const auto cc = static_cast<int16_t>(col + k * DCol[i]);
          s_.Cells(rr, cc) = mine;
          view_.DrawPc(mine, rr, cc);
        }
      }
    }
    // Here the line continues with the mover's own discs; what follows them is its end.
    while (s_.Cells(r, c) == mine) {
      r += DRow[i];
      c += DCol[i];
    }
    dirValue_[i] = endValue(s_.Cells(r, c));
  }

  if (makingMove) {
    AdjustScores(s_.WhoseMove, flips);
    s_.PassCount = 0;
    ++s_.TurnNo;
  }
  if (flips <= 0) return NoMoveValue;
  // The flips and the four pair products are summed in 16 bits; they stay within +-6,800.
  int16_t lines = flips;
  for (size_t i = 0; i < 4; ++i) {
    lines = static_cast<int16_t>(lines + dirValue_[i] * dirValue_[i + 4]);
  }
  return static_cast<int32_t>(lines) + Lookup(SquareValue, rowClass, colClass);
}

bool Game::ForfeitAllowed() {
  bool forfeit = true;
  for (int16_t r = 1; r <= s_.BoardSize; ++r) {
    for (int16_t c = 1; c <= s_.BoardSize; ++c) {
      if (MoveValue(r, c, false) > NoMoveValue) forfeit = false;
    }
  }
  return forfeit;
}

}  // namespace engine
