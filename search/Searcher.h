// SPDX-License-Identifier: GPL-3.0-or-later
// One whole search of a fast board: iterative deepening, then the exact solver near the end.
#pragma once

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "BitBoard.h"
#include "EndgameSolver.h"
#include "MidgameSearch.h"
#include "RootSearchParts.h"
#include "SearchBudget.h"
#include "SearchTypes.h"
#include "SplitSearch.h"
#include "TranspositionTable.h"

namespace search {

// Runs on the caller's thread over its own copy of the position. The table is its own, or
// the caller's (which must outlive the search and serve no other search meanwhile); either
// way it starts empty, so nothing carries over from one search to the next.
//
// With `settledSeconds`, the search also ends from that time on once it is settled: the
// deepening's best move has stood through its last rounds (SettledRounds of them, from
// SettledDepth plies) and no round since has found another, or the score is a proven
// win or loss. A solver at work is never settled: its exact answer is worth the time.
//
// Plan: with `exact` and no budget, the solver alone. Otherwise iterative deepening of the
// middle-game search, one ply more each round, the best move of each round tried first in
// the next. With few enough empties (SolveFrom) the deepening stops after a tenth of the
// budget and the solver gets the rest; if it does not finish, the deepening's move stands.
//
// Master's endgame (Limits::selectiveEndgame, where the middle game prunes by fitted
// margins), from EndgameFrom empties down within a budget: the deepening starts no round
// once it has used EndgameDeepeningShare of the budget (a round costs a few times all the
// rounds before it, so it ends well within a fifth), as deep as the middle game would go
// in that time; then selective
// searches to the end of the game, loosest first (EndgameSolver's levels), each one's move
// standing once it completes and tried first in the next; then the exact solve. The
// endgame never settles early: every level is worth its time.
template <int N>
class Searcher : private RootSearchParts<N> {
 public:
  using Board = BitBoard<N>;

  // Empty squares from which the solver is tried within an ordinary budget.
  static constexpr int SolveFrom = N == 8 ? 20 : N == 10 ? 18 : N == 16 ? 16 : 14;

  // Empty squares from which Master's endgame takes over from the middle game.
  static constexpr int EndgameFrom = 24;
  static constexpr double EndgameDeepeningShare = 0.05;
  // The deepening before Master's endgame stops this many plies short of the end: nearer,
  // its pruning is all but off and a round costs more than the selective searches.
  static constexpr int EndgameDeepeningShort = 6;

  static constexpr int SettledRounds = 3;
  static constexpr int SettledDepth = 6;

  // A `helper` above 0 is one of the helper threads of a search on several (ParallelSearch.h):
  // it shares the caller's table with the others, and so leaves it as it is. With
  // `splitPoints`, the moves at the root and down its principal variation, in each round of
  // deepening and in the solver, are shared out among the threads that have the same ones
  // (SplitSearch.h).
  Searcher(const Limits& limits, const std::atomic<bool>* cancel,
           TranspositionTable* table = nullptr,
           const std::atomic<SearchBudget::Clock::rep>* stopAt = nullptr, int helper = 0,
           SplitPoints* splitPoints = nullptr)
      : RootSearchParts<N>(limits, cancel, table, stopAt, helper == 0) {
    if (splitPoints) split_.emplace(*splitPoints, midgame_, solver_, table_, budget_, helper > 0);
  }

  SearchResult Run(const Board& root) {
    SearchResult r;
    if (!root.Moves().Any()) {
      if (!root.OpponentMoves().Any()) {
        r.gameOver = true;
        r.exact = true;
        r.score = root.FinalScore();
      } else {
        // A forced pass: the answer is the opponent's, seen from this side.
        r = Analyse(root.Passed());
        r.score = -r.score;
        r.principalVariation.insert(r.principalVariation.begin(), Square{});
      }
      r.move = Square{};
    } else {
      r = Analyse(root);
    }
    this->PutCosts(r);
    return r;
  }

