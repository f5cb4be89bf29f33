// SPDX-License-Identifier: GPL-3.0-or-later
// How far an evaluation is from known exact scores: the set's reader and the mean errors.
#pragma once

#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HandLine.h"
#include "search/BitBoard.h"
#include "search/Evaluation.h"
#include "search/PatternEvaluation.h"

namespace train {

// One position of a known-answer set: the mover's and the opponent's discs and the exact
// final disc difference for the mover.
struct KnownAnswer {
  uint64_t mine = 0;
  uint64_t theirs = 0;
  int score = 0;
};

// Lines of "BOARD SIDE SCORE": 64 cells from A1 row by row (X black, O white, - empty),
// X or O to move, and the signed score. Throws std::invalid_argument on anything else.
inline std::vector<KnownAnswer> ReadKnownAnswers(const std::string& text) {
  std::vector<KnownAnswer> set;
  std::istringstream lines(text);
  std::string board, side, score;
  while (lines >> board >> side >> score) {
    if (board.size() != 64 || (side != "X" && side != "O"))
      throw std::invalid_argument("not a known-answer line: " + board + " " + side);
    KnownAnswer k;
    for (int sq = 0; sq < 64; ++sq) {
      const char c = board[static_cast<size_t>(sq)];
      if (c == '-') continue;
      if (c != 'X' && c != 'O') throw std::invalid_argument("a cell is X, O or -: " + board);
      ((c == side[0]) ? k.mine : k.theirs) |= uint64_t{1} << sq;
    }
    k.score = std::stoi(score);
    set.push_back(k);
  }
  return set;
}

struct EvaluationErrors {
  double learned = 0;  // mean absolute error of the learned evaluation, in discs
  double hand = 0;     // of the hand-weighted one under its fitted scale, in discs
  double handScale = 0, handOffset = 0;  // discs = scale * hand-weighted score + offset
};

// The learned evaluation is in hundredths of a disc already. The hand-weighted one has
// units of its own: it is judged through its fitted line (FitHandLine).
inline EvaluationErrors MeasureErrors(const std::vector<KnownAnswer>& set,
                                      const search::PatternWeights& weights) {
  using Board = search::BitBoard<8>;
  using Bits = search::SquareBits<8>;
  EvaluationErrors e;
  std::vector<double> hand;
  for (const KnownAnswer& k : set) {
    const Board b(Bits::FromWord(k.mine), Bits::FromWord(k.theirs));
    const Bits moves = b.Moves();
    const double learned = search::PatternEvaluate(weights, k.mine, k.theirs, moves.Count(),
                                                   b.OpponentMoves().Count()) /
                           100.0;
    e.learned += std::fabs(learned - k.score);
    const double h = search::Evaluation<8>::Evaluate(b, moves);
    hand.push_back(h);
  }
  const auto n = static_cast<double>(set.size());
  if (n == 0) return e;
  e.learned /= n;
  const HandLine line = FitHandLine(hand, set);
  e.hand = line.error;
  e.handScale = line.scale;
  e.handOffset = line.offset;
  return e;
}

}  // namespace train
