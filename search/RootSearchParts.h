// SPDX-License-Identifier: GPL-3.0-or-later
// What a search from one root owns, set up once for the game's search and the move values.
#pragma once

#include <atomic>
#include <vector>

#include "BitBoard.h"
#include "EndgameSolver.h"
#include "MidgameSearch.h"
#include "MoveList.h"
#include "SearchBudget.h"
#include "SearchTypes.h"
#include "TranspositionTable.h"

namespace search {

// The budget, the table (its own, or the caller's, which must outlive the search and serve
// no other search meanwhile), the middle-game search and the solver over them, and what a
// root needs of them. A lent table is emptied when `clearLentTable`, so nothing carries
// over from one search to the next.
template <int N>
class RootSearchParts {
 protected:
  using Board = BitBoard<N>;

  RootSearchParts(const Limits& limits, const std::atomic<bool>* cancel, TranspositionTable* table,
                  const std::atomic<SearchBudget::Clock::rep>* stopAt, bool clearLentTable)
      : limits_(limits),
        budget_(limits, cancel, stopAt),
        ownTable_(table ? 0 : limits.tableMegabytes),
        table_(table ? *table : ownTable_),
        midgame_(budget_, table_, limits),
        solver_(budget_, table_, &midgame_) {
    if (table && clearLentTable) table->Clear();
  }

  // The root's moves in the middle game's order, the likely best first.
  std::vector<int> RootOrder(const Board& root) const {
    MoveList<N> list;
    midgame_.OrderMoves(root, root.Moves(), -1, MidgameSearch<N>::MobilityOrderDepth, list);
    std::vector<int> order;
    for (int i = 0; i < list.Count(); ++i) order.push_back(list[i].square);
    return order;
  }

  // What the search cost, into its answer.
  template <class Answer>
  void PutCosts(Answer& answer) const {
    answer.nodes = budget_.Nodes();
    answer.seconds = budget_.Seconds();
    answer.cancelled = budget_.Cancelled();
  }

  static Square ToSquare(int sq) { return Square{sq / N + 1, sq % N + 1}; }
  static int SquareIndex(const Square& s) { return (s.row - 1) * N + s.col - 1; }

  Limits limits_;
  SearchBudget budget_;
  TranspositionTable ownTable_;  // empty when the caller lends one
  TranspositionTable& table_;
  MidgameSearch<N> midgame_;
  EndgameSolver<N> solver_;
};

}  // namespace search
