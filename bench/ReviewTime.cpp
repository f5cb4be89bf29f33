// SPDX-License-Identifier: GPL-3.0-or-later
// The time a review takes at its default strength, on the cores the process may use.
//
// Usage: review_time GAME...
// Each GAME is a saved game or an 8 x 8 move list. Run under taskset to choose the cores:
//   taskset -c 0,1 ./build/bench/review_time game.txt
#include <chrono>
#include <cstdio>

#include "review/GameFile.h"
#include "review/Review.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: review_time GAME...\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    const auto file = review::OpenGameFile(argv[i]);
    if (!file) {
      std::fprintf(stderr, "review_time: %s\n", file.Error().Text().c_str());
      return 1;
    }
    const record::GameRecord& game = file.Value().game;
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
