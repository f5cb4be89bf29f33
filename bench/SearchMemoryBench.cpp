// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of a process that asks Master for move after move, as the window does.
//
//   search_memory_bench [--searches N] [--seconds S]
//
// One ui::ThreadedMoveSource with the window's limits, except a time budget of S seconds a
// search (default 0.2) so that many searches fit in a short run, answers N positions
// (default 300) from seeded random games on every board size in turn; after each, the
// hint's search (search::MasterHint's budget) runs on the owner's thread, as a person asking
// for hints makes the window do. VmRSS, as /proc/self/status has it (nothing trimmed), is
// printed before the first search, after it, and every 50 searches.
//
// While each search runs, another short-lived thread allocates a little and waits for the
// answer, as the window's sound player does with the cue of the move before: the allocator
// then hands the search's thread a pool other than the one the last search freed its table
// into, which is how a freed table came to be kept twice over.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ProcStatus.h"
#include "rules/Board.h"
#include "rules/Position.h"
#include "search/MasterHint.h"
#include "ui/ThreadedMoveSource.h"

namespace {

engine::Board RandomPosition(int size, std::mt19937& random, char& mover) {
  std::vector<std::string> rows(static_cast<size_t>(size),
                                std::string(static_cast<size_t>(size), '.'));
  const size_t m = static_cast<size_t>(size / 2);
  rows[m - 1][m - 1] = rows[m][m] = 'W';
  rows[m - 1][m] = rows[m][m - 1] = 'B';
  engine::Board board = engine::Board::FromRows(rows);
  mover = 'B';
  const int plies = static_cast<int>(random() % static_cast<unsigned>(size * size / 2));
  for (int ply = 0; ply < plies; ++ply) {
    const std::vector<engine::Square> legal = board.LegalSquares(mover);
    const char other = mover == 'B' ? 'W' : 'B';
    if (legal.empty()) {
      if (!board.HasLegalMove(other)) break;
      mover = other;
      continue;
    }
    const engine::Square s = legal[random() % legal.size()];
    board.Play(s.row, s.col, mover);
    mover = other;
  }
  return board;
}

void Print(const char* when) {
  std::printf("%-22s VmRSS %7ld kB   VmHWM %7ld kB\n", when, bench::StatusKb("self", "VmRSS"),
              bench::StatusKb("self", "VmHWM"));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int searches = 300;
  double seconds = 0.2;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--searches") == 0) {
      searches = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--seconds") == 0) {
      seconds = std::atof(argv[i + 1]);
    } else {
      searches = 0;
    }
  }
  if (argc % 2 == 0 || searches < 1 || !(seconds > 0)) {
    std::fprintf(stderr, "usage: search_memory_bench [--searches N] [--seconds S]\n");
    return 2;
  }
  search::Limits limits = ui::ThreadedMoveSource::DefaultLimits();
  limits.seconds = seconds;
  ui::ThreadedMoveSource source(limits);
  std::mt19937 random(1);
  Print("before the first search");
  for (int n = 1; n <= searches; ++n) {
    const int size = std::vector<int>{8, 10, 16, 20}[static_cast<size_t>(n % 4)];
    char mover = 'B';
    const engine::Board board = RandomPosition(size, random, mover);
    if (!board.HasLegalMove(mover)) continue;
    std::atomic<bool> answered{false};
    std::thread cue([&answered] {
      std::vector<std::string> samples(64, std::string(1000, 's'));
      while (!answered.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    source.Start(engine::Position(board, mover));
    source.Take();
    answered.store(true);
    cue.join();
    search::MasterHint(engine::Position(board, mover));
    if (n == 1 || n % 50 == 0) {
      const std::string when = "after " + std::to_string(n) + " searches";
      Print(when.c_str());
    }
  }
  return 0;
}
