// SPDX-License-Identifier: GPL-3.0-or-later
// Master's opening book: the built-in book, its file, its answers, and Master playing from it.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <sstream>

#include "BuildSpeed.h"
#include "match/ClockRandom.h"
#include "match/Match.h"
#include "match/SelfPlay.h"
#include "search/BitBoard.h"
#include "search/BookAnswer.h"
#include "search/FindMove.h"
#include "search/OpeningBook.h"
#include "search/SearchMoveSource.h"
#include "search/WeightsFileFields.h"

namespace searchtest {
namespace {

using search::BookEntry;
using search::BookMove;
using search::OpeningBook;
using search::book::Key;
using Board8 = search::BitBoard<8>;

Board8 BoardOf(const Key& key) {
  return Board8(search::SquareBits<8>::FromWord(key.mine),
                search::SquareBits<8>::FromWord(key.theirs));
}

Key After(const Key& key, int square) {
  const Board8 board = BoardOf(key);
  const Board8 next = board.Play(square, board.Flips(square));
  return {next.Mine().Word(0), next.Theirs().Word(0)};
}

uint64_t Legal(const Key& key) {
  return BoardOf(key).Moves().Word(0);
}

// The position as the search reads it: the side to move Black.
search::Position PositionOf(const Key& key) {
  std::string cells(64, '.');
  for (int s = 0; s < 64; ++s) {
    if ((key.mine >> s) & 1u) cells[static_cast<size_t>(s)] = 'B';
    if ((key.theirs >> s) & 1u) cells[static_cast<size_t>(s)] = 'W';
  }
  return search::Position::FromCells(8, cells, 'B');
}

// The game's two starts: the diagonals (Black to move), and each side's pair in a row.
const Key Diagonal{(uint64_t{1} << 28) | (uint64_t{1} << 35),
                   (uint64_t{1} << 27) | (uint64_t{1} << 36)};
const Key Parallel{(uint64_t{1} << 27) | (uint64_t{1} << 28),
                   (uint64_t{1} << 35) | (uint64_t{1} << 36)};

Key Stored(const Key& key) {
  return search::book::Canonical(key).key;
}

const OpeningBook& Book() {
  const OpeningBook* book = search::BuiltInBook();
  if (!book) throw std::runtime_error("no opening book is built in");
  return *book;
}

// Draws handed out from a list, for choosing among a book's moves.
class ListedDraws final : public engine::RandomSource {
 public:
  explicit ListedDraws(std::deque<float> draws) : draws_(std::move(draws)) {}
  void SeedFromClock() override {}
  float Draw() override {
    if (draws_.empty()) throw std::logic_error("an unlisted draw");
    const float d = draws_.front();
    draws_.pop_front();
    return d;
  }
  size_t Left() const { return draws_.size(); }

