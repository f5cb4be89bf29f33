// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the training games: random openings, then the search with a few random moves.
#include "Games.h"

#include <bit>

#include "Parallel.h"
#include "Random.h"
#include "search/BitBoard.h"
#include "search/MidgameSearch.h"
#include "search/SearchBudget.h"
#include "search/TranspositionTable.h"

namespace train {

using Board = search::BitBoard<8>;

int Sample::Empties() const {
  return 64 - std::popcount(mine | theirs);
}

namespace {

// Needs a position with at least one move. A pick of 2 pops three squares and returns the third.
int RandomMove(const Board& b, Random& random) {
  search::SquareBits<8> moves = b.Moves();
  int pick = random.Below(moves.Count());
  int sq = moves.PopFirst();
  while (pick-- > 0) sq = moves.PopFirst();
  return sq;
}

// The search's choice at `depth` plies with the hand-weighted evaluation; ties go to the
// lower square.
int SearchedMove(const Board& b, int depth, search::TranspositionTable& table) {
  search::SearchBudget budget(search::Limits{}, nullptr);
  search::MidgameSearch<8> midgame(budget, table);
  search::SquareBits<8> moves = b.Moves();
  int best = -1;
  int32_t bestScore = -search::MidgameSearch<8>::Infinity;
  while (moves.Any()) {
    const int sq = moves.PopFirst();
    // The child position is seen from the opponent's side, so its score is negated and the window
    // is passed negated and swapped. The best score so far is the bound that later moves must
    // beat.
    const int32_t score = -midgame.Search(b.Play(sq, b.Flips(sq)), depth - 1,
                                          -search::MidgameSearch<8>::Infinity, -bestScore);
    if (score > bestScore) {
      bestScore = score;
      best = sq;
    }
  }
  return best;
}

std::vector<Sample> PlayOne(const GameOptions& o, uint32_t game,
                            search::TranspositionTable& table) {
  Random random(o.seed, game);
  // The table is reused by every game on this thread. Clearing it keeps earlier games from
  // influencing this one, which would make the result depend on how games were shared out.
  table.Clear();
  std::vector<Sample> out;
  Board b = Board::Start();
  bool blackToMove = true;
  const int opening = o.minOpening + random.Below(o.maxOpening - o.minOpening);
  // A pass also advances ply through the continue, so it uses up one of the opening's random
  // plies.
  for (int ply = 0;; ++ply) {
    if (!b.Moves().Any()) {
      if (!b.OpponentMoves().Any()) break;
      b = b.Passed();
      blackToMove = !blackToMove;
      continue;
    }
    out.push_back(Sample{b.Mine().Word(0), b.Theirs().Word(0), game, blackToMove});
    // The percentage is drawn only once the opening is over. Reordering the test would change the
    // sequence of random numbers and so the games a seed produces.
    const bool randomMove = ply < opening || random.Below(100) < o.randomPercent;
    const int sq = randomMove ? RandomMove(b, random) : SearchedMove(b, o.searchDepth, table);
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
  }
  return out;
}

}  // namespace

std::vector<Sample> PlayGames(const GameOptions& o) {
  std::vector<std::vector<Sample>> games(static_cast<size_t>(o.games));
  std::vector<search::TranspositionTable> tables;
  // One table for each thread index, so no two threads search with the same one.
  for (int t = 0; t < o.threads; ++t) tables.emplace_back(1);
  ParallelFor(games.size(), o.threads, [&](int thread, size_t g) {
    // Each game writes only its own slot of a vector sized beforehand, so the joined list follows
    // game numbers whichever game finishes first.
    games[g] = PlayOne(o, static_cast<uint32_t>(g), tables[static_cast<size_t>(thread)]);
  });
  std::vector<Sample> all;
  for (const auto& g : games) all.insert(all.end(), g.begin(), g.end());
  return all;
}

}  // namespace train
