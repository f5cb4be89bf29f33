// SPDX-License-Identifier: GPL-3.0-or-later
// A search built with damaged weights: prints "same" when it plays as the hand-weighted one.
//
// The test build assembles a corrupted weights file into this program in place of the real
// one, then runs it: the search must say once on standard error that the learned
// evaluation did not load, and answer every position as the hand-weighted evaluation does.
#include <cstdio>
#include <string>

#include "search/FindMove.h"

int main() {
  const char* rows[] = {
      "...................B......BBW.....WBW.....W.....................",
      "..........B......BBB....WWBWB....WBWW.....WW....W...............",
      "........W.B......WBBB...WWWWB....WBWW...B.WW....W.......B.......",
  };
  bool same = true;
  for (const char* cells : rows) {
    const auto position = search::Position::FromCells(8, cells, 'B');
    search::Limits learned;
    learned.nodes = 20000;
    search::Limits hand = learned;
    hand.learnedEvaluation = false;
    hand.probCut = false;
    const search::SearchResult a = search::FindMove(position, learned);
    const search::SearchResult b = search::FindMove(position, hand);
    same =
        same && a.move == b.move && a.score == b.score && a.nodes == b.nodes && a.depth == b.depth;
  }
  std::printf("%s\n", same ? "same" : "different");
  return 0;
}