 private:
  std::deque<float> draws_;
};

TEST(OpeningBook, TheBuiltInBookLoadsAndHoldsBothStarts) {
  const OpeningBook& book = Book();
  EXPECT_GE(book.Entries().size(), 100u);
  EXPECT_GT(book.NodesPerSearch(), 0u);
  for (const Key& start : {Diagonal, Parallel}) {
    const std::vector<BookMove> moves = book.MovesFor(start);
    ASSERT_FALSE(moves.empty());
    uint64_t squares = 0;
    for (const BookMove& m : moves) squares |= uint64_t{1} << m.square;
    EXPECT_EQ(squares, Legal(start));
  }
  // The four first moves of the diagonal start are one position turned: one value.
  const std::vector<BookMove> first = book.MovesFor(Diagonal);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first.front().value, first.back().value);
}

// From both starts through every stored move: each position the walk meets is legal play
// from a start, every book position is met, and each move's value is its position's value
// (the best of the stored position's moves) where the book holds the position it leads to.
TEST(OpeningBook, EveryMoveOfTheWholeBookIsLegalAndItsValuesAgreeUpTheTree) {
  const OpeningBook& book = Book();
  std::set<Key> met;
  std::deque<Key> next{Stored(Diagonal), Stored(Parallel)};
  int movesChecked = 0;
  while (!next.empty()) {
    const Key key = next.front();
    next.pop_front();
    if (!met.insert(key).second) continue;
    const BookEntry* entry = book.Find(key);
    if (!entry) continue;
    for (const BookMove& m : entry->moves) {
      ASSERT_TRUE((Legal(key) >> m.square) & 1u) << "square " << m.square;
      const Key child = Stored(After(key, m.square));
      if (const BookEntry* reached = book.Find(child)) {
        EXPECT_EQ(m.value, -reached->moves.front().value);
      }
      next.push_back(child);
      ++movesChecked;
    }
  }
  for (const BookEntry& e : book.Entries()) EXPECT_TRUE(met.count(e.key)) << "unreachable";
  EXPECT_GT(movesChecked, 500);
}

// Where a move leads out of the book, its value is minus a search of the position it leads
// to, at the book's budget, in the stored orientation: a sample from the shallowest, a middle
// and the last entry. A change to the search or the weights fails this until the book is
// built again (its command is in the file's header).
TEST(OpeningBook, AMoveOutOfTheBookIsValuedAsAFreshSearchOfTheSameBudget) {
  const OpeningBook& book = Book();
  const auto& entries = book.Entries();
  const size_t samples = SlowBuild ? 1 : 3;
  const std::vector<size_t> picks{entries.size() - 1, entries.size() / 2, 0};
  size_t checked = 0;
  for (size_t pick : picks) {
    if (checked == samples) break;
    for (const BookMove& m : entries[pick].moves) {
      const Key child = Stored(After(entries[pick].key, m.square));
      if (book.Find(child)) continue;
      search::Limits limits;
      limits.nodes = book.NodesPerSearch();
      const search::SearchResult r = search::FindMove(PositionOf(child), limits);
      EXPECT_EQ(m.value, -(r.exact ? r.score * 100 : r.score))
          << "entry " << pick << ", square " << m.square
          << ": the book is not its search's; build it again";
      ++checked;
      break;
    }
  }
  EXPECT_EQ(checked, samples);
}

TEST(OpeningBook, APositionIsFoundInEachOfItsEightOrientations) {
  const OpeningBook& book = Book();
  for (size_t pick : {size_t{0}, book.Entries().size() / 3, book.Entries().size() - 1}) {
    const BookEntry& entry = book.Entries()[pick];
    for (int t = 0; t < search::book::Symmetries; ++t) {
      SCOPED_TRACE(t);
      const Key turned{search::book::MapBits(t, entry.key.mine),
                       search::book::MapBits(t, entry.key.theirs)};
      const std::vector<BookMove> moves = book.MovesFor(turned);
      ASSERT_EQ(moves.size(), entry.moves.size());
      std::multiset<std::pair<int, int32_t>> want, got;
      for (const BookMove& m : entry.moves)
        want.insert({search::book::MapSquare(t, m.square), m.value});
      for (const BookMove& m : moves) {
        EXPECT_TRUE((Legal(turned) >> m.square) & 1u);
        got.insert({m.square, m.value});
      }
      EXPECT_EQ(got, want);
      EXPECT_GE(moves.front().value, moves.back().value);
    }
  }
}

// A small book of the diagonal start alone, its moves valued by hand in square order.
std::shared_ptr<const OpeningBook> HandBook(const std::vector<int32_t>& values) {
  const Key key = Stored(Diagonal);
  BookEntry entry{key, {}};
  size_t i = 0;
  for (uint64_t m = Legal(key); m; m &= m - 1)
    entry.moves.push_back({__builtin_ctzll(m), values.at(i++)});
  return std::make_shared<const OpeningBook>(std::vector<BookEntry>{entry}, 1000);
}

TEST(OpeningBook, TheFileRoundTripsAndEveryDamageIsRefusedWithItsReason) {
  const OpeningBook& book = Book();
  const std::string bytes = book.Serialise("a test book\nsecond line");
  EXPECT_EQ(bytes.rfind("# a test book\n# second line\nTVOB", 0), 0u);
  std::string error;
  const auto again =
      OpeningBook::Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->NodesPerSearch(), book.NodesPerSearch());
  ASSERT_EQ(again->Entries().size(), book.Entries().size());
  for (size_t i = 0; i < book.Entries().size(); ++i) {
    EXPECT_EQ(again->Entries()[i].key, book.Entries()[i].key);
    EXPECT_EQ(again->Entries()[i].moves, book.Entries()[i].moves);
  }

