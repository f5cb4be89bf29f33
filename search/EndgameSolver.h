// SPDX-License-Identifier: GPL-3.0-or-later
// The exact endgame solver: the final disc difference with best play by both sides.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "BitBoard.h"
#include "LastFlips.h"
#include "MidgameSearch.h"
#include "MoveList.h"
#include "PatternWeights.h"
#include "SearchBudget.h"
#include "StableDiscs.h"
#include "TranspositionTable.h"
#include "Zobrist.h"

namespace search {

// Principal variation search to the end of the game. Scores are final disc differences
// for the side to move, empty squares counted for the winner, so no score lies outside
// [-N * N, N * N]: every window is clamped to that range, and a move that reaches the best
// score a position allows ends its search at once.
//
// At each node, in order: the window is narrowed by the stable discs (a disc the opponent
// keeps for good is one the mover never gets), then by the table; above `ParityEmpties`
// the moves are tried fastest first (the fewest replies for the opponent), the table's move
// before all, from `ShallowEmpties` up with a shallow middle-game search of each child
// added to the key, and from `EtcEmpties` up a child whose stored bound already refutes the
// window cuts the node before any search (enhanced transposition cut-off). From
// `ParityEmpties` down the squares in regions with an odd number of empties go first, and
// the last `SmallEmpties` squares are solved by unrolled code over a plain list of empties,
// without move generation, the table or the stability bound.
//
// Selective (SetSelectivity, 8 x 8 with the learned weights' fitted margins): from
// `SelectiveEmpties` up, before its moves a node is predicted by a shallow middle-game
// search, and cut when the prediction lies beyond the window by more than the level's
// spread of fitted deviations (ProbCut, as the middle game does, against the score at the
// end). Such a search finds the best move long before the exact score; its scores are
// likely, not proven, and live in the table under a key of their own level.
template <int N>
class EndgameSolver {
 public:
  using Board = BitBoard<N>;
  using Bits = SquareBits<N>;
  static constexpr int SmallEmpties = 4;
  static constexpr int ParityEmpties = 7;
  static constexpr int TableEmpties = 7;
  static constexpr int EtcEmpties = 10;
  // Solver entries live in the same table as the middle game's, under other keys.
  static constexpr uint64_t KeyTag = 0x5DEECE66Dull << 20;

  // From this many empties up the moves are ordered by a shallow search of `midgame`.
  static constexpr int ShallowEmpties = 14;

  // Selective levels, loosest first: how many fitted deviations beyond the window a
  // prediction must lie for its node to be cut. Level 0 is the exact solve.
  static constexpr std::array<double, 4> Spreads = {0.0, 1.1, 1.5, 2.2};
  static constexpr int SelectiveLevels = static_cast<int>(Spreads.size()) - 1;
  static constexpr int SelectiveEmpties = 10;

  EndgameSolver(SearchBudget& budget, TranspositionTable& table,
                MidgameSearch<N>* midgame = nullptr)
      : budget_(budget), table_(table), midgame_(midgame) {}

  // From now on, searches at `level` (0: exact; up to SelectiveLevels) with the ProbCut
  // fits of `weights`. Without weights or a middle-game search every level is exact.
  void SetSelectivity(const PatternWeights* weights, int level) {
    weights_ = weights;
    level_ = weights && midgame_ ? std::clamp(level, 0, SelectiveLevels) : 0;
    tag_ = KeyTag ^ (static_cast<uint64_t>(level_) * 0x9E3779B97F4A7C15ull);
  }
  int Level() const { return level_; }
  // The key of `b`'s entries at the present level.
  uint64_t Key(const Board& b) const { return Zobrist<N>::Key(b) ^ tag_; }

