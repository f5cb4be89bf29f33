// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the training games: random openings, then the search with a few random moves, in
// some games against a noise skill.
#include "Games.h"

#include <bit>
#include <memory>
#include <stdexcept>

#include "Parallel.h"
#include "Random.h"
#include "match/ComputerPlayer.h"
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

// The noise skills' draws, from the game's own seeded source.
class SkillDraws final : public engine::RandomSource {
 public:
  explicit SkillDraws(Random& random) : random_(random) {}
  void SeedFromClock() override {}
  // 24 random bits: every value a float holds exactly, below 1.
  float Draw() override { return static_cast<float>(random_.Next() >> 40) / 16777216.0f; }

 private:
  Random& random_;
};

// The player's evaluation: the given weights full width, else the hand-weighted one.
search::Limits PlayerLimits(const GameOptions& o) {
  search::Limits limits;
  if (o.weights) {
    // A view of the caller's weights: the search does not own them.
    limits.weights = std::shared_ptr<const search::PatternWeights>(
        std::shared_ptr<const search::PatternWeights>(), o.weights);
    limits.probCut = false;
  } else {
    limits.learnedEvaluation = false;
  }
  return limits;
}

// The search's choice at `depth` plies; ties go to the lower square.
int SearchedMove(const Board& b, int depth, const search::Limits& limits,
                 search::TranspositionTable& table) {
  search::SearchBudget budget(limits, nullptr);
  search::MidgameSearch<8> midgame(budget, table, limits);
  search::SquareBits<8> moves = b.Moves();
  int best = -1;
  int32_t bestScore = -search::MidgameSearch<8>::Infinity;
  while (moves.Any()) {
    const int sq = moves.PopFirst();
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
  table.Clear();
  const search::Limits limits = PlayerLimits(o);
  std::vector<Sample> out;
  Board b = Board::Start();
  bool blackToMove = true;
  const int opening = o.minOpening + random.Below(o.maxOpening - o.minOpening);
  // Drawn only in a round with skill games, so that a round without them plays the games
  // it always did.
  const bool skillGame = o.skillGamesPercent > 0 && random.Below(100) < o.skillGamesPercent;
  const bool skillIsBlack = skillGame && random.Below(2) == 0;
  const int skill = skillGame ? random.Below(5) : 0;
  for (int ply = 0;; ++ply) {
    if (!b.Moves().Any()) {
      if (!b.OpponentMoves().Any()) break;
      b = b.Passed();
      blackToMove = !blackToMove;
      continue;
    }
    out.push_back(Sample{b.Mine().Word(0), b.Theirs().Word(0), game, blackToMove});
    int sq;
    if (ply >= opening && skillGame && blackToMove == skillIsBlack) {
      sq = NoiseSkillMove(b.Mine().Word(0), b.Theirs().Word(0), blackToMove, skill, random);
      // A square the rules refuse would go on to play a game of no rules: stop at once.
      if (sq < 0 || sq >= 64 || !b.Moves().Test(sq))
        throw std::logic_error("a noise skill chose a square that is not a legal move");
    } else if (ply < opening || random.Below(100) < o.randomPercent) {
      sq = RandomMove(b, random);
    } else {
      sq = SearchedMove(b, o.searchDepth, limits, table);
    }
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
  }
  return out;
}

}  // namespace

int NoiseSkillMove(uint64_t mine, uint64_t theirs, bool blackToMove, int skill, Random& random) {
  engine::Board board(8);
  const char mover = blackToMove ? engine::BlackMark : engine::WhiteMark;
  const char other = engine::OpponentOf(mover);
  for (int sq = 0; sq < 64; ++sq) {
    if ((mine >> sq) & 1u) board(sq / 8 + 1, sq % 8 + 1) = mover;
    if ((theirs >> sq) & 1u) board(sq / 8 + 1, sq % 8 + 1) = other;
  }
  SkillDraws draws(random);
  const engine::ComputerChoice c =
      engine::ChooseComputerMove(board, mover, static_cast<int16_t>(skill * 100), draws);
  return (c.row - 1) * 8 + (c.col - 1);
}

std::vector<Sample> PlayGames(const GameOptions& o) {
  std::vector<std::vector<Sample>> games(static_cast<size_t>(o.games));
  std::vector<search::TranspositionTable> tables;
  for (int t = 0; t < o.threads; ++t) tables.emplace_back(1);
  ParallelFor(games.size(), o.threads, [&](int thread, size_t g) {
    games[g] =
        PlayOne(o, o.firstGame + static_cast<uint32_t>(g), tables[static_cast<size_t>(thread)]);
  });
  std::vector<Sample> all;
  for (const auto& g : games) all.insert(all.end(), g.begin(), g.end());
  return all;
}

}  // namespace train