  // A book whose fields are made wrong, checksum and all: what the loader says of it.
  const auto withChecksum = [](std::string b) {
    const size_t at = b.find("TVOB");
    b.resize(b.size() - 8);
    const uint64_t sum =
        search::weightsfile::Fnv1a(reinterpret_cast<const uint8_t*>(b.data()) + at, b.size() - at);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>((sum >> (8 * i)) & 0xff));
    return b;
  };
  const std::string hand = HandBook({50, 50, -20, -200})->Serialise("hand");
  const size_t binary = hand.find("TVOB");
  const size_t firstEntry = binary + 4 + 20;
  std::string version = hand, size = hand, square = hand, twice = hand, turned = hand;
  version[binary + 4] = 2;
  size[binary + 8] = 10;
  square[firstEntry + 18] = 0;  // its first move on A1
  std::string notStored = hand;
  const Key image{search::book::MapBits(1, Stored(Diagonal).mine),
                  search::book::MapBits(1, Stored(Diagonal).theirs)};
  for (int i = 0; i < 8; ++i) {
    notStored[firstEntry + static_cast<size_t>(i)] =
        static_cast<char>((image.mine >> (8 * i)) & 0xff);
    notStored[firstEntry + 8 + static_cast<size_t>(i)] =
        static_cast<char>((image.theirs >> (8 * i)) & 0xff);
  }
  std::string flipped = hand;
  flipped[flipped.size() - 20] ^= 0x10;
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"empty", "", "not an opening book (it does not start with TVOB after its header)"},
      {"weights", "# weights\nTVPW....",
       "not an opening book (it does not start with TVOB after its header)"},
      {"header without end", "# a header", "the file ends inside its text header"},
      {"cut in its sizes", hand.substr(0, binary + 12), "the file is truncated inside its sizes"},
      {"cut short", hand.substr(0, hand.size() - 3),
       "the checksum does not match: the file is corrupted or cut short"},
      {"a bit flipped", flipped, "the checksum does not match: the file is corrupted or cut short"},
      {"another version", withChecksum(version),
       "the file is version 2; this program reads version 1"},
      {"another size", withChecksum(size), "the book is for the 10 x 10 board, not the 8 x 8 one"},
      {"an illegal move", withChecksum(square), "entry 1 values a move that is not legal"},
      {"not in its stored form", withChecksum(notStored), "entry 1 is not in its stored form"},
      {"entries missing", withChecksum(hand.substr(0, hand.size() - 8 - 6) + std::string(8, '\0')),
       "entry 1 is cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(
        OpeningBook::Parse(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), why));
    EXPECT_EQ(why, c.error);
  }
  std::ostringstream log;
  EXPECT_FALSE(search::LoadBookOrFallBack(reinterpret_cast<const uint8_t*>(flipped.data()),
                                          flipped.size(), log));
  EXPECT_EQ(log.str(),
            "tavolen: the opening book did not load (the checksum does not match: the file is "
            "corrupted or cut short); Master searches every move\n");
}

TEST(OpeningBook, TheGamesDrawPicksAmongTheMovesWithinTheMarginOfTheBest) {
  // In square order: 50, 50, -20 (within the margin of 100), -200 (not).
  const auto hand = HandBook({50, 50, -20, -200});
  const Key stored = Stored(Diagonal);
  std::vector<int> squares;
  for (uint64_t m = Legal(stored); m; m &= m - 1) squares.push_back(__builtin_ctzll(m));
  search::Limits limits;
  limits.openingBook = true;
  limits.book = hand;
  const search::Position position = PositionOf(stored);
  struct Case {
    float draw;
    int square;  // the index of the move chosen in square order
  };
  for (const Case& c : {Case{0.0f, 0}, Case{0.34f, 1}, Case{0.67f, 2}, Case{0.9999f, 2}}) {
    SCOPED_TRACE(c.draw);
    ListedDraws draws({c.draw});
    const auto answer = search::BookAnswer(position, limits, &draws);
    ASSERT_TRUE(answer);
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_TRUE(answer->fromBook);
    const int sq = (answer->move.row - 1) * 8 + answer->move.col - 1;
    EXPECT_EQ(sq, squares[static_cast<size_t>(c.square)]);
    EXPECT_EQ(answer->score, (std::vector<int32_t>{50, 50, -20})[static_cast<size_t>(c.square)]);
    EXPECT_EQ(answer->nodes, 0u);
  }
  // Without a draw, the best move; one move alone within the margin takes no draw.
  const auto best = search::BookAnswer(position, limits);
  ASSERT_TRUE(best);
  EXPECT_EQ((best->move.row - 1) * 8 + best->move.col - 1, squares[0]);
  limits.book = HandBook({300, 50, -20, -200});
  ListedDraws none({});
  ASSERT_TRUE(search::BookAnswer(position, limits, &none));
  EXPECT_EQ(search::BookAnswer(position, limits, &none)->score, 300);

  // The switch off, another board, a position the book lacks: no answer.
  search::Limits off = limits;
  off.openingBook = false;
  EXPECT_FALSE(search::BookAnswer(position, off));
  EXPECT_FALSE(search::BookAnswer(PositionOf(After(stored, squares[0])), limits));
  std::string ten(100, '.');
  ten[44] = ten[55] = 'B';
  ten[45] = ten[54] = 'W';
  EXPECT_FALSE(search::BookAnswer(search::Position::FromCells(10, ten, 'B'), limits));
}

