// SPDX-License-Identifier: GPL-3.0-or-later
// Master's answer times as the window sees them, over positions from whole games.
//
//   answer_time_bench [--positions N] [--threads N] [--seed N] [--start-at S]
//
// Plays seeded games on every board size (both sides Master with a fixed node budget, the
// first moves at random) and keeps N of their positions (default 240: half 8 x 8, the rest
// shared by the larger boards). Each position is then answered through the window's own
// move source, ui::ThreadedMoveSource with its default limits, driven the way the game's
// 100 ms timer drives it: Start as the turn begins, the first look at Ready on the
// fifteenth tick (1.5 s), then one each tick, and Take once Ready. The time from Start to
// Take is the answer time. --threads sources run side by side (default 4), each on its
// own positions, so the figures include a machine this busy. --start-at S starts the search
// S seconds into the turn instead of at its beginning, as when the skill is changed to
// Master while the computer's pause runs; times still count from the turn's beginning.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "rules/Board.h"
#include "rules/Position.h"
#include "search/EnginePosition.h"
#include "search/FindMove.h"
#include "ui/ThreadedMoveSource.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int positions = 240;
  int threads = 4;
  unsigned seed = 1;
  double startAt = 0;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--positions") == 0) {
      o.positions = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--threads") == 0) {
      o.threads = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--start-at") == 0) {
      o.startAt = std::strtod(argv[i + 1], nullptr);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      o.seed = static_cast<unsigned>(value);
    } else {
      o.positions = 0;
    }
  }
  if (argc % 2 == 0 || o.positions < 4 || o.threads < 1 || o.startAt < 0 || o.startAt >= 1.5) {
    std::fprintf(stderr,
                 "usage: answer_time_bench [--positions N] [--threads N] [--seed N] "
                 "[--start-at S]\n");
    std::exit(2);
  }
  return o;
}

struct Turn {
  engine::Board board;
  char mover = 'B';
};

engine::Board Opening(int size) {
  std::vector<std::string> rows(static_cast<size_t>(size),
                                std::string(static_cast<size_t>(size), '.'));
  const size_t m = static_cast<size_t>(size / 2);
  rows[m - 1][m - 1] = rows[m][m] = 'W';
  rows[m - 1][m] = rows[m][m - 1] = 'B';
  return engine::Board::FromRows(rows);
}

// Whole games of Master against itself at a small node budget, after a few random moves;
// every position where the side to move has a choice.
std::vector<Turn> GameTurns(int size, std::mt19937& random) {
  std::vector<Turn> turns;
  engine::Board board = Opening(size);
  char mover = 'B';
  search::Limits limits;
  limits.nodes = size == 8 ? 60000 : size == 10 ? 30000 : size == 16 ? 10000 : 5000;
  limits.tableMegabytes = 2;
  for (int ply = 0; ply < size * size; ++ply) {
    const char other = mover == 'B' ? 'W' : 'B';
    const std::vector<engine::Square> legal = board.LegalSquares(mover);
    if (legal.empty()) {
      if (!board.HasLegalMove(other)) break;
      mover = other;
      continue;
    }
    if (legal.size() > 1) turns.push_back({board, mover});
    engine::Square square = legal[random() % legal.size()];
    if (ply >= 6) {
      const engine::ComputerChoice c =
          search::ChoiceOf(search::FindMove(engine::Position(board, mover), limits));
      square = {c.row, c.col};
    }
    board.Play(square.row, square.col, mover);
    mover = other;
  }
  return turns;
}

std::vector<Turn> Positions(const Options& o) {
  std::mt19937 random(o.seed);
  std::vector<Turn> all;
  const int larger = (o.positions - o.positions / 2) / 3;
  for (int size : {8, 10, 16, 20}) {
    const int wanted = size == 8 ? o.positions - 3 * larger : larger;
    std::vector<Turn> pool;
    while (static_cast<int>(pool.size()) < 3 * wanted) {
      const std::vector<Turn> game = GameTurns(size, random);
      pool.insert(pool.end(), game.begin(), game.end());
    }
    // Evenly through the pool, so that every stage of the games is there.
    for (int i = 0; i < wanted; ++i)
      all.push_back(pool[static_cast<size_t>(i) * pool.size() / static_cast<size_t>(wanted)]);
  }
  return all;
}

struct Answer {
  int size = 0;
  int empties = 0;
  double seconds = 0;
};

Answer AnswerLikeTheGame(ui::ThreadedMoveSource& source, const Turn& turn, double startAt) {
  const Clock::time_point began = Clock::now();
  std::this_thread::sleep_until(
      began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(startAt)));
  source.Start(engine::Position(turn.board, turn.mover));
  Clock::time_point tick = began + std::chrono::milliseconds(1500);
  std::this_thread::sleep_until(tick);
  while (!source.Ready()) {
    tick += std::chrono::milliseconds(100);
    std::this_thread::sleep_until(tick);
  }
  source.Take();
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  const int size = turn.board.Size();
  const int discs = turn.board.Count('B') + turn.board.Count('W');
  return {size, size * size - discs, seconds};
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(std::lround(q * static_cast<double>(v.size() - 1)))];
}

void PrintRow(const char* name, const std::vector<Answer>& answers, int size) {
  std::vector<double> t;
  int atFirstLook = 0;
  for (const Answer& a : answers) {
    if (size != 0 && a.size != size) continue;
    t.push_back(a.seconds);
    if (a.seconds < 1.55) ++atFirstLook;
  }
  if (t.empty()) return;
  std::printf("%-8s %5zu answers  median %.2f s  90%% %.2f s  max %.2f s  at 1.5 s: %d\n", name,
              t.size(), Quantile(t, 0.5), Quantile(t, 0.9), *std::max_element(t.begin(), t.end()),
              atFirstLook);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  const std::vector<Turn> turns = Positions(o);
  std::printf(
      "%zu positions from seeded games; %d sources at once; searches start %.2f s into "
      "the turn\n",
      turns.size(), o.threads, o.startAt);
  std::fflush(stdout);
  std::vector<Answer> answers;
  std::mutex lock;
  std::vector<std::thread> threads;
  for (int t = 0; t < o.threads; ++t) {
    threads.emplace_back([&, t] {
      ui::ThreadedMoveSource source;
      for (size_t i = static_cast<size_t>(t); i < turns.size();
           i += static_cast<size_t>(o.threads)) {
        const Answer a = AnswerLikeTheGame(source, turns[i], o.startAt);
        const std::lock_guard<std::mutex> hold(lock);
        answers.push_back(a);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  PrintRow("all", answers, 0);
  for (int size : {8, 10, 16, 20}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    PrintRow(name.c_str(), answers, size);
  }
  std::sort(answers.begin(), answers.end(),
            [](const Answer& a, const Answer& b) { return a.seconds > b.seconds; });
  for (size_t i = 0; i < 3 && i < answers.size(); ++i) {
    std::printf("slowest: %.3f s on %dx%d with %d empties\n", answers[i].seconds, answers[i].size,
                answers[i].size, answers[i].empties);
  }
  return 0;
}
