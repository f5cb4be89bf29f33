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
#include "RootSearchParts.h"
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
class MoveValuesSearch : private RootSearchParts<N> {
 public:
  using Board = BitBoard<N>;

  MoveValuesSearch(const Limits& limits, const std::atomic<bool>* cancel, TranspositionTable* table,
                   const StopTime* stopAt)
      : RootSearchParts<N>(limits, cancel, table, stopAt, true) {}

  MoveValues Run(const Board& root, const MoveValuesProgress& progress) {
    MoveValues out;
    if (root.Moves().Any()) Value(root, progress, out);
    this->PutCosts(out);
    return out;
  }

 private:
  using Parts = RootSearchParts<N>;
  using Parts::budget_;
  using Parts::limits_;
  using Parts::midgame_;
  using Parts::RootOrder;
  using Parts::solver_;
  using Parts::SquareIndex;
  using Parts::ToSquare;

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
        for (const MoveValue& v : values) order.push_back(SquareIndex(v.move));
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
};

}  // namespace search
