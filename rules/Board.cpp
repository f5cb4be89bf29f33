// SPDX-License-Identifier: GPL-3.0-or-later
// The board value: the evaluation tables, judging a square, the legal squares and playing a move.
#include "Board.h"

#include <stdexcept>

#include "BoardText.h"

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

int32_t Lookup(const Table& table, int16_t rowClass, int16_t colClass) {
  return table[static_cast<size_t>(rowClass - 1)][static_cast<size_t>(colClass - 1)];
}

}  // namespace

Board::Board(int16_t size) : size_(size) {
  cells_.Reallocate(static_cast<int16_t>(size + 1));
  for (int r = 1; r <= size; ++r) {
    for (int c = 1; c <= size; ++c) cells_(r, c) = EmptyMark;
  }
  for (size_t i = 0; i < 8; ++i) steps_[i] = cells_.Step(Directions[i][0], Directions[i][1]);
}

Board Board::FromRows(const std::vector<std::string>& rows) {
  const std::string cells = CellsFromRows(rows);
  Board board(static_cast<int16_t>(rows.size()));
  size_t next = 0;
  for (int r = 1; r <= board.size_; ++r) {
    for (int c = 1; c <= board.size_; ++c) board.cells_(r, c) = cells[next++];
  }
  return board;
}

std::vector<std::string> Board::Rows() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= size_; ++r) {
    std::string row;
    for (int c = 1; c <= size_; ++c) row += cells_(r, c);
    rows.push_back(std::move(row));
  }
  return rows;
}

int Board::Count(char mark) const {
  int count = 0;
  for (int r = 1; r <= size_; ++r) {
    for (int c = 1; c <= size_; ++c) count += cells_(r, c) == mark;
  }
  return count;
}

int16_t Board::DistanceClass(int16_t rowOrColumn) const {
  const int16_t rc = rowOrColumn;
  if (rc > 4) return rc < size_ - 3 ? int16_t{4} : static_cast<int16_t>(size_ - rc + 1);
  return rc;
}

void Board::JudgeLines(size_t at, int16_t row, int16_t col, char mover, MoveEvaluation& e) const {
  const char mine = mover;
  const char theirs = OpponentOf(mover);
  e.linesJudged = true;

  const int16_t rowClass = DistanceClass(row);
  const int16_t colClass = DistanceClass(col);
  // The value of a line that ends on `mark`, given that the mover's own discs were passed.
  const auto endValue = [&](char mark) -> int16_t {
    const Table& table = mark == EmptyMark   ? EmptyEndValue
                         : mark == FrameMark ? EdgeEndValue
                                             : EnemyEndValue;
    return static_cast<int16_t>(Lookup(table, rowClass, colClass));
  };

  for (size_t i = 0; i < 8; ++i) {
    const std::ptrdiff_t step = steps_[i];
    size_t p = Offset(at, step);
    const char first = cells_.At(p);
    if (first == EmptyMark || first == FrameMark) {
      e.lines[i] = endValue(first);
      continue;
    }
    if (first == theirs) {
      int16_t run = 0;
      while (cells_.At(p) == theirs) {
        ++run;
        p = Offset(p, step);
      }
      if (cells_.At(p) != mine) {  // the run meets an empty square or the frame: no capture
        e.lines[i] = static_cast<int16_t>(Lookup(EnemyEndValue, rowClass, colClass));
        continue;
      }
      e.flips = static_cast<int16_t>(e.flips + run);
      e.runs[i] = run;
    }
    // Here the line continues with the mover's own discs; what follows them is its end.
    while (cells_.At(p) == mine) p = Offset(p, step);
    e.lines[i] = endValue(cells_.At(p));
  }

  if (e.flips <= 0) return;
  // The flips and the four pair products are summed in 16 bits; they stay within +-6,800.
  int16_t lines = e.flips;
  for (size_t i = 0; i < 4; ++i) {
    lines = static_cast<int16_t>(lines + e.lines[i] * e.lines[i + 4]);
  }
  e.value = static_cast<int32_t>(lines) + Lookup(SquareValue, rowClass, colClass);
}

bool Board::IsLegal(int16_t row, int16_t col, char mover) const {
  const size_t at = cells_.Index(row, col);
  if (cells_.At(at) != EmptyMark) return false;
  const char theirs = OpponentOf(mover);
  for (const std::ptrdiff_t step : steps_) {
    size_t p = Offset(at, step);
    if (cells_.At(p) != theirs) continue;
    do {
      p = Offset(p, step);
    } while (cells_.At(p) == theirs);
    if (cells_.At(p) == mover) return true;
  }
  return false;
}

bool Board::HasLegalMove(char mover) const {
  for (int16_t r = 1; r <= size_; ++r) {
    for (int16_t c = 1; c <= size_; ++c) {
      if (IsLegal(r, c, mover)) return true;
    }
  }
  return false;
}

std::vector<Square> Board::LegalSquares(char mover) const {
  std::vector<Square> squares;
  for (int16_t r = 1; r <= size_; ++r) {
    for (int16_t c = 1; c <= size_; ++c) {
      if (IsLegal(r, c, mover)) squares.push_back({r, c});
    }
  }
  return squares;
}

std::vector<Square> Board::TurnDiscs(int16_t row, int16_t col, char mover,
                                     const MoveEvaluation& evaluation) {
  std::vector<Square> turned;
  turned.reserve(static_cast<size_t>(evaluation.flips));
  for (size_t i = 0; i < 8; ++i) {
    for (int k = 1; k <= evaluation.runs[i]; ++k) {
      const Square square{static_cast<int16_t>(row + k * Directions[i][0]),
                          static_cast<int16_t>(col + k * Directions[i][1])};
      cells_(square.row, square.col) = mover;
      turned.push_back(square);
    }
  }
  return turned;
}

std::vector<Square> Board::Play(int16_t row, int16_t col, char mover) {
  const MoveEvaluation evaluation = Evaluate(row, col, mover);
  if (!evaluation.Legal()) throw std::logic_error("not a legal move");
  std::vector<Square> turned = TurnDiscs(row, col, mover, evaluation);
  cells_(row, col) = mover;
  return turned;
}

}  // namespace engine
