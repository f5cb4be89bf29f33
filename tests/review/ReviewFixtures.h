// SPDX-License-Identifier: GPL-3.0-or-later
// Games with known answers for the review's tests.
#pragma once

#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include "match/record/GameRecord.h"
#include "match/record/MoveList.h"
#include "match/record/Replay.h"
#include "review/Review.h"

namespace review_test {

// An 8 x 8 game of the game's default settings (White opens): random moves to 14 empties,
// then the exact solver's best move every turn but turn 49, where White plays B2 with 12
// empties: B2 leaves White 16 discs behind at the end, A1 2 ahead.
inline constexpr std::string_view BlunderGame =
    "d3c5d6c7e6d2c2f3d1f4e3f7g2f6g5f2c6c3f5h2b8g3g8d7f1b1g6b5h4e2e7d8h3e8e1g1c4h7g4b7g7c1b6f8"
    "h1h8b3a6b2a1a5c8a8h6h5a7b4a2a4a3";
inline constexpr size_t BlunderTurn = 48;  // from 0: turn 49

// Random legal moves from the start of a board of `size`, `turns` of them or to the end of
// the game: the same game for the same seed on every machine.
inline record::GameRecord RandomGame(int size, unsigned seed,
                                     int turns = std::numeric_limits<int>::max()) {
  record::GameRecord game;
  game.settings.boardSize = size;
  record::Replayer replayer(game.settings);
  std::mt19937 random(seed);
  for (int t = 0; t < turns && !replayer.Over(); ++t) {
    std::vector<record::Move> legal;
    for (int r = 1; r <= size; ++r) {
      for (int c = 1; c <= size; ++c) {
        if (replayer.Board().IsLegal(r, c, replayer.ColourToMove()))
          legal.push_back(record::Move::At(r, c));
      }
    }
    const record::Move m = legal.empty() ? record::Move::Pass() : legal[random() % legal.size()];
    replayer.Apply(m);
    game.moves.push_back(m);
  }
  return game;
}

inline record::GameRecord Game(std::string_view moveList) {
  return record::ReadMoveList(moveList).Value();
}

// A quick review: a shallow search within a node budget (the same values on every run),
// and the positions of 14 empties or fewer solved, the blunder's among them.
inline review::ReviewOptions QuickOptions(unsigned threads) {
  review::ReviewOptions options = review::DefaultReviewOptions(8);
  options.limits.maxDepth = 3;
  options.limits.nodes = 20000;
  options.exactEmpties = 14;
  options.threads = threads;
  return options;
}

}  // namespace review_test
