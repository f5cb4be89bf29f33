// SPDX-License-Identifier: GPL-3.0-or-later
// Master with its opening book against Master without it, at an equal node budget, from the
// game's diagonal start.
//
// Usage: book_match [--games G] [--nodes N] [--parallel T]
// Plays G games, the side with the book Black in every other one. The side with the book
// answers a book position from it (its choice among the closest moves drawn from a source
// seeded with the game's number, as the game draws), every other position by a search of N
// positions, as the other side does throughout. Prints the book side's wins, draws and
// losses, its score (a draw counts half), the mean disc difference, how many of its moves
// came from the book and how many games were different. The same on every run and machine,
// whatever the threads.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "match/ClockRandom.h"
#include "search/BitBoard.h"
#include "search/BookAnswer.h"
#include "search/FindMove.h"

namespace {

using Board8 = search::BitBoard<8>;

search::Position PositionOf(const Board8& board) {
  std::string cells(64, '.');
  for (int s = 0; s < 64; ++s) {
    if (board.Mine().Test(s)) cells[static_cast<size_t>(s)] = 'B';
    if (board.Theirs().Test(s)) cells[static_cast<size_t>(s)] = 'W';
  }
  return search::Position::FromCells(8, cells, 'B');
}

struct Game {
  int margin = 0;     // discs, for the side with the book
  int bookMoves = 0;  // its moves from the book
  std::string moves;  // the squares played, to count different games
};

Game PlayOne(int number, uint64_t nodes) {
  engine::ClockRandom random;
  random.Seed(static_cast<uint32_t>(number));
  search::Limits plain;
  plain.nodes = nodes;
  plain.tableMegabytes = 16;
  search::Limits withBook = plain;
  withBook.openingBook = true;
  const bool bookMovesFirst = number % 2 == 0;
  Board8 board = Board8::Start();
  bool bookToMove = bookMovesFirst;
  Game game;
  while (true) {
    if (!board.Moves().Any()) {
      if (!board.OpponentMoves().Any()) break;
      board = board.Passed();
      bookToMove = !bookToMove;
      game.moves += "--";
      continue;
    }
    const search::Position position = PositionOf(board);
    std::optional<search::SearchResult> answer;
    if (bookToMove) answer = search::BookAnswer(position, withBook, &random);
    if (answer) ++game.bookMoves;
    if (!answer) answer = search::FindMove(position, plain);
    const int sq = (answer->move.row - 1) * 8 + answer->move.col - 1;
    if (!board.Moves().Test(sq)) {
      std::fprintf(stderr, "book_match: an illegal move in game %d\n", number);
      std::exit(1);
    }
    game.moves += static_cast<char>('a' + sq % 8);
    game.moves += static_cast<char>('1' + sq / 8);
    board = board.Play(sq, board.Flips(sq));
    bookToMove = !bookToMove;
  }
  // The side to move at the end is the book's when bookToMove.
  const int mine = board.Mine().Count();
  const int theirs = board.Theirs().Count();
  game.margin = bookToMove ? mine - theirs : theirs - mine;
  return game;
}

}  // namespace

int main(int argc, char** argv) {
  int games = 100;
  uint64_t nodes = 300000;
  int threads = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--games")
      games = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--nodes")
      nodes = std::strtoull(argv[i + 1], nullptr, 10);
    else if (a == "--parallel")
      threads = std::max(1, std::atoi(argv[i + 1]));
    else {
      std::fprintf(stderr, "book_match: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (argc % 2 == 0) {
    std::fprintf(stderr, "book_match: no value after %s\n", argv[argc - 1]);
    return 2;
  }
  std::vector<Game> played(static_cast<size_t>(games));
  std::atomic<int> next{0};
  {
    std::vector<std::jthread> pool;
    for (int t = 0; t < threads; ++t) {
      pool.emplace_back([&] {
        for (int g = next++; g < games; g = next++)
          played[static_cast<size_t>(g)] = PlayOne(g, nodes);
      });
    }
  }
  int wins = 0, draws = 0, losses = 0, bookMoves = 0;
  long difference = 0;
  std::set<std::string> different;
  for (const Game& g : played) {
    wins += g.margin > 0;
    draws += g.margin == 0;
    losses += g.margin < 0;
    difference += g.margin;
    bookMoves += g.bookMoves;
    different.insert(g.moves);
  }
  std::printf(
      "with the book: %d wins, %d draws, %d losses, score %.1f %%, mean disc difference %+.1f\n"
      "%d moves from the book (%.1f a game), %zu different games of %d\n",
      wins, draws, losses, 100.0 * (wins + 0.5 * draws) / games,
      static_cast<double>(difference) / games, bookMoves, static_cast<double>(bookMoves) / games,
      different.size(), games);
  return 0;
}