 private:
  using Parts = RootSearchParts<N>;
  using Parts::budget_;
  using Parts::limits_;
  using Parts::midgame_;
  using Parts::RootOrder;
  using Parts::solver_;
  using Parts::SquareIndex;
  using Parts::table_;
  using Parts::ToSquare;

  static constexpr int Squares = N * N;
  using Win = std::integral_constant<int32_t, MidgameSearch<N>::Win>;

  struct RootOutcome {
    int move = -1;
    int32_t score = 0;
    bool complete = false;
  };

  SearchResult Analyse(const Board& root) {
    const int empties = root.EmptyCount();
    const PatternWeights* endgameWeights =
        limits_.selectiveEndgame && !limits_.exact && budget_.HasLimit() && empties <= EndgameFrom
            ? midgame_.ProbCutWeights()
            : nullptr;
    const bool endgame = endgameWeights != nullptr;
    const bool solve = limits_.exact || empties <= SolveFrom || endgame;
    std::vector<int> order = RootOrder(root);
    SearchResult r;
    r.move = ToSquare(order.front());
    bool exact = false;

    if (!(limits_.exact && !budget_.HasLimit())) {
      // Before the solver, the deepening is a fallback and a source of move order: a few
      // plies are enough, and the solver is cheaper than a deep search to the end. Before
      // Master's endgame it is the fallback for the whole move, and goes as deep as its
      // share allows.
      const int lastDepth =
          std::min(limits_.maxDepth, endgame ? std::max(empties - EndgameDeepeningShort, 1)
                                     : solve ? std::clamp(empties - 8, 1, 8)
                                             : empties);
      const double deepeningShare = endgame ? EndgameDeepeningShare : 0.1;
      int sameBest = 0;  // rounds in a row that ended on the same move
      for (int depth = 1; depth <= lastDepth; ++depth) {
        if (solve && depth > 1 && (!budget_.HasLimit() || budget_.UsedShare() >= deepeningShare))
          break;
        const RootOutcome out = MidRoot(root, depth, order);
        if (out.move >= 0) {
          sameBest = out.move == order.front() ? sameBest + 1 : 1;
          r.move = ToSquare(out.move);
          r.score = out.score;
          MoveToFront(order, out.move);
        }
        if (!out.complete) break;
        r.depth = depth;
        // Every line now reaches the end of the game, or the best move forces the best score
        // there is: the score is exact.
        if (depth == empties || out.score >= Win::value + Squares) exact = true;
        if (exact) {
          r.depth = empties;
          break;
        }
        const bool proven = out.score >= Win::value || out.score <= -Win::value;
        budget_.SetSettled(!solve &&
                           (proven || (depth >= SettledDepth && sameBest >= SettledRounds)));
        if (budget_.SettledStop()) break;
      }
      budget_.SetSettled(false);
      if (exact)
        r.score = r.score > 0 ? r.score - Win::value : r.score < 0 ? r.score + Win::value : 0;
    }
    int level = 0;  // the surest selective level that completed
    if (endgame && !exact) {
      for (int l = 1; l <= EndgameSolver<N>::SelectiveLevels && !budget_.Stopped(); ++l) {
        solver_.SetSelectivity(endgameWeights, l);
        const RootOutcome out =
            SolveRoot(root, solver_.Order(root, r.move.IsPass() ? -1 : SquareIndex(r.move)));
        if (!out.complete) break;
        level = l;
        r.move = ToSquare(out.move);
        r.score = out.score * DiscUnits;
        r.depth = empties;
      }
      solver_.SetSelectivity(endgameWeights, 0);
    }
    bool solved = false;
    if (solve && !exact && !budget_.Stopped()) {
      // The deepening's move first, the others as the solver orders them.
      const RootOutcome out =
          SolveRoot(root, solver_.Order(root, r.depth > 0 ? SquareIndex(r.move) : -1));
      if (out.complete) {
        r.move = ToSquare(out.move);
        r.score = out.score;
        r.depth = empties;
        exact = solved = true;
      }
    }
    r.exact = exact;
    if (!solved && level > 0) solver_.SetSelectivity(endgameWeights, level);
    r.principalVariation = Variation(root, solved || level > 0);
    solver_.SetSelectivity(endgameWeights, 0);
    return r;
  }

