// SPDX-License-Identifier: GPL-3.0-or-later
// Master as the window plays it now against Master as the window played it before it had
// threads, a book and its selective endgame: both on the game's clock, on 8 x 8.
//
// Usage: master_timed_match [--games G] [--parallel P] [--threads T] [--opening-plies K]
//                           [--seed S] [--seconds X] [--settled Y] [--nodes N]
// Plays G games (G / 2 openings of K random plies, each played once with either side
// black), P games at a time. Today's Master: search::GameMasterLimits() (X seconds at most a
// move, done from Y seconds on once settled, the selective endgame), T threads, the opening
// book with its choice among the closest moves drawn from a source seeded with the game's
// number. The Master before: the same clock and weights on one thread, no book, and in front
// of the solver the few plies of deepening it had. Prints each game as it ends, then today's
// Master's wins, draws and losses, its score (a draw counts half) with its 95 % interval and
// the mean disc difference. The clock makes the result depend on the machine and its load:
// give each game its cores (P x T at most the cores, less what else runs). With --nodes N
// both search N positions a move instead, today's Master on one thread: the same result on
// every run and machine.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/MasterAgainstPrevious.h"
#include "bench/MatchGames.h"
#include "match/ClockRandom.h"
#include "search/BookAnswer.h"
#include "search/FindMove.h"
#include "search/MasterLimits.h"

namespace {

struct Options {
  int games = 200;
  int parallel = 4;
  int threads = 2;
  int openingPlies = 8;
  uint64_t seed = 1;
  double seconds = search::GameThinkingSeconds;
  double settled = search::GameSettledSeconds;
  uint64_t nodes = 0;  // none: the clock
};

struct Game {
  int margin = 0;     // today's Master's final disc difference
  int bookMoves = 0;  // its moves from the book
  double seconds = 0;
};

// Game `g`: opening g / 2, today's Master black in even games.
Game PlayGame(const Options& o, int g) {
  const auto started = std::chrono::steady_clock::now();
  search::Limits today = search::GameMasterLimits();
  today.seconds = o.seconds;
  today.settledSeconds = o.settled;
  today.threads = o.threads;
  today.openingBook = true;
  if (o.nodes != 0) {
    today.seconds = today.settledSeconds = 0;
    today.nodes = o.nodes;
    today.threads = 1;
  }
  search::Limits before = today;
  before.threads = 1;
  before.openingBook = false;
  before.selectiveEndgame = false;
  engine::ClockRandom bookChoice;
  bookChoice.Seed(static_cast<uint32_t>(g));
  const bool todayIsBlack = g % 2 == 0;
  Game game;
  game.margin = bench::PlayToTheEnd<8>(
      bench::SeededOpening<8>(o.seed, static_cast<uint64_t>(g / 2), o.openingPlies), todayIsBlack,
      [&](const search::Position& position, bool todayToMove) {
        if (!todayToMove) return search::FindMove(position, before);
        if (auto answer = search::BookAnswer(position, today, &bookChoice)) {
          ++game.bookMoves;
          return *answer;
        }
        return search::FindMove(position, today);
      },
      "master_timed_match", g);
  game.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return game;
}

bool Read(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "master_timed_match: no value after %s\n", a.c_str());
      return false;
    }
    const char* v = argv[++i];
    if (a == "--games")
      o.games = std::max(2, std::atoi(v));
    else if (a == "--parallel")
      o.parallel = std::max(1, std::atoi(v));
    else if (a == "--threads")
      o.threads = std::clamp(std::atoi(v), 1, search::Limits::MaxThreads);
    else if (a == "--opening-plies")
      o.openingPlies = std::max(0, std::atoi(v));
    else if (a == "--seed")
      o.seed = std::strtoull(v, nullptr, 10);
    else if (a == "--seconds")
      o.seconds = std::atof(v);
    else if (a == "--settled")
      o.settled = std::atof(v);
    else if (a == "--nodes")
      o.nodes = std::strtoull(v, nullptr, 10);
    else {
      std::fprintf(stderr, "master_timed_match: unknown option %s\n", a.c_str());
      return false;
    }
  }
  return o.seconds > 0 || o.nodes > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Read(argc, argv, o)) return 2;
  std::vector<Game> games(static_cast<size_t>(o.games));
  std::atomic<int> next{0};
  std::mutex printing;
  std::vector<std::thread> pool;
  for (int t = 0; t < o.parallel; ++t) {
    pool.emplace_back([&] {
      for (int g = next++; g < o.games; g = next++) {
        games[static_cast<size_t>(g)] = PlayGame(o, g);
        const std::lock_guard<std::mutex> lock(printing);
        std::printf("game %d: today's Master %s, %+d discs, %d book moves, %.0f s\n", g,
                    g % 2 == 0 ? "black" : "white", games[static_cast<size_t>(g)].margin,
                    games[static_cast<size_t>(g)].bookMoves, games[static_cast<size_t>(g)].seconds);
        std::fflush(stdout);
      }
    });
  }
  for (std::thread& t : pool) t.join();
  bench::MasterMatchTally tally;
  int bookMoves = 0;
  for (const Game& game : games) {
    ++(game.margin > 0 ? tally.wins : game.margin == 0 ? tally.draws : tally.losses);
    tally.discDifference += game.margin;
    bookMoves += game.bookMoves;
  }
  char budget[256];
  if (o.nodes != 0) {
    std::snprintf(budget, sizeof budget,
                  "1 thread, book, selective endgame) against the Master "
                  "before (no book), both %llu nodes a move",
                  static_cast<unsigned long long>(o.nodes));
  } else {
    std::snprintf(budget, sizeof budget,
                  "%d threads, book, selective endgame) against the "
                  "Master before (one thread, no book), both %.1f s a move (settled from %.1f s)",
                  o.threads, o.seconds, o.settled);
  }
  std::printf(
      "today's Master (%s, 8 x 8, %d games from %d openings of %d random plies (seed %llu): "
      "%d wins, %d draws, %d losses, score %.1f %% (95 %% interval %.1f-%.1f %%), mean disc "
      "difference %+.1f, %d book moves\n",
      budget, o.games, o.games / 2, o.openingPlies, static_cast<unsigned long long>(o.seed),
      tally.wins, tally.draws, tally.losses, tally.Score(), tally.Score() - tally.Margin95(),
      tally.Score() + tally.Margin95(), static_cast<double>(tally.discDifference) / o.games,
      bookMoves);
  return 0;
}
