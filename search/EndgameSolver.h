// SPDX-License-Identifier: GPL-3.0-or-later
// The exact endgame solver: the final disc difference with best play by both sides.
#pragma once

#include <array>
#include <cstdint>

#include "BitBoard.h"
#include "MoveList.h"
#include "SearchBudget.h"
#include "TranspositionTable.h"
#include "Zobrist.h"

namespace search {

// Principal variation search to the end of the game. Scores are final disc differences
// for the side to move, empty squares counted for the winner. Near the root the moves are
// tried fastest first (the fewest replies for the opponent), with the table's move before
// all; from `ParityEmpties` down the squares in regions with an odd number of empties go
// first, and the last `SmallEmpties` squares are solved from a plain list of empties,
// without move generation or the table.
template <int N>
class EndgameSolver {
 public:
  using Board = BitBoard<N>;
  using Bits = SquareBits<N>;
  static constexpr int SmallEmpties = 5;
  static constexpr int ParityEmpties = 7;
  static constexpr int TableEmpties = 7;
  // Solver entries live in the same table as the middle game's, under other keys.
  static constexpr uint64_t KeyTag = 0x5DEECE66Dull << 20;

  EndgameSolver(SearchBudget& budget, TranspositionTable& table) : budget_(budget), table_(table) {}

  // The exact score, or a value to be ignored once the budget has stopped the search.
  int Solve(const Board& b, int alpha, int beta) {
    if (budget_.Spend()) return 0;
    const int empties = b.EmptyCount();
    if (empties <= SmallEmpties) return SolveSmall(b, alpha, beta);

    // Near the leaves the table costs more in cache misses than it saves.
    const bool useTable = empties >= TableEmpties;
    const uint64_t key = useTable ? Zobrist<N>::Key(b) ^ KeyTag : 0;
    int hashMove = -1;
    if (const TableEntry* e = useTable ? table_.Find(key) : nullptr) {
      if (e->lower >= beta) return e->lower;
      if (e->upper <= alpha) return e->upper;
      if (e->lower == e->upper) return e->lower;
      if (e->lower > alpha) alpha = e->lower;
      if (e->upper < beta) beta = e->upper;
      hashMove = e->move;
    }

    const Bits moves = b.Moves();
    if (!moves.Any()) {
      if (!b.OpponentMoves().Any()) return b.FinalScore();
      return -Solve(b.Passed(), -beta, -alpha);
    }

    MoveList<N> list;
    OrderMoves(b, moves, hashMove, empties, list);
    const int alphaIn = alpha;
    int best = -Squares - 1;
    int bestMove = -1;
    for (int i = 0; i < list.Count(); ++i) {
      const int sq = list[i].square;
      const Board child = b.Play(sq, b.Flips(sq));
      int score;
      if (i == 0) {
        score = -Solve(child, -beta, -alpha);
      } else {
        score = -Solve(child, -alpha - 1, -alpha);
        if (score > alpha && score < beta && !budget_.Stopped())
          score = -Solve(child, -beta, -alpha);
      }
      if (budget_.Stopped()) return 0;
      if (score > best) {
        best = score;
        bestMove = sq;
        if (score > alpha) alpha = score;
        if (alpha >= beta) break;
      }
    }
    const int lower = best > alphaIn ? best : -Squares;
    const int upper = best < beta ? best : Squares;
    if (useTable) table_.Store(key, empties, lower, upper, bestMove);
    return best;
  }

  // The table's best move for `b` from an earlier Solve, or -1.
  int StoredMove(const Board& b) const {
    const TableEntry* e = table_.Find(Zobrist<N>::Key(b) ^ KeyTag);
    return e ? e->move : -1;
  }

 private:
  static constexpr int Squares = N * N;

  void OrderMoves(const Board& b, Bits moves, int hashMove, int empties, MoveList<N>& list) {
    const Bits oddRegions = empties <= ParityEmpties ? OddRegions(b.Empties()) : Bits{};
    while (moves.Any()) {
      const int sq = moves.PopFirst();
      int32_t key;
      if (sq == hashMove) {
        key = 1 << 30;
      } else if (empties > ParityEmpties) {
        const Board child = b.Play(sq, b.Flips(sq));
        key = -64 * child.Moves().Count() + MoveList<N>::SquareWeight(sq);
      } else {
        key = (oddRegions.Test(sq) ? 1000 : 0) + MoveList<N>::SquareWeight(sq);
      }
      list.Add(sq, key);
    }
    list.Sort();
  }

  // The empty squares of the quadrants that hold an odd number of empties: playing into
  // them first tends to leave the opponent the even regions and the mover the last move.
  static Bits OddRegions(const Bits& empty) {
    Bits odd;
    for (const Bits& quadrant : Quadrants()) {
      const Bits inside = empty & quadrant;
      if (inside.Count() & 1) odd |= inside;
    }
    return odd;
  }
  static const std::array<Bits, 4>& Quadrants() {
    static const std::array<Bits, 4> quadrants = [] {
      std::array<Bits, 4> q{};
      for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
          q[static_cast<size_t>((r >= N / 2) * 2 + (c >= N / 2))].Set(r * N + c);
        }
      }
      return q;
    }();
    return quadrants;
  }

  // The last few empties: no table, no move generation, only the flips of each empty.
  int SolveSmall(const Board& b, int alpha, int beta) {
    std::array<int, SmallEmpties> empties{};
    int count = 0;
    Bits e = b.Empties();
    const Bits odd = OddRegions(e);
    // Odd regions first, as above.
    for (Bits part : {e & odd, e.Minus(odd)}) {
      while (part.Any()) empties[static_cast<size_t>(count++)] = part.PopFirst();
    }
    return SolveList(b, empties, count, alpha, beta, false);
  }

  int SolveList(const Board& b, std::array<int, SmallEmpties>& empties, int count, int alpha,
                int beta, bool passed) {
    if (count == 1) return LastSquare(b, empties[0]);
    int best = -Squares - 1;
    for (int i = 0; i < count; ++i) {
      const int sq = empties[static_cast<size_t>(i)];
      const Bits flips = b.Flips(sq);
      if (!flips.Any()) continue;
      if (budget_.Spend()) return 0;
      // Take the square out of the list for the child, and put it back after.
      std::swap(empties[static_cast<size_t>(i)], empties[static_cast<size_t>(count - 1)]);
      const int score = -SolveList(b.Play(sq, flips), empties, count - 1, -beta, -alpha, false);
      std::swap(empties[static_cast<size_t>(i)], empties[static_cast<size_t>(count - 1)]);
      if (budget_.Stopped()) return 0;
      if (score > best) {
        best = score;
        if (score > alpha) alpha = score;
        if (alpha >= beta) return best;
      }
    }
    if (best > -Squares - 1) return best;
    if (passed) return b.FinalScore();  // neither side can move: the game is over
    return -SolveList(b.Passed(), empties, count, -beta, -alpha, true);
  }

  // One empty square left: whoever can play it does, the mover first.
  int LastSquare(const Board& b, int sq) {
    budget_.Spend();
    const int diff = b.Mine().Count() - b.Theirs().Count();
    if (const int turned = b.Flips(sq).Count()) return diff + 2 * turned + 1;
    if (const int turned = b.Passed().Flips(sq).Count()) return diff - 2 * turned - 1;
    return diff > 0 ? diff + 1 : diff < 0 ? diff - 1 : 0;
  }

  SearchBudget& budget_;
  TranspositionTable& table_;
};

}  // namespace search