  // The root of one round of deepening: a full window for the first move, null windows
  // for the rest. A round cut short still yields its best so far once the first move (the
  // previous round's best) is done.
  RootOutcome MidRoot(const Board& root, int depth, const std::vector<int>& order) {
    if (split_) {
      const auto out = split_->Midgame(root, depth);
      // Another move than the last round's best: the search is not settled.
      if (out.move != order.front()) budget_.SetSettled(false);
      return {out.move, out.score, out.complete};
    }
    RootOutcome out;
    int32_t alpha = -MidgameSearch<N>::Infinity;
    const int32_t beta = MidgameSearch<N>::Infinity;
    int32_t best = -MidgameSearch<N>::Infinity;
    for (size_t i = 0; i < order.size(); ++i) {
      const int sq = order[i];
      const Board child = root.Play(sq, root.Flips(sq));
      int32_t score;
      if (i == 0) {
        score = -midgame_.Search(child, depth - 1, -beta, -alpha);
      } else {
        score = -midgame_.Search(child, depth - 1, -alpha - 1, -alpha);
        if (score > alpha && !budget_.Stopped()) {
          score = -midgame_.Search(child, depth - 1, -beta, -alpha);
        }
      }
      if (budget_.Stopped()) return out;
      if (score > best) {
        best = score;
        alpha = score;
        out.move = sq;
        out.score = score;
        // Another move than the last round's best: the search is not settled.
        if (i > 0) budget_.SetSettled(false);
        // Taking every square: no other move can do better.
        if (score >= Win::value + Squares) break;
      }
    }
    table_.Store(Zobrist<N>::Key(root), depth, best, best, out.move);
    out.complete = true;
    return out;
  }

  RootOutcome SolveRoot(const Board& root, const std::vector<int>& order) {
    if (split_) {
      const auto out = split_->Solve(root);
      return {out.move, out.score, out.complete};
    }
    RootOutcome out;
    int alpha = -Squares - 1;
    const int beta = Squares + 1;
    for (size_t i = 0; i < order.size(); ++i) {
      const int sq = order[i];
      const Board child = root.Play(sq, root.Flips(sq));
      int score;
      if (i == 0) {
        score = -solver_.Solve(child, -beta, -alpha);
      } else {
        score = -solver_.Solve(child, -alpha - 1, -alpha);
        if (score > alpha && !budget_.Stopped()) score = -solver_.Solve(child, -beta, -alpha);
      }
      if (budget_.Stopped()) return RootOutcome{};
      if (score > alpha) {
        alpha = score;
        out.move = sq;
        out.score = score;
        // No move can do better than taking every square.
        if (score >= Squares) break;
      }
    }
    table_.Store(solver_.Key(root), root.EmptyCount(), out.score, out.score, out.move);
    out.complete = true;
    return out;
  }

  static void MoveToFront(std::vector<int>& order, int sq) {
    const auto it = std::find(order.begin(), order.end(), sq);
    if (it != order.end()) std::rotate(order.begin(), it, it + 1);
  }

  // The line the table remembers from the root, as far as its moves stay legal.
  std::vector<Square> Variation(Board b, bool fromSolver) const {
    std::vector<Square> line;
    for (int ply = 0; ply < 32; ++ply) {
      if (!b.Moves().Any()) {
        if (!b.OpponentMoves().Any()) break;
        line.push_back(Square{});
        b = b.Passed();
        continue;
      }
      const int sq = fromSolver ? solver_.StoredMove(b) : midgame_.StoredMove(b);
      if (sq < 0 || sq >= Squares || !b.Moves().Test(sq)) break;
      line.push_back(ToSquare(sq));
      b = b.Play(sq, b.Flips(sq));
    }
    return line;
  }

  // The learned evaluation's units: a selective endgame score in discs, given as it would.
  static constexpr int32_t DiscUnits = 100;

  std::optional<SplitSearch<N>> split_;  // a search on several threads
};

}  // namespace search
