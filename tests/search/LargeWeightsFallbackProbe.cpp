// SPDX-License-Identifier: GPL-3.0-or-later
// A search built with damaged 10 x 10 weights: prints "same" when it plays as the
// hand-weighted one.
//
// The test build assembles a corrupted file in place of the 10 x 10 weights, then runs this
// program: the search must say once on standard error that the learned 10 x 10
// evaluation did not load, and answer every position as the hand-weighted evaluation does.
#include <cstdio>
#include <string>

#include "search/FindMove.h"

int main() {
  // Three 10 x 10 middle games, row by row.
  const char* rows[] = {
      "..................................BW.......BBW.......WBB.......W............................"
      "........",
      "......................B.........WBB......WWBWB.....WBWW.......WW.......W...................."
      "........",
      "...........W.........B.W.......WBBBW.....WWWWB.....WBWWB......B.WW.......W.................."
      "........",
  };
  bool same = true;
  for (const char* cells : rows) {
    const auto position = search::Position::FromCells(10, cells, 'B');
    search::Limits learned;
    learned.nodes = 5000;
    learned.builtInLargeWeights = true;
    search::Limits hand = learned;
    hand.learnedEvaluation = false;
    const search::SearchResult a = search::FindMove(position, learned);
    const search::SearchResult b = search::FindMove(position, hand);
    same =
        same && a.move == b.move && a.score == b.score && a.nodes == b.nodes && a.depth == b.depth;
  }
  std::printf("%s\n", same ? "same" : "different");
  return 0;
}
