// SPDX-License-Identifier: GPL-3.0-or-later
// Master as the window plays it now against Master as the window played it before it had
// threads, a book and its selective endgame: both on the game's clock, on 8 x 8.
//
// Usage: master_timed_match [--games G] [--parallel P] [--threads T] [--opening-plies K]
//                           [--seed S] [--seconds X] [--settled Y]
// Plays G games (G / 2 openings of K random plies, each played once with either side
// black), P games at a time. Today's Master: search::GameMasterLimits() (X seconds at most a
// move, done from Y seconds on once settled, the selective endgame), T threads, the opening
// book with its choice among the closest moves drawn from a source seeded with the game's
// number. The Master before: the same clock and weights on one thread, no book, and in front
// of the solver the few plies of deepening it had. Prints each game as it ends, then today's
// Master's wins, draws and losses, its score (a draw counts half) with its 95 % interval and
// the mean disc difference. The clock makes the result depend on the machine and its load:
// give each game its cores (P x T at most the cores, less what else runs).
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
#include "match/ClockRandom.h"
#include "search/BitBoard.h"
#include "search/BookAnswer.h"
#include "search/FindMove.h"
#include "search/MasterLimits.h"
#include "train/Random.h"

namespace {

using Board8 = search::BitBoard<8>;

struct Options {
  int games = 200;
  int parallel = 4;
  int threads = 2;
  int openingPlies = 8;
  uint64_t seed = 1;
  double seconds = search::GameThinkingSeconds;
  double settled = search::GameSettledSeconds;
};

search::Position PositionOf(const Board8& b, bool blackToMove) {
  std::string cells(64, '.');
  const char own = blackToMove ? 'B' : 'W';
  const char other = blackToMove ? 'W' : 'B';
  for (int s = 0; s < 64; ++s) {
    if (b.Mine().Test(s)) cells[static_cast<size_t>(s)] = own;
    if (b.Theirs().Test(s)) cells[static_cast<size_t>(s)] = other;
  }
  return search::Position::FromCells(8, cells, blackToMove ? 'B' : 'W');
}

struct Game {
  int margin = 0;     // today's Master's final disc difference
  int bookMoves = 0;  // its moves from the book
  double seconds = 0;
};

// Game `g`: opening g / 2, today's Master black in even games.
Game PlayGame(const Options& o, int g) {
  const auto started = std::chrono::steady_clock::now();
  train::Random opening(o.seed, static_cast<uint64_t>(g / 2));
  Board8 b = Board8::Start();
  bool blackToMove = true;
  for (int ply = 0; ply < o.openingPlies && b.Moves().Any(); ++ply) {
    search::SquareBits<8> moves = b.Moves();
    int pick = opening.Below(moves.Count());
    int sq = moves.PopFirst();
    while (pick-- > 0) sq = moves.PopFirst();
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
  }
  search::Limits today = search::GameMasterLimits();
  today.seconds = o.seconds;
  today.settledSeconds = o.settled;
  today.threads = o.threads;
  today.openingBook = true;
  search::Limits before = today;
  before.threads = 1;
  before.openingBook = false;
  before.selectiveEndgame = false;
  engine::ClockRandom bookChoice;
  bookChoice.Seed(static_cast<uint32_t>(g));
  const bool todayIsBlack = g % 2 == 0;
  Game game;
  while (true) {
    if (!b.Moves().Any()) {
      if (!b.OpponentMoves().Any()) break;
      b = b.Passed();
      blackToMove = !blackToMove;
      continue;
    }
    const bool todayToMove = blackToMove == todayIsBlack;
    const search::Position position = PositionOf(b, blackToMove);
    search::SearchResult r;
    if (todayToMove) {
      if (auto answer = search::BookAnswer(position, today, &bookChoice)) {
        r = *answer;
        ++game.bookMoves;
      } else {
        r = search::FindMove(position, today);
      }
    } else {
      r = search::FindMove(position, before);
    }
    const int sq = (r.move.row - 1) * 8 + (r.move.col - 1);
    if (r.move.IsPass() || !b.Moves().Test(sq)) {
      std::fprintf(stderr, "master_timed_match: an illegal move in game %d\n", g);
      std::exit(1);
    }
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
  }
  const int moverScore = b.FinalScore();
  game.margin = blackToMove == todayIsBlack ? moverScore : -moverScore;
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
    else {
      std::fprintf(stderr, "master_timed_match: unknown option %s\n", a.c_str());
      return false;
    }
  }
  return o.seconds > 0;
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
  std::printf(
      "today's Master (%d threads, book, selective endgame) against the Master before (one "
      "thread, no book), both %.1f s a move (settled from %.1f s), 8 x 8, %d games from %d "
      "openings of %d random plies (seed %llu): %d wins, %d draws, %d losses, score %.1f %% "
      "(95 %% interval %.1f-%.1f %%), mean disc difference %+.1f, %d book moves\n",
      o.threads, o.seconds, o.settled, o.games, o.games / 2, o.openingPlies,
      static_cast<unsigned long long>(o.seed), tally.wins, tally.draws, tally.losses, tally.Score(),
      tally.Score() - tally.Margin95(), tally.Score() + tally.Margin95(),
      static_cast<double>(tally.discDifference) / o.games, bookMoves);
  return 0;
}