// Master (Player 2) in the match's own turn flow, its source given the game's random source.
struct BookGame {
  engine::ClockRandom random;
  engine::Match match{random};
  search::SearchMoveSource master;

  BookGame(uint32_t seed, bool book) : master(Limits(book), &random) {
    match.StartUp();
    random.Seed(seed);
    match.SetComputerMoveSource(&master);
    match.SetSkill(engine::Skill::Master);
  }

  static search::Limits Limits(bool book) {
    search::Limits limits;
    limits.nodes = 20000 / BudgetDivisor;
    limits.tableMegabytes = 1;
    limits.openingBook = book;
    return limits;
  }

  // Player 1 plays the book's best move, or where the book ends its first legal square.
  void PersonMoves() {
    if (const auto best = search::BookAnswer(match.Now(), Limits(true))) {
      match.PlaySquare(static_cast<int16_t>(best->move.row), static_cast<int16_t>(best->move.col));
      return;
    }
    const std::vector<engine::Square> legal = match.Now().LegalSquares();
    ASSERT_FALSE(legal.empty());
    match.PlaySquare(legal.front().row, legal.front().col);
  }

  // The ticks until Master moved (0 if not within 40).
  int TicksToMastersMove() {
    const engine::Position before = match.Now();
    for (int t = 1; t <= 40; ++t) {
      match.ComputerReplyTick();
      if (!(match.Now() == before)) return t;
    }
    return 0;
  }
};

TEST(OpeningBook, MasterPlaysABookMoveAtOnceAtTheGamesUsualTick) {
  BookGame game(3, true);
  int fromBook = 0;
  for (int turn = 0; turn < 6; ++turn) {
    game.PersonMoves();
    ASSERT_EQ(game.match.ToMove(), engine::Player2);
    const engine::Position position = game.match.Now();
    const bool inBook = search::BookAnswer(position, BookGame::Limits(true)).has_value();
    const int searches = game.master.Searches();
    EXPECT_EQ(game.TicksToMastersMove(), 15);
    EXPECT_EQ(game.master.Searches(), searches + (inBook ? 0 : 1));
    EXPECT_EQ(game.master.LastResult().fromBook, inBook);
    if (!inBook) break;
    ++fromBook;
    // The move played is one of the book's, within the margin of its best.
    const std::vector<engine::TurnMade> turns = game.match.TurnsMade();
    const engine::TurnMade played = turns.back();
    const search::Square square{played.row, played.col};
    const auto best = search::BookAnswer(position, BookGame::Limits(true));
    EXPECT_TRUE(position.IsLegal({played.row, played.col}));
    EXPECT_GE(game.master.LastResult().score, best->score - search::BookMargin);
    EXPECT_EQ(game.master.LastResult().move, square);
  }
  EXPECT_GE(fromBook, 2);

  // With the switch off, the same game searches from its first reply.
  BookGame searching(3, false);
  searching.PersonMoves();
  EXPECT_EQ(searching.TicksToMastersMove(), 15);
  EXPECT_EQ(searching.master.Searches(), 1);
  EXPECT_FALSE(searching.master.LastResult().fromBook);
}

// The first moves of a game of Master against the noiseless Expert from the diagonal start,
// Master to open, with the match's random source seeded by `seed`.
std::vector<engine::TurnMade> Opening(uint32_t seed) {
  BookGame game(seed, true);
  game.match.SetFirstPlayer(engine::Player2);
  engine::SelfPlay play(game.match, &game.master);
  play.SetSkills(engine::Skill::Expert, engine::Skill::Master);
  for (int turn = 0; turn < 8; ++turn) play.PlayTurn();
  return game.match.TurnsMade();
}

TEST(OpeningBook, TwoSeedsOpenDifferentlyAndOneSeedAlwaysTheSame) {
  std::set<std::vector<std::pair<int, int>>> openings;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    const std::vector<engine::TurnMade> first = Opening(seed);
    EXPECT_EQ(Opening(seed), first) << "seed " << seed;
    std::vector<std::pair<int, int>> squares;
    for (const engine::TurnMade& t : first) squares.emplace_back(t.row, t.col);
    openings.insert(squares);
  }
  EXPECT_GE(openings.size(), 3u);
}

}  // namespace
}  // namespace searchtest
