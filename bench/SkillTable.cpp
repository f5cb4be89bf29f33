// SPDX-License-Identifier: GPL-3.0-or-later
// Self-play strength table: how each skill fares against each other, as win/draw/loss shares.
//
// Usage: skill_table [--games N] [--large-games N] [--master-games N] [--master-large-games N]
//                    [--previous-games N] [--previous-large-games N]
//                    [--seed S] [--parallel THREADS] [--master-only] [--size N]
//                    [--learned-large]
//        skill_table --signature
// Prints Markdown: the five skills against each other on 8 x 8, then "Expert" against each
// skill on the larger boards, then Master against each of the five on every size, from
// random openings. Each cell is the row skill's share of wins, draws and losses. Master
// searches a fixed number of nodes a move, so every figure is the same on every run and
// machine, whatever the threads. --size N plays Master's rows on that board only;
// --learned-large has Master play the larger boards' built-in learned weights, which the
// game leaves off (search::Limits::builtInLargeWeights). With --signature it prints only the
// fingerprint of the computer's play that the engine tests pin (engine::SelfPlaySignature), in
// hexadecimal.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/MasterAgainstPrevious.h"
#include "match/ClockRandom.h"
#include "match/Match.h"
#include "match/SelfPlay.h"
#include "match/SelfPlaySignature.h"
#include "search/SearchMoveSource.h"

namespace {

using engine::NoiseSkills;
using engine::Skill;

// The table's row captions, in the order of NoiseSkills.
const char* const SkillNames[] = {"Expert", "Good", "Fair", "Poor", "Idiot"};

struct Tally {
  int wins = 0, draws = 0, losses = 0;
  int Games() const { return wins + draws + losses; }
};

// Plays `games` games of skill `a` against skill `b` on a board of `size`, cycling through
// the eight ways of seating them: which player `a` is, Player 1's colour, who moves first.
Tally PlayMatch(Skill a, Skill b, int16_t size, int games, uint32_t seed) {
  engine::ClockRandom random;
  engine::Match match(random);
  match.StartUp();
  random.Seed(seed);
  match.SetBoardSize(size);
  engine::SelfPlay play(match);
  Tally tally;
  for (int i = 0; i < games; ++i) {
    const bool aIsPlayer1 = (i & 1) == 0;
    match.SetPlayer1Colour((i & 2) ? engine::Colour::Black : engine::Colour::White);
    match.SetFirstPlayer((i & 4) ? engine::Player2 : engine::Player1);
    match.NewGame();
    play.SetSkills(aIsPlayer1 ? a : b, aIsPlayer1 ? b : a);
    play.PlayToEnd();
    const engine::Player aSide = aIsPlayer1 ? engine::Player1 : engine::Player2;
    const int margin = match.Score(aSide) - match.Score(engine::Other(aSide));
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

// Master's nodes a move on each board: a tenth of a second or so of its search.
uint64_t MasterNodes(int16_t size) {
  switch (size) {
    case 8:
      return 300000;
    case 10:
      return 150000;
    case 16:
      return 60000;
    default:
      return 30000;
  }
}

// One game of Master against skill `b` in seating `seating` (the eight ways of PlayMatch),
// from a random opening, its draws from `seed`; returns Master's final disc difference.
int PlayMasterGame(Skill b, int16_t size, int seating, uint32_t seed, bool learnedLarge) {
  engine::ClockRandom random;
  engine::Match match(random);
  match.StartUp();
  random.Seed(seed);
  match.SetBoardSize(size);
  search::Limits limits;
  limits.nodes = MasterNodes(size);
  limits.builtInLargeWeights = learnedLarge;
  search::SearchMoveSource master(limits);
  engine::SelfPlay play(match, &master);
  const bool masterIsPlayer1 = (seating & 1) == 0;
  match.SetPlayer1Colour((seating & 2) ? engine::Colour::Black : engine::Colour::White);
  match.SetFirstPlayer((seating & 4) ? engine::Player2 : engine::Player1);
  // The four centre discs at random (it starts the game): Master and the noiseless Expert
  // would otherwise play the same eight games over and over.
  match.SetModernOpening(false);
  play.SetSkills(masterIsPlayer1 ? engine::Skill::Master : b,
                 masterIsPlayer1 ? b : engine::Skill::Master);
  play.PlayToEnd();
  const engine::Player side = masterIsPlayer1 ? engine::Player1 : engine::Player2;
  return match.Score(side) - match.Score(engine::Other(side));
}

// Master against each of the five skills on one board, `games` games a cell, shared out
// over `threads` threads; each game has its own seed, so the threads change nothing.
std::vector<Tally> MasterRow(int16_t size, int games, uint32_t seed, int threads,
                             bool learnedLarge) {
  const int jobs = 5 * games;
  std::vector<int> margins(static_cast<size_t>(jobs));
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (int job = next++; job < jobs; job = next++) {
        const int b = job / games;
        const int game = job % games;
        margins[static_cast<size_t>(job)] = PlayMasterGame(
            NoiseSkills[static_cast<size_t>(b)], size, game % 8,
            seed + 10000u * static_cast<uint32_t>(size) + 100u * b + game, learnedLarge);
      }
    });
  }
  for (std::thread& t : pool) t.join();
  std::vector<Tally> row(5);
  for (int job = 0; job < jobs; ++job) {
    Tally& t = row[static_cast<size_t>(job / games)];
    const int margin = margins[static_cast<size_t>(job)];
    ++(margin > 0 ? t.wins : margin == 0 ? t.draws : t.losses);
  }
  return row;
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

bool HasFlag(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return true;
  }
  return false;
}

