// SPDX-License-Identifier: GPL-3.0-or-later
// What the matches between two Masters share: the seeded openings and the game played out.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "search/BitBoard.h"
#include "search/Position.h"
#include "search/SearchTypes.h"
#include "train/Random.h"

namespace bench {

template <int N>
search::Position PositionOf(const search::BitBoard<N>& b, bool blackToMove) {
  std::string cells(static_cast<size_t>(N * N), '.');
  const char own = blackToMove ? 'B' : 'W';
  const char other = blackToMove ? 'W' : 'B';
  for (int s = 0; s < N * N; ++s) {
    if (b.Mine().Test(s)) cells[static_cast<size_t>(s)] = own;
    if (b.Theirs().Test(s)) cells[static_cast<size_t>(s)] = other;
  }
  return search::Position::FromCells(N, cells, blackToMove ? 'B' : 'W');
}

// A board and its side to move; the board is from the mover's side.
template <int N>
struct MatchPosition {
  search::BitBoard<N> board = search::BitBoard<N>::Start();
  bool blackToMove = true;
};

// Opening `number` of a match seeded `seed`: `plies` random moves from the start (fewer if
// the game ends first), the same on every run and machine.
template <int N>
MatchPosition<N> SeededOpening(uint64_t seed, uint64_t number, int plies) {
  train::Random random(seed, number);
  MatchPosition<N> at;
  for (int ply = 0; ply < plies && at.board.Moves().Any(); ++ply) {
    search::SquareBits<N> moves = at.board.Moves();
    int pick = random.Below(moves.Count());
    int sq = moves.PopFirst();
    while (pick-- > 0) sq = moves.PopFirst();
    at.board = at.board.Play(sq, at.board.Flips(sq));
    at.blackToMove = !at.blackToMove;
  }
  return at;
}

// Plays `at` to the end, `choose(position, firstToMove)` answering every position with a
// move (`firstToMove`: the side `firstIsBlack` names is to move), and returns that first
// side's final disc difference. An illegal answer ends the program: `program` and game
// `game` say where.
template <int N, class Choose>
int PlayToTheEnd(MatchPosition<N> at, bool firstIsBlack, Choose&& choose, const char* program,
                 int game) {
  while (true) {
    if (!at.board.Moves().Any()) {
      if (!at.board.OpponentMoves().Any()) break;
      at.board = at.board.Passed();
      at.blackToMove = !at.blackToMove;
      continue;
    }
    const search::SearchResult r =
        choose(PositionOf(at.board, at.blackToMove), at.blackToMove == firstIsBlack);
    const int sq = (r.move.row - 1) * N + (r.move.col - 1);
    if (r.move.IsPass() || !at.board.Moves().Test(sq)) {
      std::fprintf(stderr, "%s: an illegal move in game %d\n", program, game);
      std::exit(1);
    }
    at.board = at.board.Play(sq, at.board.Flips(sq));
    at.blackToMove = !at.blackToMove;
  }
  const int moverScore = at.board.FinalScore();
  return at.blackToMove == firstIsBlack ? moverScore : -moverScore;
}

}  // namespace bench