  // The exact score, or a value to be ignored once the budget has stopped the search.
  // Fail-soft: a result at or below alpha is an upper bound, at or above beta a lower one.
  // At a selective level, the likely score, with likely bounds.
  int Solve(const Board& b, int alpha, int beta) {
    if (budget_.Spend()) return 0;
    if (alpha < -Squares) alpha = -Squares;
    if (beta > Squares) beta = Squares;
    if (alpha >= Squares) return Squares;
    if (beta <= -Squares) return -Squares;
    const int empties = b.EmptyCount();
    if (empties <= SmallEmpties) return SolveSmall(b, alpha, beta);

    if (const int bound = StabilityBound(b, alpha, beta); bound != NoBound) return bound;

    // Near the leaves the table costs more in cache misses than it saves.
    const bool useTable = empties >= TableEmpties;
    const uint64_t key = useTable ? Key(b) : 0;
    int hashMove = -1;
    if (const auto e = useTable ? table_.Find(key) : std::nullopt) {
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

    if (level_ > 0 && empties >= SelectiveEmpties) {
      if (const int cut = ProbCut(b, empties, alpha, beta); cut != NoBound) return cut;
      if (budget_.Stopped()) return 0;
    }

    MoveList<N> list;
    if (const int cut = OrderMoves(b, moves, hashMove, empties, beta, list); cut != NoBound)
      return cut;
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

  // The moves of `b` (which has some) in the order Solve would try them, `first` first.
  std::vector<int> Order(const Board& b, int first) {
    MoveList<N> list;
    OrderMoves(b, b.Moves(), first, std::max(b.EmptyCount(), ParityEmpties + 1), NoBound, list);
    std::vector<int> order;
    for (int i = 0; i < list.Count(); ++i) order.push_back(list[i].square);
    return order;
  }

  // The table's best move for `b` from an earlier Solve, or -1.
  int StoredMove(const Board& b) const {
    const auto e = table_.Find(Key(b));
    return e ? e->move : -1;
  }

 private:
  // The bound that a shallow search predicts beyond the window, or NoBound. Scores of the
  // middle game are hundredths of a disc. The shallow search is the one the middle game
  // fits against ProxyDepth plies (or one less, of the node's parity), a few plies deep; its
  // deviation from the end of the game grows, as a random walk's, with the square root of
  // the plies between.
  int ProbCut(const Board& b, int empties, int alpha, int beta) {
    const int deep = ProxyDepth - ((empties ^ ProxyDepth) & 1);
    const ProbCutFit& fit = weights_->ProbCut(StageOf(empties), deep);
    if (fit.sigma <= 0 || fit.slope1024 <= 0) return NoBound;
    const int shallow = MidgameSearch<N>::ShallowDepth(deep);
    const double grown = std::sqrt(static_cast<double>(empties - shallow) / (deep - shallow));
    const auto margin =
        static_cast<int64_t>(Spreads[static_cast<size_t>(level_)] * grown * fit.sigma);
    constexpr int64_t Disc = 100;
    if (beta < Squares) {
      const int64_t high = DivideUp((beta * Disc + margin - fit.offset) * 1024, fit.slope1024);
      const auto h = static_cast<int32_t>(high);
      if (midgame_->Search(b, shallow, h - 1, h) >= h) return beta;
      if (budget_.Stopped()) return NoBound;
    }
    if (alpha > -Squares) {
      const int64_t low = DivideDown((alpha * Disc - margin - fit.offset) * 1024, fit.slope1024);
      const auto l = static_cast<int32_t>(low);
      if (midgame_->Search(b, shallow, l, l + 1) <= l) return alpha;
    }
    return NoBound;
  }
  static constexpr int ProxyDepth = 8;
  static int64_t DivideUp(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }
  static int64_t DivideDown(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

  static constexpr int Squares = N * N;
  static constexpr int NoBound = Squares + 1000;

  // A bound from the stable discs that settles the window, or NoBound. The opponent's stable
  // discs cap the mover's score, the mover's own floor it; each is looked for only when the
  // disc count alone leaves the window within its reach.
  int StabilityBound(const Board& b, int alpha, int beta) const {
    const bool capMayCut = alpha >= Squares - 2 * b.Theirs().Count();
    const bool floorMayCut = beta <= 2 * b.Mine().Count() - Squares;
    if (!capMayCut && !floorMayCut) return NoBound;
    const auto full = StableDiscs<N>::Full(b.Empties());
    if (capMayCut) {
      const int cap = Squares - 2 * StableDiscs<N>::Of(b.Theirs(), full).Count();
      if (cap <= alpha) return cap;
    }
    if (floorMayCut) {
      const int floor = 2 * StableDiscs<N>::Of(b.Mine(), full).Count() - Squares;
      if (floor >= beta) return floor;
    }
    return NoBound;
  }

  // Orders the moves into `list`; returns a score that cuts the node (some child's stored
  // upper bound refutes beta), or NoBound.
  int OrderMoves(const Board& b, Bits moves, int hashMove, int empties, int beta,
                 MoveList<N>& list) {
    const Bits oddRegions = empties <= ParityEmpties ? OddRegions(b.Empties()) : Bits{};
    const bool etc = empties >= EtcEmpties;
    while (moves.Any()) {
      const int sq = moves.PopFirst();
      int32_t key;
      if (empties > ParityEmpties) {
        const Board child = b.Play(sq, b.Flips(sq));
        if (etc) {
          if (const auto e = table_.Find(Key(child))) {
            if (-e->upper >= beta) return -e->upper;
          }
        }
        if (sq == hashMove) {
          key = 1 << 30;
        } else if (midgame_ && empties >= ShallowEmpties) {
          const int depth = empties >= 18 ? 2 : 1;
          key = -midgame_->Search(child, depth, -MidgameSearch<N>::Infinity,
                                  MidgameSearch<N>::Infinity) +
                FastestFirstKey(child, sq);
        } else {
          key = FastestFirstKey(child, sq);
        }
      } else {
        key = sq == hashMove ? 1 << 30
                             : (oddRegions.Test(sq) ? 1000 : 0) + MoveList<N>::SquareWeight(sq);
      }
      list.Add(sq, key);
    }
    list.Sort();
    return NoBound;
  }

  // Fewest replies first; among equals, the squares that are better to own, and the
  // children where the opponent's replies open fewest new squares to us.
  static int32_t FastestFirstKey(const Board& child, int sq) {
    const Bits replies = child.Moves();
    int32_t key = -64 * replies.Count() + MoveList<N>::SquareWeight(sq);
    // The opponent's potential replies: empty squares next to our discs.
    key -= 8 * (Neighbours<N>(child.Theirs()) & child.Empties()).Count();
    // A reply into a corner costs more than any other.
    key -= 32 * (replies & CornerSquares()).Count();
    return key;
  }

  static const Bits& CornerSquares() {
    static const Bits corners = [] {
      Bits c;
      for (int s : {0, N - 1, N * (N - 1), N * N - 1}) c.Set(s);
      return c;
    }();
    return corners;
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

  // The last few empties: listed once (odd regions first, as above), then solved by code
  // unrolled for each count, which passes the list on without the square just played.
  int SolveSmall(const Board& b, int alpha, int beta) {
    std::array<int, SmallEmpties> empties{};
    int count = 0;
    Bits e = b.Empties();
    const Bits odd = OddRegions(e);
    for (Bits part : {e & odd, e.Minus(odd)}) {
      while (part.Any()) empties[static_cast<size_t>(count++)] = part.PopFirst();
    }
    switch (count) {
      case 0:
        return b.FinalScore();
      case 1:
        return LastSquare(b, empties[0]);
      case 2:
        return Small<2>(b, empties.data(), alpha, beta, false);
      case 3:
        return Small<3>(b, empties.data(), alpha, beta, false);
      default:
        return Small<4>(b, empties.data(), alpha, beta, false);
    }
  }

  template <int K>
  int Small(const Board& b, const int* empties, int alpha, int beta, bool passed) {
    static_assert(K >= 2 && K <= SmallEmpties);
    int best = -Squares - 1;
    for (int i = 0; i < K; ++i) {
      const int sq = empties[i];
      if constexpr (N == 8) {
        if (!lastflips::Touches(b.Theirs().Word(0), sq)) continue;
      }
      const Bits flips = b.Flips(sq);
      if (!flips.Any()) continue;
      if (budget_.Spend()) return 0;
      const Board child = b.Play(sq, flips);
      int score;
      if constexpr (K == 2) {
        score = -LastSquare(child, empties[1 - i]);
      } else {
        std::array<int, K - 1> rest{};
        for (int j = 0, k = 0; j < K; ++j) {
          if (j != i) rest[static_cast<size_t>(k++)] = empties[j];
        }
        score = -Small<K - 1>(child, rest.data(), -beta, -alpha, false);
      }
      if (budget_.Stopped()) return 0;
      if (score > best) {
        best = score;
        if (score > alpha) alpha = score;
        if (alpha >= beta) return best;
      }
    }
    if (best > -Squares - 1) return best;
    if (passed) return b.FinalScore();  // neither side can move: the game is over
    return -Small<K>(b.Passed(), empties, -beta, -alpha, true);
  }

  // One empty square left: whoever can play it does, the mover first.
  int LastSquare(const Board& b, int sq) {
    budget_.Spend();
    const int diff = b.Mine().Count() - b.Theirs().Count();
    if constexpr (N == 8) {
      // Every other square is taken: the counts need no board of their own.
      if (const int turned = lastflips::Count(b.Mine().Word(0), sq)) return diff + 2 * turned + 1;
      if (const int turned = lastflips::Count(b.Theirs().Word(0), sq)) return diff - 2 * turned - 1;
    } else {
      if (const int turned = b.FlipCount(sq)) return diff + 2 * turned + 1;
      if (const int turned = b.Passed().FlipCount(sq)) return diff - 2 * turned - 1;
    }
    return diff > 0 ? diff + 1 : diff < 0 ? diff - 1 : 0;
  }

  SearchBudget& budget_;
  TranspositionTable& table_;
  MidgameSearch<N>* midgame_;
  const PatternWeights* weights_ = nullptr;
  int level_ = 0;
  uint64_t tag_ = KeyTag;
};

}  // namespace search
