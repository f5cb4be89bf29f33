// Self-play strength table: how each skill fares against each other, as win/draw/loss shares.
//
// Usage: skill_table [--games N] [--large-games N] [--seed S]
//        skill_table --signature
// Prints Markdown: the five skills against each other on 8 x 8, then "Expert" against each
// skill on the larger boards. Each cell is the row skill's share of wins, draws and losses.
// With --signature it prints only the fingerprint of the computer's play that the engine
// tests pin (engine::SelfPlaySignature), in hexadecimal.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/ClockRandom.h"
#include "engine/Game.h"
#include "engine/SelfPlay.h"
#include "engine/SelfPlaySignature.h"
#include "engine/SilentView.h"

namespace {

const char* const SkillNames[] = {"Expert", "Good", "Fair", "Poor", "Idiot"};

struct Tally {
  int wins = 0, draws = 0, losses = 0;
  int Games() const { return wins + draws + losses; }
};

// Plays `games` games of skill `a` against skill `b` on a board of `size`, cycling through
// the eight ways of seating them: which player `a` is, Player 1's colour, who moves first.
Tally PlayMatch(int16_t a, int16_t b, int16_t size, int games, uint32_t seed) {
  engine::SilentView view;
  engine::ClockRandom random;
  engine::Game game(view, random);
  game.StartUp();
  random.Seed(seed);
  game.SetBoardSize(size);
  engine::SelfPlay play(game);
  Tally tally;
  for (int i = 0; i < games; ++i) {
    const bool aIsPlayer1 = (i & 1) == 0;
    game.SetHumanPc((i & 2) ? engine::BlackMark : engine::WhiteMark);
    game.SetFirstPlayer((i & 4) ? engine::Player2 : engine::Player1);
    game.NewGame();
    play.SetSkills(aIsPlayer1 ? a : b, aIsPlayer1 ? b : a);
    play.PlayToEnd();
    const auto& s = game.State();
    const engine::Player aSide = aIsPlayer1 ? engine::Player1 : engine::Player2;
    const int margin = s.Score[aSide] - s.Score[engine::Other(aSide)];
    if (margin > 0) {
      ++tally.wins;
    } else if (margin == 0) {
      ++tally.draws;
    } else {
      ++tally.losses;
    }
  }
  return tally;
}

std::string Cell(const Tally& t) {
  char text[64];
  const double n = t.Games();
  std::snprintf(text, sizeof text, "%.0f / %.0f / %.0f", 100 * t.wins / n, 100 * t.draws / n,
                100 * t.losses / n);
  return text;
}

int ArgValue(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--signature") == 0) {
      std::printf("%016llx\n", static_cast<unsigned long long>(engine::SelfPlaySignature()));
      return 0;
    }
  }
  const int games = ArgValue(argc, argv, "--games", 200);
  const int largeGames = ArgValue(argc, argv, "--large-games", 40);
  const auto seed = static_cast<uint32_t>(ArgValue(argc, argv, "--seed", 1));

  std::printf("8 x 8, %d games a cell, seed %u: row skill's wins / draws / losses, %%\n\n", games,
              seed);
  std::printf("| | Expert | Good | Fair | Poor | Idiot |\n|---|---|---|---|---|---|\n");
  for (int16_t a = 0; a < 5; ++a) {
    std::printf("| %s |", SkillNames[a]);
    for (int16_t b = 0; b < 5; ++b) {
      std::printf(" %s |", Cell(PlayMatch(a, b, 8, games, seed + 100u * a + b)).c_str());
    }
    std::printf("\n");
  }
  std::printf("\nExpert against each skill on the larger boards, %d games a cell\n\n", largeGames);
  std::printf("| board | Expert | Good | Fair | Poor | Idiot |\n|---|---|---|---|---|---|\n");
  for (int16_t size : {10, 16, 20}) {
    std::printf("| %d x %d |", size, size);
    for (int16_t b = 0; b < 5; ++b) {
      std::printf(" %s |",
                  Cell(PlayMatch(0, b, size, largeGames, seed + 1000u * size + b)).c_str());
    }
    std::printf("\n");
  }
  return 0;
}
