// SPDX-License-Identifier: GPL-3.0-or-later
// Depth-limited principal variation search with the table and mobility-based ordering.
#pragma once

#include <cstdint>

#include "BitBoard.h"
#include "Evaluation.h"
#include "MoveList.h"
#include "SearchBudget.h"
#include "TranspositionTable.h"
#include "Zobrist.h"

namespace search {

// Scores are the evaluation's units. A game that ends inside the search scores Win plus
// the final disc difference, so any won ending ranks above any evaluation.
template <int N>
class MidgameSearch {
 public:
  using Board = BitBoard<N>;
  using Bits = SquareBits<N>;
  static constexpr int32_t Win = 1'000'000;
  static constexpr int32_t Infinity = 2'000'000;
  // Below this many plies left, moves are ordered by square alone: counting the replies
  // to every move would cost more than the cut-offs it buys.
  static constexpr int MobilityOrderDepth = 3;

  MidgameSearch(SearchBudget& budget, TranspositionTable& table) : budget_(budget), table_(table) {}

  // Negamax value of `b` searched `depth` plies; meaningless once the budget has stopped.
  int32_t Search(const Board& b, int depth, int32_t alpha, int32_t beta) {
    if (budget_.Spend()) return 0;
    const Bits moves = b.Moves();
    if (depth <= 0) {
      if (!moves.Any() && !b.OpponentMoves().Any()) return Terminal(b);
      return Evaluation<N>::Evaluate(b, moves);
    }
    const uint64_t key = Zobrist<N>::Key(b);
    int hashMove = -1;
    if (const TableEntry* e = table_.Find(key)) {
      hashMove = e->move;
      if (e->depth >= depth) {
        if (e->lower >= beta) return e->lower;
        if (e->upper <= alpha) return e->upper;
        if (e->lower == e->upper) return e->lower;
      }
    }
    if (!moves.Any()) {
      if (!b.OpponentMoves().Any()) return Terminal(b);
      // A pass costs no ply: two passes in a row end the game, so this cannot loop.
      return -Search(b.Passed(), depth, -beta, -alpha);
    }

    MoveList<N> list;
    OrderMoves(b, moves, hashMove, depth, list);
    int32_t best = -Infinity;
    int bestMove = -1;
    const int32_t alphaIn = alpha;
    for (int i = 0; i < list.Count(); ++i) {
      const int sq = list[i].square;
      const Board child = b.Play(sq, b.Flips(sq));
      int32_t score;
      if (i == 0) {
        score = -Search(child, depth - 1, -beta, -alpha);
      } else {
        score = -Search(child, depth - 1, -alpha - 1, -alpha);
        if (score > alpha && score < beta && !budget_.Stopped()) {
          score = -Search(child, depth - 1, -beta, -alpha);
        }
      }
      if (budget_.Stopped()) return 0;
      if (score > best) {
        best = score;
        bestMove = sq;
        if (score > alpha) alpha = score;
        if (alpha >= beta) break;
      }
    }
    table_.Store(key, depth, best > alphaIn ? best : -Infinity, best < beta ? best : Infinity,
                 bestMove);
    return best;
  }

  static int32_t Terminal(const Board& b) {
    const int score = b.FinalScore();
    return score > 0 ? Win + score : score < 0 ? -Win + score : 0;
  }

  // The order of the moves of `b`: the table's move, then the fewest replies.
  void OrderMoves(const Board& b, Bits moves, int hashMove, int depth, MoveList<N>& list) const {
    while (moves.Any()) {
      const int sq = moves.PopFirst();
      int32_t key = MoveList<N>::SquareWeight(sq);
      if (sq == hashMove) {
        key = 1 << 30;
      } else if (depth >= MobilityOrderDepth) {
        const Board child = b.Play(sq, b.Flips(sq));
        key -= 16 * child.Moves().Count();
      }
      list.Add(sq, key);
    }
    list.Sort();
  }

  int StoredMove(const Board& b) const {
    const TableEntry* e = table_.Find(Zobrist<N>::Key(b));
    return e ? e->move : -1;
  }

 private:
  SearchBudget& budget_;
  TranspositionTable& table_;
};

}  // namespace search
