// SPDX-License-Identifier: GPL-3.0-or-later
// How far a larger board's evaluations are from known exact scores: the set's lines, read
// and written, and the mean errors.
#pragma once

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HandLine.h"
#include "search/BitBoard.h"
#include "search/Evaluation.h"
#include "search/LargeBoardEvaluation.h"

namespace train {

// One position of a known-answer set, seen from its mover, and its exact final disc
// difference for the mover.
template <int N>
struct LargeKnownAnswer {
  search::BitBoard<N> board;
  int score = 0;
};

// A line of the set: the N * N cells row by row from the top left (X black, O white,
// - empty), the side to move, and the signed score.
template <int N>
std::string LargeKnownAnswerLine(const search::BitBoard<N>& b, bool blackToMove, int score) {
  std::string text;
  for (int sq = 0; sq < N * N; ++sq) {
    const bool black = blackToMove ? b.Mine().Test(sq) : b.Theirs().Test(sq);
    const bool white = blackToMove ? b.Theirs().Test(sq) : b.Mine().Test(sq);
    text += black ? 'X' : white ? 'O' : '-';
  }
  return text + (blackToMove ? " X " : " O ") + (score > 0 ? "+" : "") + std::to_string(score);
}

// Throws std::invalid_argument for a line that is not one of an N x N set.
template <int N>
std::vector<LargeKnownAnswer<N>> ReadLargeKnownAnswers(const std::string& text) {
  std::vector<LargeKnownAnswer<N>> set;
  std::istringstream lines(text);
  std::string board, side, score;
  while (lines >> board >> side >> score) {
    if (board.size() != static_cast<size_t>(N * N) || (side != "X" && side != "O"))
      throw std::invalid_argument("not a line of a " + std::to_string(N) + " x " +
                                  std::to_string(N) + " known-answer set");
    search::SquareBits<N> mine, theirs;
    for (int sq = 0; sq < N * N; ++sq) {
      const char c = board[static_cast<size_t>(sq)];
      if (c == '-') continue;
      if (c != 'X' && c != 'O') throw std::invalid_argument("a cell is X, O or -: " + board);
      (c == side[0] ? mine : theirs).Set(sq);
    }
    set.push_back({search::BitBoard<N>(mine, theirs), std::stoi(score)});
  }
  return set;
}

struct LargeEvaluationErrors {
  double learned = -1;  // mean absolute error of the learned evaluation in discs; -1: none
  double hand = 0;      // of the hand-weighted one under its fitted scale, in discs
  double handScale = 0, handOffset = 0;  // discs = scale * hand-weighted score + offset
};

// As MeasureErrors for 8 x 8: the learned evaluation (when `weights` is given) in its own
// hundredths of a disc, the hand-weighted one through the line that fits the set best.
template <int N>
LargeEvaluationErrors MeasureLargeErrors(const std::vector<LargeKnownAnswer<N>>& set,
                                         const search::LargeBoardWeights* weights) {
  LargeEvaluationErrors e;
  if (set.empty()) return e;
  std::vector<double> hand;
  double learned = 0;
  for (const LargeKnownAnswer<N>& k : set) {
    const auto moves = k.board.Moves();
    if (weights) {
      learned += std::fabs(search::LargeBoardEvaluate<N>(*weights, k.board, moves.Count(),
                                                         k.board.OpponentMoves().Count()) /
                               100.0 -
                           k.score);
    }
    const double h = search::Evaluation<N>::Evaluate(k.board, moves);
    hand.push_back(h);
  }
  const auto n = static_cast<double>(set.size());
  if (weights) e.learned = learned / n;
  const HandLine line = FitHandLine(hand, set);
  e.hand = line.error;
  e.handScale = line.scale;
  e.handOffset = line.offset;
  return e;
}

}  // namespace train
