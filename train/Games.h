// SPDX-License-Identifier: GPL-3.0-or-later
// Positions for training: whole games of the searching player from varied openings.
#pragma once

#include <cstdint>
#include <vector>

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
};

// Every position of every game where the side to move has a move, game by game in order.
// Game g depends only on the seed and g, so the list is the same for any thread count.
std::vector<Sample> PlayGames(const GameOptions& options);

}  // namespace train
