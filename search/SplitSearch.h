// SPDX-License-Identifier: GPL-3.0-or-later
// One thread's share of a search whose moves near the root are shared out among several.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "BitBoard.h"
#include "EndgameSolver.h"
#include "MidgameSearch.h"
#include "MoveList.h"
#include "SearchBudget.h"
#include "SplitPoints.h"
#include "TranspositionTable.h"
#include "Zobrist.h"

namespace search {

// The root of a round of deepening, or of the exact solver, and its principal variation
// down to MinDepth plies (MinEmpties empties) are split points (SplitPoints.h): every thread
// of the search takes moves there, solved with its own middle-game search or solver; below
// them each thread searches alone. The threads share one table, so what one has searched
// another finds there. A split point is searched in a full window, so its score is exact at
// its depth and any thread that reaches it may take part.
template <int N>
class SplitSearch {
 public:
  using Board = BitBoard<N>;
  static constexpr int Squares = N * N;
  // Middle-game positions searched fewer plies than this are searched by one thread alone:
  // their moves are too quick to share (on 8 x 8, with its fewer moves, sooner).
  static constexpr int MinDepth = N == 8 ? 6 : 4;

  // `helper`: not the search's first thread, and so free to wait at a split point for a move
  // another thread is on (the first thread never waits: it takes the same move itself).
  SplitSearch(SplitPoints& points, MidgameSearch<N>& midgame, EndgameSolver<N>& solver,
              TranspositionTable& table, SearchBudget& budget, bool helper)
      : points_(points),
        midgame_(midgame),
        solver_(solver),
        table_(table),
        budget_(budget),
        helper_(helper) {}

  struct Outcome {
    int move = -1;  // -1: stopped before any score
    int32_t score = 0;
    bool complete = false;
  };

  // `b` (which has moves) searched `depth` plies by the middle-game search; its best move,
  // or the best so far when the budget stopped it (`complete` false).
  Outcome Midgame(const Board& b, int depth) {
    SplitPoint& point = points_.For(Zobrist<N>::Key(b) + static_cast<uint64_t>(depth + 1) * Step);
    const auto searchMove = [&](int sq, int32_t alpha, int32_t beta) -> int32_t {
      const Board child = b.Play(sq, b.Flips(sq));
      if (alpha < -MidBound && depth - 1 >= MinDepth && child.Moves().Any()) {
        const Outcome c = Midgame(child, depth - 1);
        return c.complete ? -c.score : 0;
      }
      return -midgame_.Search(child, depth - 1, -beta, -alpha);
    };
    MoveList<N> list;
    midgame_.OrderMoves(b, b.Moves(), midgame_.StoredMove(b), depth, list);
    std::vector<int> order;
    for (int i = 0; i < list.Count(); ++i) order.push_back(list[i].square);
    const bool firstSplits = depth - 1 >= MinDepth;
    Outcome out;
    out.complete = point.Take(
        order, MidBound, firstSplits, helper_, searchMove, [&] { return budget_.Stopped(); },
        [&] { return budget_.StopNow(); });
    std::tie(out.score, out.move) = point.Best();
    if (out.complete) table_.Store(Zobrist<N>::Key(b), depth, out.score, out.score, out.move);
    return out;
  }

  // The exact score of `b` (which has moves) and its best move; `complete` false when the
  // budget stopped it first.
  Outcome Solve(const Board& b) {
    SplitPoint& point = points_.For(Zobrist<N>::Key(b) ^ EndgameSolver<N>::KeyTag);
    const auto solveMove = [&](int sq, int32_t alpha, int32_t beta) -> int32_t {
      const Board child = b.Play(sq, b.Flips(sq));
      if (alpha < -Squares && child.EmptyCount() >= SplitPoints::MinEmpties &&
          child.Moves().Any()) {
        const Outcome c = Solve(child);
        return c.complete ? -c.score : 0;
      }
      return -solver_.Solve(child, -beta, -alpha);
    };
    const std::vector<int> order = solver_.Order(b, solver_.StoredMove(b));
    const bool firstSplits = b.EmptyCount() - 1 >= SplitPoints::MinEmpties;
    Outcome out;
    out.complete = point.Take(
        order, Squares, firstSplits, helper_, solveMove, [&] { return budget_.Stopped(); },
        [&] { return budget_.StopNow(); });
    std::tie(out.score, out.move) = point.Best();
    if (out.complete) {
      table_.Store(Zobrist<N>::Key(b) ^ EndgameSolver<N>::KeyTag, b.EmptyCount(), out.score,
                   out.score, out.move);
    }
    return out;
  }

 private:
  // No middle-game score reaches this: a game won by every square.
  static constexpr int32_t MidBound = MidgameSearch<N>::Win + Squares;
  // Split points of other depths of the same position have keys of their own.
  static constexpr uint64_t Step = 0x9E3779B97F4A7C15ull;

  SplitPoints& points_;
  MidgameSearch<N>& midgame_;
  EndgameSolver<N>& solver_;
  TranspositionTable& table_;
  SearchBudget& budget_;
  bool helper_;
};

}  // namespace search
