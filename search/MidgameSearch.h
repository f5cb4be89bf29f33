// SPDX-License-Identifier: GPL-3.0-or-later
// Depth-limited principal variation search with the table and mobility-based ordering.
#pragma once

#include <cstdint>

#include "BitBoard.h"
#include "Evaluation.h"
#include "LargeBoardEvaluation.h"
#include "MoveList.h"
#include "PatternEvaluation.h"
#include "SearchBudget.h"
#include "SearchTypes.h"
#include "TranspositionTable.h"
#include "Zobrist.h"

namespace search {

// Scores are the evaluation's units. A game that ends inside the search scores Win plus
// the final disc difference, so any won ending ranks above any evaluation.
//
// With the learned weights and their fitted margins, ProbCut prunes: before searching a
// node `depth` plies, a shallow search predicts the deep value, and when the prediction
// lies beyond the window by more than ProbCutSpread standard deviations of its fitted
// error the node is cut. Never in a node searched to the end of the game (depth at least
// the empties), so a search that reaches every ending is still exact.
template <int N>
class MidgameSearch {
 public:
  using Board = BitBoard<N>;
  using Bits = SquareBits<N>;
  static constexpr int32_t Win = ProvenWin;
  static constexpr int32_t Infinity = 2'000'000;
  // Below this many plies left, moves are ordered by square alone: counting the replies
  // to every move would cost more than the cut-offs it buys.
  static constexpr int MobilityOrderDepth = 3;

  static constexpr int ProbCutMinDepth = 3;
  // How far beyond the window, in fitted standard deviations, the prediction must lie.
  static constexpr double ProbCutSpread = 1.5;

  // The hand-weighted evaluation, full width.
  MidgameSearch(SearchBudget& budget, TranspositionTable& table) : budget_(budget), table_(table) {}
  // The evaluation and selectivity that `limits` ask for.
  MidgameSearch(SearchBudget& budget, TranspositionTable& table, const Limits& limits)
      : budget_(budget), table_(table) {
    if constexpr (N == 8) {
      if (limits.learnedEvaluation)
        weights_ = limits.weights ? limits.weights.get() : BuiltInWeights();
      probCut_ = weights_ && limits.probCut;
    } else {
      if (limits.learnedEvaluation && (limits.largeWeights || limits.builtInLargeWeights)) {
        largeWeights_ = limits.largeWeights ? limits.largeWeights.get() : BuiltInLargeWeights(N);
        if (largeWeights_ && largeWeights_->Size() != N) largeWeights_ = nullptr;
      }
    }
  }

  // The static evaluation of `b` for the mover, whose legal squares are `moves`.
  int32_t Evaluate(const Board& b, const Bits& moves) const {
    if constexpr (N == 8) {
      if (weights_) {
        return PatternEvaluate(*weights_, b.Mine().Word(0), b.Theirs().Word(0), moves.Count(),
                               b.OpponentMoves().Count());
      }
    } else {
      if (largeWeights_)
        return LargeBoardEvaluate<N>(*largeWeights_, b, moves.Count(), b.OpponentMoves().Count());
    }
    return Evaluation<N>::Evaluate(b, moves);
  }

  // Negamax value of `b` searched `depth` plies; meaningless once the budget has stopped.
  int32_t Search(const Board& b, int depth, int32_t alpha, int32_t beta) {
    if (budget_.Spend()) return 0;
    const Bits moves = b.Moves();
    if (depth <= 0) {
      if (!moves.Any() && !b.OpponentMoves().Any()) return Terminal(b);
      return Evaluate(b, moves);
    }
    const uint64_t key = Zobrist<N>::Key(b);
    int hashMove = -1;
    if (const auto e = table_.Find(key)) {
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
    if (probCut_ && depth >= ProbCutMinDepth) {
      int32_t cut;
      if (ProbCut(b, depth, alpha, beta, cut)) return cut;
      if (budget_.Stopped()) return 0;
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

  // The depth of ProbCut's shallow search for a node searched `depth` plies: about a
  // quarter of it, of the same parity, since Reversi's values swing with the side that
  // moved last.
  static int ShallowDepth(int depth) { return depth / 4 * 2 + (depth & 1); }

  // The weights whose fitted margins this search prunes by, or null when it is full width.
  const PatternWeights* ProbCutWeights() const { return probCut_ ? weights_ : nullptr; }

  int StoredMove(const Board& b) const {
    const auto e = table_.Find(Zobrist<N>::Key(b));
    return e ? e->move : -1;
  }

 private:
  // True with the bound in `cut` when the shallow search shows, with the fitted
  // confidence, that the deep value lies at or above `beta` or at or below `alpha`.
  bool ProbCut(const Board& b, int depth, int32_t alpha, int32_t beta, int32_t& cut) {
    const int empties = b.EmptyCount();
    if (depth >= empties || depth >= ProbCutDepths) return false;
    constexpr int32_t Limit = Win / 2;
    if (beta >= Limit || alpha <= -Limit) return false;
    const ProbCutFit& fit = weights_->ProbCut(StageOf(empties), depth);
    if (fit.sigma <= 0 || fit.slope1024 <= 0) return false;
    const int shallow = ShallowDepth(depth);
    const auto margin = static_cast<int64_t>(ProbCutSpread * fit.sigma);
    // deep >= beta is likely when slope * v + offset >= beta + margin.
    const int64_t high = DivideUp((beta + margin - fit.offset) * 1024, fit.slope1024);
    if (high < Limit) {
      const auto h = static_cast<int32_t>(high);
      if (Search(b, shallow, h - 1, h) >= h) {
        cut = beta;
        return !budget_.Stopped();
      }
      if (budget_.Stopped()) return false;
    }
    const int64_t low = DivideDown((alpha - margin - fit.offset) * 1024, fit.slope1024);
    if (low > -Limit) {
      const auto l = static_cast<int32_t>(low);
      if (Search(b, shallow, l, l + 1) <= l) {
        cut = alpha;
        return !budget_.Stopped();
      }
    }
    return false;
  }
  static int64_t DivideUp(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }
  static int64_t DivideDown(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

  SearchBudget& budget_;
  TranspositionTable& table_;
  const PatternWeights* weights_ = nullptr;
  const LargeBoardWeights* largeWeights_ = nullptr;
  bool probCut_ = false;
};

}  // namespace search
