// SPDX-License-Identifier: GPL-3.0-or-later
// What a search is asked (its budget) and what it answers (move, score, effort).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace search {

class PatternWeights;
class LargeBoardWeights;
class OpeningBook;

// A square as the game numbers it: row and column from 1, row 1 at the top. Row 0 is a pass.
struct Square {
  int row = 0;
  int col = 0;
  bool IsPass() const { return row == 0; }
  bool operator==(const Square&) const = default;
};

// The budget of one search. Zero means "no limit" for seconds and nodes. With a node
// budget and no time budget the search is fully deterministic: the same position gives the
// same move, score and node count on every run and every machine.
struct Limits {
  double seconds = 0;  // wall-clock budget
  // From this time on (0: never) the search ends as soon as its answer is settled: the
  // best move the same over its last rounds of deepening. Within `seconds`.
  double settledSeconds = 0;
  uint64_t nodes = 0;  // positions visited
  bool exact = false;  // solve to the end of the game whatever the number of empties
  int maxDepth = 60;   // plies of the middle-game search
  size_t tableMegabytes = 16;
  // The learned evaluation (the built-in weights unless `weights`, on 8 x 8, or
  // `largeWeights`, on the larger boards, name others); off, or where no weights are built
  // in or they did not load, the hand-weighted one.
  bool learnedEvaluation = true;
  std::shared_ptr<const PatternWeights> weights;
  // Weights for one larger size: a search on any other size does not use them.
  std::shared_ptr<const LargeBoardWeights> largeWeights;
  // Whether the built-in weights of a larger size play (given `largeWeights` always do).
  // Off by default: on 10 x 10, the one larger size with weights built in, the learned
  // evaluation beats the hand-weighted one at equal nodes but loses about one game in five
  // to the noiseless Expert, which the hand-weighted Master never does, so Master keeps the
  // hand-weighted evaluation there and the learned one is for measuring and training.
  bool builtInLargeWeights = false;
  // Selective search in the middle game where the weights carry fitted margins (ProbCut);
  // off, the middle-game search is full width. The exact solver never cuts.
  bool probCut = true;
  // Master's endgame (8 x 8 with ProbCut, within a budget): from 24 empties down, after the
  // deepening, selective searches to the end of the game, each surer than the last, then the
  // exact solve. Off, the deepening in front of the solver stays a few plies deep, as the
  // fixed-budget players (and their figures) have it.
  bool selectiveEndgame = false;
  // Threads searching at once (ParallelSearch.h), this one among them. 1: the search runs
  // on the caller's thread alone, and with a node budget answers the same on every run;
  // more: each helper thread searches the same position with the same table, which speeds
  // up the first one's search, whose answer is given, but the answer may vary from run to
  // run. At most MaxThreads.
  int threads = 1;
  static constexpr int MaxThreads = 64;
  // Master's 8 x 8 opening book: a position it holds is answered from it at once, with no
  // search (the built-in book unless `book` names another). Off by default, so that a search
  // measured at a node budget is the search itself; the game's Master turns it on.
  bool openingBook = false;
  std::shared_ptr<const OpeningBook> book;
};

// A score that is not exact but lies beyond this is a proven win, ProvenWin plus the disc
// difference the winning line reaches at least, or a proven loss (its negative, minus the
// discs at most lost). No evaluation comes near it.
inline constexpr int32_t ProvenWin = 1'000'000;

// The answer. `score` is from the side to move's point of view: when `exact`, the final
// disc difference with best play by both (empty squares counted for the winner); otherwise
// the evaluation, in the evaluation's own units: hundredths of a disc for the learned one,
// and for the hand-weighted one a corner is worth about 300; or a proven win or loss
// (ProvenWin).
struct SearchResult {
  Square move;  // the best move, or a pass (row 0) when the side cannot move
  int32_t score = 0;
  bool exact = false;
  int depth = 0;       // plies completed (the number of empties when exact)
  uint64_t nodes = 0;  // by every thread of the search
  double seconds = 0;
  bool cancelled = false;  // stopped by the caller's flag: the move is the best found so far
  bool gameOver = false;   // neither side can move
  bool fromBook = false;   // the opening book's move and value: nothing was searched
  std::vector<Square> principalVariation;  // from the table, best first; may be short
};

}  // namespace search
