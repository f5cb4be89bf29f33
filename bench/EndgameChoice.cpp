// SPDX-License-Identifier: GPL-3.0-or-later
// Master's endgame moves against the exact solver, on positions from Master's own games.
//
//   endgame_choice --make [--games G] [--seed S] [--threads T] > FILE
//   endgame_choice FILE [--nodes N | --game-timing] [--plain] [--threads T]
//
// --make plays G games of Master against itself at 200,000 positions a move (the fixed
// budget of the tools, not the window's clock, so the same options print the same lines on
// every machine), each from its own 8 random opening moves (SplitMix64 from the seed and
// the game's number), and writes the positions it met at 24, 23, 22, 21 and 20 empties
// where the mover had two moves or more: the 64 squares (X, O, -) from the top left, the
// side to move, and the exact score of the position from the solver.
//
// Otherwise each position of FILE is searched as Master searches it: with a budget of N
// positions, or with the game's timing (2.9 s, settled from 1.4 s), and Master's endgame
// unless --plain. The solver then proves whether the chosen move keeps the exact score;
// the last lines give the share of best moves by empties and the discs lost. With threads,
// that many positions are searched at once (timings then share the machine).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "search/BitBoard.h"
#include "search/EndgameSolver.h"
#include "search/MasterLimits.h"
#include "search/Searcher.h"
#include "train/Random.h"

namespace {

using Board = search::BitBoard<8>;
using Bits = search::SquareBits<8>;

constexpr uint64_t GameNodes = 200'000;

struct Item {
  Board board;
  bool blackToMove = true;
  int score = 0;  // exact, for the mover
};

struct Options {
  bool make = false;
  std::string file;
  int games = 20;
  uint64_t seed = 1;
  int threads = 1;
  uint64_t nodes = 0;
  bool gameTiming = false;
  bool plain = false;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: endgame_choice --make [--games G] [--seed S] [--threads T]\n"
               "       endgame_choice FILE [--nodes N | --game-timing] [--plain] [--threads T]\n");
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto number = [&]() -> long {
      if (i + 1 >= argc) Usage();
      return std::strtol(argv[++i], nullptr, 10);
    };
    if (a == "--make") {
      o.make = true;
    } else if (a == "--games") {
      o.games = static_cast<int>(number());
    } else if (a == "--seed") {
      o.seed = static_cast<uint64_t>(number());
    } else if (a == "--threads") {
      o.threads = static_cast<int>(number());
    } else if (a == "--nodes") {
      o.nodes = static_cast<uint64_t>(number());
    } else if (a == "--game-timing") {
      o.gameTiming = true;
    } else if (a == "--plain") {
      o.plain = true;
    } else if (!a.empty() && a[0] != '-' && o.file.empty()) {
      o.file = a;
    } else {
      Usage();
    }
  }
  if (o.games < 1 || o.threads < 1 || (!o.make && o.file.empty()) ||
      (!o.make && (o.nodes > 0) == o.gameTiming))
    Usage();
  return o;
}

std::string Notation(const Item& item) {
  const Bits& black = item.blackToMove ? item.board.Mine() : item.board.Theirs();
  const Bits& white = item.blackToMove ? item.board.Theirs() : item.board.Mine();
  std::string line;
  for (int s = 0; s < 64; ++s) line += black.Test(s) ? 'X' : white.Test(s) ? 'O' : '-';
  return line + (item.blackToMove ? " X " : " O ") + std::to_string(item.score);
}

bool ParseItem(const std::string& line, Item& item) {
  if (line.size() < 68 || line[64] != ' ' || line[66] != ' ') return false;
  Bits black, white;
  for (int s = 0; s < 64; ++s) {
    const char c = line[static_cast<size_t>(s)];
    if (c == 'X') black.Set(s);
    if (c == 'O') white.Set(s);
  }
  item.blackToMove = line[65] == 'X';
  item.board = item.blackToMove ? Board(black, white) : Board(white, black);
  item.score = static_cast<int>(std::strtol(line.c_str() + 67, nullptr, 10));
  return true;
}

int SquareIndex(const search::Square& s) {
  return (s.row - 1) * 8 + s.col - 1;
}
std::string SquareName(int sq) {
  return std::string(1, static_cast<char>('A' + sq % 8)) + std::to_string(sq / 8 + 1);
}

int ExactScore(const Board& b) {
  search::Limits exact;
  exact.exact = true;
  return search::Searcher<8>(exact, nullptr).Run(b).score;
}

