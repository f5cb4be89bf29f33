// SPDX-License-Identifier: GPL-3.0-or-later
// Every root move valued in one search of a fast board: deepening, then the solver.
#pragma once

#include <algorithm>
#include <atomic>
#include <vector>

#include "BitBoard.h"
#include "EndgameSolver.h"
#include "MidgameSearch.h"
#include "MoveValues.h"
#include "SearchBudget.h"
#include "SearchTypes.h"
#include "Searcher.h"
#include "TranspositionTable.h"

namespace search {

// Where the game's search looks for the one best move and proves the others worse with null
// windows, this one gives every move a full window, so each ends with its own value. All
// moves share one table: within a round every position reached lies the same number of
// plies above the horizon whichever root move led there (a move fills a square, a pass
// costs no ply), so a sibling's entry answers exactly what this move's search would find.
//
// The plan is the game's (Searcher): deepening one ply a round, each round complete for
// every move before it counts; with few enough empties (Searcher::SolveFrom) or `exact`,
// the deepening stops after a tenth of the budget and the solver values every move to the
// end. A round or a solve cut short leaves the last complete values.
template <int N>
class MoveValuesSearch {
 public:
  using Board = BitBoard<N>;

  MoveValuesSearch(const Limits& limits, const std::atomic<bool>* cancel, TranspositionTable* table,
                   const StopTime* stopAt)
      : limits_(limits),
        budget_(limits, cancel, stopAt),
        ownTable_(table ? 0 : limits.tableMegabytes),
        table_(table ? *table : ownTable_),
        midgame_(budget_, table_, limits),
        solver_(budget_, table_, &midgame_) {
    if (table) table->Clear();
  }

  MoveValues Run(const Board& root, const MoveValuesProgress& progress) {
    MoveValues out;
    if (root.Moves().Any()) Value(root, progress, out);
    out.nodes = budget_.Nodes();
    out.seconds = budget_.Seconds();
    out.cancelled = budget_.Cancelled();
    return out;
  }

 private:
  static constexpr int Squares = N * N;
  static constexpr int32_t Win = MidgameSearch<N>::Win;
  static constexpr int32_t Infinity = MidgameSearch<N>::Infinity;

  void Value(const Board& root, const MoveValuesProgress& progress, MoveValues& out) {
    const int empties = root.EmptyCount();
    const bool solve = limits_.exact || empties <= Searcher<N>::SolveFrom;
    std::vector<int> order = RootOrder(root);
    std::vector<MoveValue> values;
    if (!(limits_.exact && !budget_.HasLimit())) {
      const int lastDepth =
          std::min(limits_.maxDepth, solve ? std::clamp(empties - 8, 1, 8) : empties);
      for (int depth = 1; depth <= lastDepth; ++depth) {
        if (solve && depth > 1 && (!budget_.HasLimit() || budget_.UsedShare() >= 0.1)) break;
        if (!Round(root, depth, order, values)) return;
        // Every line of every move now reaches the end of the game.
        const bool exact = depth == empties;
        if (exact) {
          for (MoveValue& v : values) {
            v.score = v.score > 0 ? v.score - Win : v.score < 0 ? v.score + Win : 0;
            v.exact = true;
          }
        }
        Publish(values, exact ? empties : depth, exact, out, progress);
        order.clear();
        for (const MoveValue& v : values) order.push_back(Index(v.move));
        if (exact) return;
      }
    }
    if (solve && !budget_.Stopped() && SolveAll(root, order, values))
      Publish(values, empties, true, out, progress);
  }

  // Every move searched `depth` plies with a full window, into `values` in the order
  // searched; false, and `values` untouched, when the budget stopped the round.
  bool Round(const Board& root, int depth, const std::vector<int>& order,
             std::vector<MoveValue>& values) {
    std::vector<MoveValue> round;
    for (const int sq : order) {
      const int32_t score =
          -midgame_.Search(root.Play(sq, root.Flips(sq)), depth - 1, -Infinity, Infinity);
      if (budget_.Stopped()) return false;
      round.push_back({ToSquare(sq), score, false});
    }
    values = std::move(round);
    return true;
  }

  bool SolveAll(const Board& root, const std::vector<int>& order, std::vector<MoveValue>& values) {
    std::vector<MoveValue> solved;
    for (const int sq : order) {
      const int score = -solver_.Solve(root.Play(sq, root.Flips(sq)), -Squares, Squares);
      if (budget_.Stopped()) return false;
      solved.push_back({ToSquare(sq), score, true});
    }
    values = std::move(solved);
    return true;
  }

  // Best first; equal values stay in the order they were searched.
  void Publish(std::vector<MoveValue>& values, int depth, bool exact, MoveValues& out,
               const MoveValuesProgress& progress) {
    std::stable_sort(values.begin(), values.end(),
                     [](const MoveValue& a, const MoveValue& b) { return a.score > b.score; });
    out.moves = values;
    out.depth = depth;
    out.exact = exact;
    if (progress) {
      out.nodes = budget_.Nodes();
      out.seconds = budget_.Seconds();
      progress(out);
    }
  }

  std::vector<int> RootOrder(const Board& root) const {
    MoveList<N> list;
    midgame_.OrderMoves(root, root.Moves(), -1, MidgameSearch<N>::MobilityOrderDepth, list);
    std::vector<int> order;
    for (int i = 0; i < list.Count(); ++i) order.push_back(list[i].square);
    return order;
  }

  static Square ToSquare(int sq) { return Square{sq / N + 1, sq % N + 1}; }
  static int Index(const Square& s) { return (s.row - 1) * N + (s.col - 1); }

  Limits limits_;
  SearchBudget budget_;
  TranspositionTable ownTable_;  // empty when the caller lends one
  TranspositionTable& table_;
  MidgameSearch<N> midgame_;
  EndgameSolver<N> solver_;
};

}  // namespace search
