// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-train's opening book: the same bytes on any number of threads, the lines closest
// to the best expanded first, nothing beyond the depth.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>

#include "BuildSpeed.h"
#include "search/BitBoard.h"
#include "search/FindMove.h"
#include "search/OpeningBook.h"
#include "train/BookBuilder.h"

namespace searchtest {
namespace {

using search::BookEntry;
using search::book::Key;
using Board8 = search::BitBoard<8>;

Key StoredAfter(const Key& key, int square) {
  const Board8 board(search::SquareBits<8>::FromWord(key.mine),
                     search::SquareBits<8>::FromWord(key.theirs));
  const Board8 next = board.Play(square, board.Flips(square));
  return search::book::Canonical({next.Mine().Word(0), next.Theirs().Word(0)}).key;
}

const Key Diagonal = search::book::Canonical({(uint64_t{1} << 28) | (uint64_t{1} << 35),
                                              (uint64_t{1} << 27) | (uint64_t{1} << 36)})
                         .key;

train::BookOptions Small(int threads) {
  train::BookOptions o;
  o.positions = SlowBuild ? 20 : 40;
  o.nodes = 3000 / BudgetDivisor;
  o.depth = 5;
  o.plyCost = 50;
  o.threads = threads;
  return o;
}

std::string Bytes(const search::OpeningBook& book) {
  return book.Serialise("test");
}

TEST(BookBuilder, TheThreadCountChangesNoByte) {
  std::ostringstream progress;
  const std::string one = Bytes(train::BuildBook(Small(1), progress));
  const std::string three = Bytes(train::BuildBook(Small(3), progress));
  EXPECT_TRUE(one == three) << "the thread count changed the book";
  std::string error;
  const auto parsed =
      search::OpeningBook::Parse(reinterpret_cast<const uint8_t*>(one.data()), one.size(), error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->Entries().size(), static_cast<size_t>(Small(1).positions));
  EXPECT_EQ(parsed->NodesPerSearch(), Small(1).nodes);
}

// The line of best moves from the diagonal start grows first, and no position is stored at
// the depth or beyond.
TEST(BookBuilder, TheBestLineGrowsFirstAndNothingGoesBeyondTheDepth) {
  std::ostringstream progress;
  // No cost for a ply: the best line's leaf costs nothing and is in every round of 16
  // leaves, one ply further each round; after the starts and four rounds it has reached the
  // depth. The same budget in every build, so that the same values shape the same tree.
  train::BookOptions options = Small(2);
  options.positions = 2 + 4 * train::BookRound;
  options.nodes = 3000;
  options.plyCost = 0;
  const search::OpeningBook book = train::BuildBook(options, progress);
  EXPECT_NE(progress.str().find("positions by plies from the start"), std::string::npos);
  Key key = Diagonal;
  for (int ply = 0; ply < options.depth; ++ply) {
    const BookEntry* entry = book.Find(key);
    ASSERT_TRUE(entry) << "ply " << ply;
    key = StoredAfter(key, entry->moves.front().square);
  }
  EXPECT_FALSE(book.Find(key));
  // Plies from the nearest start, by a walk through the book.
  std::map<Key, int> plies;
  std::deque<Key> next;
  for (const Key& start :
       {Diagonal, search::book::Canonical({(uint64_t{1} << 27) | (uint64_t{1} << 28),
                                           (uint64_t{1} << 35) | (uint64_t{1} << 36)})
                      .key}) {
    plies[start] = 0;
    next.push_back(start);
  }
  while (!next.empty()) {
    const Key at = next.front();
    next.pop_front();
    const BookEntry* entry = book.Find(at);
    if (!entry) continue;
    EXPECT_LT(plies[at], options.depth);
    for (const search::BookMove& m : entry->moves) {
      const Key child = StoredAfter(at, m.square);
      if (plies.emplace(child, plies[at] + 1).second) next.push_back(child);
    }
  }
  for (const BookEntry& e : book.Entries()) EXPECT_TRUE(plies.count(e.key));
}

// Each move's value: minus the best of the position it leads to where the book holds it, else
// minus a search of that position at the book's budget.
TEST(BookBuilder, EveryMoveIsValuedByItsPositionsSearchOrBestMove) {
  std::ostringstream progress;
  const search::OpeningBook book = train::BuildBook(Small(2), progress);
  int searched = 0;
  for (const BookEntry& e : book.Entries()) {
    for (const search::BookMove& m : e.moves) {
      const Key child = StoredAfter(e.key, m.square);
      if (const BookEntry* inBook = book.Find(child)) {
        EXPECT_EQ(m.value, -inBook->moves.front().value);
        continue;
      }
      std::string cells(64, '.');
      for (int s = 0; s < 64; ++s) {
        if ((child.mine >> s) & 1u) cells[static_cast<size_t>(s)] = 'B';
        if ((child.theirs >> s) & 1u) cells[static_cast<size_t>(s)] = 'W';
      }
      search::Limits limits;
      limits.nodes = book.NodesPerSearch();
      const search::SearchResult r =
          search::FindMove(search::Position::FromCells(8, cells, 'B'), limits);
      EXPECT_EQ(m.value, -(r.exact ? r.score * 100 : r.score));
      ++searched;
    }
  }
  EXPECT_GT(searched, 50);
}

}  // namespace
}  // namespace searchtest