// One game's positions at 24 down to 20 empties, each with its exact score.
std::vector<Item> GamePositions(uint64_t seed, int game) {
  train::Random random(seed, static_cast<uint64_t>(game));
  Board b = Board::Start();
  bool blackToMove = true;
  search::Limits limits;
  limits.nodes = GameNodes;
  std::vector<Item> items;
  for (int ply = 0; b.EmptyCount() >= 20; ++ply) {
    Bits moves = b.Moves();
    if (!moves.Any()) {
      if (!b.OpponentMoves().Any()) break;
      b = b.Passed();
      blackToMove = !blackToMove;
      continue;
    }
    if (b.EmptyCount() <= 24 && moves.Count() >= 2) items.push_back({b, blackToMove, 0});
    int sq;
    if (ply < 8) {
      for (int skip = random.Below(moves.Count()); skip > 0; --skip) moves.PopFirst();
      sq = moves.First();
    } else {
      sq = SquareIndex(search::Searcher<8>(limits, nullptr).Run(b).move);
    }
    b = b.Play(sq, b.Flips(sq));
    blackToMove = !blackToMove;
  }
  for (Item& item : items) item.score = ExactScore(item.board);
  return items;
}

template <class Work>
void InParallel(int count, int threads, Work work) {
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (int i = next++; i < count; i = next++) work(i);
    });
  }
  for (std::thread& t : pool) t.join();
}

int Make(const Options& o) {
  std::vector<std::vector<Item>> games(static_cast<size_t>(o.games));
  InParallel(o.games, o.threads,
             [&](int g) { games[static_cast<size_t>(g)] = GamePositions(o.seed, g); });
  for (const auto& game : games) {
    for (const Item& item : game) std::printf("%s\n", Notation(item).c_str());
  }
  return 0;
}

struct Verdict {
  int empties = 0;
  int move = -1;
  int lost = 0;         // discs below the exact score
  const char* by = "";  // what chose the move
  double seconds = 0;
  uint64_t nodes = 0;
};

Verdict Judge(const Item& item, const search::Limits& limits) {
  Verdict v;
  v.empties = item.board.EmptyCount();
  const search::SearchResult r = search::Searcher<8>(limits, nullptr).Run(item.board);
  v.move = SquareIndex(r.move);
  v.seconds = r.seconds;
  v.nodes = r.nodes;
  v.by = r.exact ? "solved" : r.depth == v.empties ? "selective" : "deepening";
  const Board child = item.board.Play(v.move, item.board.Flips(v.move));
  // The move keeps the score when the child is worth at most -score to the opponent: a
  // null window proves it; only a move that loses needs its exact value.
  search::SearchBudget budget(search::Limits{}, nullptr);
  search::TranspositionTable table(64);
  search::MidgameSearch<8> midgame(budget, table, search::Limits{});
  search::EndgameSolver<8> solver(budget, table, &midgame);
  if (solver.Solve(child, -item.score, -item.score + 1) > -item.score)
    v.lost = item.score + ExactScore(child);
  return v;
}

int Measure(const Options& o) {
  std::ifstream in(o.file);
  std::vector<Item> items;
  for (std::string line; std::getline(in, line);) {
    Item item;
    if (ParseItem(line, item)) items.push_back(item);
  }
  if (items.empty()) {
    std::fprintf(stderr, "endgame_choice: no positions in %s\n", o.file.c_str());
    return 1;
  }
  search::Limits limits;
  if (o.gameTiming) {
    limits = search::GameMasterLimits();
  } else {
    limits.nodes = o.nodes;
  }
  limits.selectiveEndgame = !o.plain;
  std::vector<Verdict> verdicts(items.size());
  InParallel(static_cast<int>(items.size()), o.threads, [&](int i) {
    verdicts[static_cast<size_t>(i)] = Judge(items[static_cast<size_t>(i)], limits);
  });
  int best[65] = {};
  int total[65] = {};
  int allBest = 0;
  int bigLosses = 0;
  long lostDiscs = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const Verdict& v = verdicts[i];
    std::printf("%3zu  %d empties  %s  %-8s  %-9s  %.2f s  %llu positions\n", i + 1, v.empties,
                SquareName(v.move).c_str(),
                v.lost == 0 ? "best" : ("loses " + std::to_string(v.lost)).c_str(), v.by, v.seconds,
                static_cast<unsigned long long>(v.nodes));
    ++total[v.empties];
    if (v.lost == 0) {
      ++best[v.empties];
      ++allBest;
    }
    if (v.lost >= 4) ++bigLosses;
    lostDiscs += v.lost;
  }
  for (int e = 0; e <= 64; ++e) {
    if (total[e]) std::printf("%d empties: %d of %d best\n", e, best[e], total[e]);
  }
  std::printf("best moves: %d of %zu (%.1f %%); %d lose 4 discs or more; %ld discs lost in all\n",
              allBest, items.size(), 100.0 * allBest / static_cast<double>(items.size()), bigLosses,
              lostDiscs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  return o.make ? Make(o) : Measure(o);
}
