// SPDX-License-Identifier: GPL-3.0-or-later
// Scores for training positions from the project's own solver and middle-game search.
#include "Labels.h"

#include <memory>

#include "search/BitBoard.h"
#include "search/EndgameSolver.h"
#include "search/MidgameSearch.h"
#include "search/SearchBudget.h"

namespace train {

using Board = search::BitBoard<8>;
using Bits = search::SquareBits<8>;

namespace {

// Builds a board from the mover's and the opponent's discs and scores it with the endgame solver
// or a fixed-depth search, using a transposition table the caller lends. The two search functions
// clear that table and take the same limits. SearchScore converts a finished game's score to
// hundredths, while SearchScores stores raw values.
Board BoardOf(uint64_t mine, uint64_t theirs) {
  return Board(Bits::FromWord(mine), Bits::FromWord(theirs));
}

int32_t InHundredths(int32_t v) {
  constexpr int32_t Win = search::MidgameSearch<8>::Win;
  // Scores near Win mean a finished game: Win + 10 becomes 1000 and -Win - 10 becomes -1000, while
  // values nearer zero pass unchanged.
  if (v >= Win / 2) return (v - Win) * 100;
  if (v <= -Win / 2) return (v + Win) * 100;
  return v;
}

search::Limits LearnedFullWidth(const search::PatternWeights& weights) {
  search::Limits limits;
  // A view of the trainer's weights: the search does not own them.
  limits.weights = std::shared_ptr<const search::PatternWeights>(
      std::shared_ptr<const search::PatternWeights>(), &weights);
  // FitMargins fits the cuts from these searches, so cutting here would let fits already stored
  // colour the measurement.
  limits.probCut = false;
  return limits;
}

}  // namespace

int ExactScore(uint64_t mine, uint64_t theirs, search::TranspositionTable& table) {
  search::SearchBudget budget(search::Limits{}, nullptr);
  search::EndgameSolver<8> solver(budget, table);
  // The window spans every possible disc difference, so the result is a score and not a bound.
  return solver.Solve(BoardOf(mine, theirs), -64, 64);
}

int32_t SearchScore(uint64_t mine, uint64_t theirs, int depth,
                    const search::PatternWeights& weights, search::TranspositionTable& table) {
  table.Clear();
  const search::Limits limits = LearnedFullWidth(weights);
  search::SearchBudget budget(limits, nullptr);
  search::MidgameSearch<8> midgame(budget, table, limits);
  return InHundredths(midgame.Search(BoardOf(mine, theirs), depth,
                                     -search::MidgameSearch<8>::Infinity,
                                     search::MidgameSearch<8>::Infinity));
}

void SearchScores(uint64_t mine, uint64_t theirs, int maxDepth,
                  const search::PatternWeights& weights, search::TranspositionTable& table,
                  int32_t* values) {
  table.Clear();
  const search::Limits limits = LearnedFullWidth(weights);
  search::SearchBudget budget(limits, nullptr);
  search::MidgameSearch<8> midgame(budget, table, limits);
  const Board b = BoardOf(mine, theirs);
  for (int d = 0; d <= maxDepth; ++d) {
    // Left unconverted, because FitMargins recognises finished games by their distance from zero.
    values[d] = midgame.Search(b, d, -search::MidgameSearch<8>::Infinity,
                               search::MidgameSearch<8>::Infinity);
  }
}

}  // namespace train
