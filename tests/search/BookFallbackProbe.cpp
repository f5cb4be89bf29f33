// SPDX-License-Identifier: GPL-3.0-or-later
// Master with a damaged opening book built in: prints "searched" when it searches as it would
// without a book.
//
// The test build assembles a corrupted book into this program in place of the real one, then
// runs it: the search library must say once on standard error that the book did not load,
// and Master, the book switched on, must search the start (a book position) and answer as
// the search alone does.
#include <cstdio>

#include "rules/Position.h"
#include "search/FindMove.h"
#include "search/SearchMoveSource.h"

int main() {
  engine::Board board(8);
  board(4, 4) = board(5, 5) = engine::WhiteMark;
  board(4, 5) = board(5, 4) = engine::BlackMark;
  const engine::Position start(board, engine::BlackMark);
  search::Limits limits;
  limits.nodes = 20000;
  limits.openingBook = true;
  bool same = true;
  for (int game = 0; game < 2; ++game) {
    search::SearchMoveSource master(limits);
    master.Start(start);
    const engine::ComputerChoice choice = master.Take();
    search::Limits alone = limits;
    alone.openingBook = false;
    const search::SearchResult searched = search::FindMove(start, alone);
    same = same && master.Searches() == 1 && !master.LastResult().fromBook &&
           master.LastResult().nodes == searched.nodes && choice.row == searched.move.row &&
           choice.col == searched.move.col;
  }
  std::printf("%s\n", same ? "searched" : "different");
  return 0;
}
