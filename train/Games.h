// SPDX-License-Identifier: GPL-3.0-or-later
// Positions for training: whole games of the searching player from varied openings, some
// of them against the game's noise skills.
#pragma once

#include <cstdint>
#include <vector>

#include "Random.h"
#include "search/PatternWeights.h"

namespace train {

// A position seen from the side to move, as the search's 8 x 8 board words.
struct Sample {
  uint64_t mine = 0;
  uint64_t theirs = 0;
  uint32_t game = 0;  // which game it comes from
  bool blackToMove = false;
  int Empties() const;
};

struct GameOptions {
  uint64_t seed = 1;
  int threads = 1;
  int games = 1000;
  int searchDepth = 3;    // plies of the player's search
  int randomPercent = 8;  // the share of its moves, after the opening, played at random
  int minOpening = 4;     // random plies from the start: at least this many
  int maxOpening = 20;    // and fewer than this
  // The searching player's evaluation: these weights (the previous round's), full width;
  // none, the hand-weighted one.
  const search::PatternWeights* weights = nullptr;
  // The share of games, in per cent, in which one side is a noise skill (Expert to Idiot,
  // each alike often, on a side drawn for the game); that side plays its own noisy choice
  // from the first move after the opening.
  int skillGamesPercent = 0;
  uint32_t firstGame = 0;  // the first game's number: rounds of games number theirs apart
};

// The square (row * 8 + column, A1 = 0) that noise skill `skill` (0 Expert to 4 Idiot)
// chooses for the mover of (`mine`, `theirs`), who has a move, as the game's skills do;
// its noise comes from `random`.
int NoiseSkillMove(uint64_t mine, uint64_t theirs, bool blackToMove, int skill, Random& random);

// Every position of every game where the side to move has a move, game by game in order.
// Game g (numbered from firstGame) depends only on the options and g, so the list is the
// same for any thread count.
std::vector<Sample> PlayGames(const GameOptions& options);

}  // namespace train