void PrintJudgingSkills(int games, int largeGames, uint32_t seed);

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
  const int masterGames = ArgValue(argc, argv, "--master-games", 48);
  const int masterLargeGames = ArgValue(argc, argv, "--master-large-games", 16);
  const int threads = std::max(1, ArgValue(argc, argv, "--parallel", 1));
  const int onlySize = ArgValue(argc, argv, "--size", 0);
  const bool learnedLarge = HasFlag(argc, argv, "--learned-large");
  std::vector<int16_t> sizes;
  for (int16_t size : engine::SupportedSizes) {
    if (onlySize == 0 || onlySize == size) sizes.push_back(size);
  }
  if (sizes.empty()) {
    std::fprintf(stderr, "skill_table: the board is 8, 10, 16 or 20 squares a side\n");
    return 2;
  }
  if (!HasFlag(argc, argv, "--master-only")) PrintJudgingSkills(games, largeGames, seed);

  std::printf(
      "\nMaster (the row) against each skill, %d games a cell on 8 x 8 and %d on the "
      "larger boards; nodes a move: ",
      masterGames, masterLargeGames);
  for (int16_t size : engine::SupportedSizes) {
    std::printf("%llu on %d x %d%s", static_cast<unsigned long long>(MasterNodes(size)), size, size,
                size == 20 ? "\n\n" : ", ");
  }
  std::printf("| board | Expert | Good | Fair | Poor | Idiot |\n|---|---|---|---|---|---|\n");
  for (int16_t size : sizes) {
    const std::vector<Tally> row =
        MasterRow(size, size == 8 ? masterGames : masterLargeGames, seed, threads, learnedLarge);
    std::printf("| %d x %d |", size, size);
    for (const Tally& t : row) std::printf(" %s |", Cell(t).c_str());
    std::printf("\n");
    std::fflush(stdout);
  }

  // Today's Master against the one before the learned evaluation and the selective search,
  // each with the same budget as above.
  const int previousGames = ArgValue(argc, argv, "--previous-games", 200);
  const int previousLargeGames = ArgValue(argc, argv, "--previous-large-games", 16);
  std::printf(
      "\nMaster against the previous Master (hand-weighted evaluation, full width), the same "
      "nodes a move, %d games on 8 x 8 and %d on the larger boards, from openings of 8 random "
      "plies played with either colour\n\n",
      previousGames, previousLargeGames);
  std::printf("| board | wins / draws / losses, %% | score |\n|---|---|---|\n");
  for (int16_t size : sizes) {
    bench::MasterMatchOptions match;
    match.builtInLargeWeights = learnedLarge;
    match.size = size;
    match.games = size == 8 ? previousGames : previousLargeGames;
    match.nodes = MasterNodes(size);
    match.seed = seed;
    match.threads = threads;
    const bench::MasterMatchTally t = bench::PlayMasterAgainstPrevious(match);
    const double n = t.Games();
    std::printf("| %d x %d | %.0f / %.0f / %.0f | %.1f %% |\n", size, size, 100 * t.wins / n,
                100 * t.draws / n, 100 * t.losses / n, t.Score());
    std::fflush(stdout);
  }
  return 0;
}

namespace {

void PrintJudgingSkills(int games, int largeGames, uint32_t seed) {
  std::printf("8 x 8, %d games a cell, seed %u: row skill's wins / draws / losses, %%\n\n", games,
              seed);
  std::printf("| | Expert | Good | Fair | Poor | Idiot |\n|---|---|---|---|---|---|\n");
  for (unsigned a = 0; a < NoiseSkills.size(); ++a) {
    std::printf("| %s |", SkillNames[a]);
    for (unsigned b = 0; b < NoiseSkills.size(); ++b) {
      std::printf(
          " %s |",
          Cell(PlayMatch(NoiseSkills[a], NoiseSkills[b], 8, games, seed + 100u * a + b)).c_str());
    }
    std::printf("\n");
  }
  std::printf("\nExpert against each skill on the larger boards, %d games a cell\n\n", largeGames);
  std::printf("| board | Expert | Good | Fair | Poor | Idiot |\n|---|---|---|---|---|---|\n");
  for (int16_t size : {10, 16, 20}) {
    std::printf("| %d x %d |", size, size);
    for (unsigned b = 0; b < NoiseSkills.size(); ++b) {
      std::printf(" %s |", Cell(PlayMatch(Skill::Expert, NoiseSkills[b], size, largeGames,
                                          seed + 1000u * size + b))
                               .c_str());
    }
    std::printf("\n");
  }
}

}  // namespace
