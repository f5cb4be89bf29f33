// SPDX-License-Identifier: GPL-3.0-or-later
// The time a review takes at its default strength, on the cores the process may use.
//
// Usage: review_time GAME...
// Each GAME is a saved game, an 8 x 8 move list, or "random:SIZE:SEED": a game of random
// legal moves to its end on a board of SIZE, the same for the same SEED on every machine.
// Run under taskset to choose the cores:
//   taskset -c 0,1 ./build/bench/review_time game.txt random:10:1
#include <chrono>
#include <cstdio>
#include <string>

#include "match/record/Replay.h"
#include "review/GameFile.h"
#include "review/Review.h"
#include "tests/review/ReviewFixtures.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: review_time GAME...\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    record::GameRecord game;
    int size = 0;
    unsigned seed = 0;
    if (std::sscanf(argv[i], "random:%d:%u", &size, &seed) == 2 && record::IsBoardSize(size)) {
      game = review_test::RandomGame(size, seed);
    } else {
      const auto file = review::OpenGameFile(argv[i]);
      if (!file) {
        std::fprintf(stderr, "review_time: %s\n", file.Error().Text().c_str());
        return 1;
      }
      game = file.Value().game;
    }
    const review::ReviewOptions options = review::DefaultReviewOptions(game.settings.boardSize);
    const auto start = std::chrono::steady_clock::now();
    const review::GameReview r = review::ReviewGame(game, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %dx%d, %zu turns, %u threads: %.2f s%s\n", argv[i], game.settings.boardSize,
                game.settings.boardSize, game.moves.size(), options.threads, seconds,
                r.complete ? "" : " (not complete)");
  }
  return 0;
}
