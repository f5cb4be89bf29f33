// SPDX-License-Identifier: GPL-3.0-or-later
// The larger boards' learned evaluation: its placements, what it reads, its file and loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RandomPositions.h"
#include "search/FindMove.h"
#include "search/LargeBoardEvaluation.h"
#include "search/LargeBoardWeights.h"
#include "search/MidgameSearch.h"
#include "search/PatternWeights.h"
#include "search/WeightsFileFields.h"

namespace searchtest {
namespace {

namespace lb = search::largeboard;
using search::LargeBoardWeights;

template <int N>
void CheckPlacements() {
  SCOPED_TRACE(N);
  const std::array<int, lb::ShapeCount> expected = {8, 8, 4, 8, 4};
  std::array<int, lb::ShapeCount> perShape{};
  std::set<std::set<int>> seen;
  for (const lb::Placement& p : lb::Placements<N>) {
    ++perShape[static_cast<size_t>(p.shape)];
    EXPECT_EQ(p.count, lb::ShapeDefinitions[static_cast<size_t>(p.shape)].count);
    EXPECT_EQ(p.tableOffset, lb::Tables.offset[static_cast<size_t>(p.shape)]);
    std::set<int> squares;
    for (int k = 0; k < p.count; ++k) {
      const int sq = p.square[static_cast<size_t>(k)];
      EXPECT_GE(sq, 0);
      EXPECT_LT(sq, N * N);
      squares.insert(sq);
      // Every shape keeps to its corner: within eight rows and columns of it.
      const int row = sq / N, col = sq % N;
      EXPECT_TRUE(std::min(row, N - 1 - row) < 8 && std::min(col, N - 1 - col) < 8) << sq;
    }
    EXPECT_EQ(static_cast<int>(squares.size()), p.count) << "a square read twice";
    EXPECT_TRUE(seen.insert(squares).second) << "two placements on the same squares";
    // Its first square is a corner, or (for the row in from the edge) next to an edge's end.
    const int first = p.square[0];
    const int r = first / N, c = first % N;
    const bool corner = (r == 0 || r == N - 1) && (c == 0 || c == N - 1);
    EXPECT_TRUE(p.shape == 3 ? !corner && (r == 0 || r == N - 1 || c == 0 || c == N - 1) : corner);
  }
  EXPECT_EQ(perShape, expected);
}

TEST(LargeBoardWeights, EveryPlacementLiesOnTheBoardOnDistinctSquares) {
  CheckPlacements<10>();
  CheckPlacements<16>();
  CheckPlacements<20>();
}

// A board drawn as rows: 'M' the mover's discs, 'T' the opponent's, '.' empty.
template <int N>
search::BitBoard<N> Board(const std::vector<std::string>& rows) {
  search::SquareBits<N> mine, theirs;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      const char cell = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (cell == 'M') mine.Set(r * N + c);
      if (cell == 'T') theirs.Set(r * N + c);
    }
  }
  return search::BitBoard<N>(mine, theirs);
}

// The four centre squares of a 10 x 10 board and one more disc.
std::vector<std::string> TenByTenWith(int row, int col, char disc) {
  std::vector<std::string> rows(10, std::string(10, '.'));
  rows[4][4] = rows[5][5] = 'T';
  rows[4][5] = rows[5][4] = 'M';
  rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = disc;
  return rows;
}

TEST(LargeBoardWeights, EachShapeReadsItsSquaresInBaseThreeFromTheCorner) {
  // Only a few table entries carry weight, each a different power of ten, so the sum tells
  // which placements saw the disc and where in their reading it stood.
  const int edge = lb::Tables.offset[0], block = lb::Tables.offset[1],
            square = lb::Tables.offset[2];
  LargeBoardWeights w(10);
  for (int s = 0; s < search::LargeEvalStages; ++s) {
    int16_t* stage = w.Stage(s);
    stage[edge + 2187] = 1;           // the edge's second square (3^7) the mover's
    stage[block + 6561] = 10;         // the 2 x 5 block's second square (3^8) the mover's
    stage[block + 81] = 100;          // the turned 2 x 5 block's sixth square (3^4) the mover's
    stage[square + 2187] = 1000;      // the 3 x 3 block's second square (3^7) the mover's
    stage[square + 2 * 2187] = 3000;  // the same square the opponent's
  }
  struct Case {
    const char* what;
    int row, col;
    char disc;
    int32_t score;
  };
  const Case cases[] = {
      {"B1, next to the top left corner", 0, 1, 'M', 1111},
      {"A2, turned: the 3 x 3 block reads it as its fourth square", 1, 0, 'M', 111},
      {"I10, next to the bottom right corner", 9, 8, 'M', 1111},
      {"J9, turned", 8, 9, 'M', 111},
      {"B1 the opponent's", 0, 1, 'T', 3000},
      {"C1, another square", 0, 2, 'M', 0},
      {"the corner itself", 0, 0, 'M', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(
        search::LargeBoardEvaluate<10>(w, Board<10>(TenByTenWith(c.row, c.col, c.disc)), 3, 4),
        c.score);
  }
}

TEST(LargeBoardWeights, TheOtherTermsCountMovesFrontierStableDiscsAndParity) {
  LargeBoardWeights w(10);
  const auto b = Board<10>(TenByTenWith(0, 0, 'M'));  // 95 empties: the last stage
  int16_t* stage = w.Stage(search::LargeStageOf(95, 10));
  stage[LargeBoardWeights::MoverMobility + 3] = 1;
  stage[LargeBoardWeights::OpponentMobility + 63] = 10;  // 70 moves count as 63
  // Empty squares next to the opponent's two discs: 10; next to the mover's: 10 + 3.
  stage[LargeBoardWeights::MoverFrontier + 10] = 100;
  stage[LargeBoardWeights::OpponentFrontier + 13] = 1000;
  stage[LargeBoardWeights::MoverStable + 1] = 2000;  // the corner
  stage[LargeBoardWeights::OpponentStable + 0] = 4000;
  stage[LargeBoardWeights::Constant + 1] = 8000;  // odd empties
  stage[LargeBoardWeights::Constant] = -30000;
  EXPECT_EQ(search::LargeBoardEvaluate<10>(w, b, 3, 70), 10000);  // 15111, within the board
  stage[LargeBoardWeights::Constant + 1] = -3000;
  EXPECT_EQ(search::LargeBoardEvaluate<10>(w, b, 3, 70), 4111);
}

// Weights that differ from entry to entry, with long runs of zeros as trained files have.
LargeBoardWeights Patterned(int size) {
  LargeBoardWeights w(size);
  uint32_t x = 777;
  for (int s = 0; s < search::LargeEvalStages; ++s) {
    int16_t* stage = w.Stage(s);
    for (int k = 0; k < LargeBoardWeights::StageSize; ++k) {
      x = x * 1103515245u + 12345u;
      if ((k / 5000) % 3 == 1)
        stage[k] = static_cast<int16_t>(static_cast<int>((x >> 16) % 601) - 300);
    }
  }
  w.Stage(0)[3] = -32000;
  w.Stage(0)[4] = 32000;
  w.Stage(search::LargeEvalStages - 1)[LargeBoardWeights::StageSize - 1] = 5;
  return w;
}

std::shared_ptr<const LargeBoardWeights> ParseText(const std::string& bytes, int size,
                                                   std::string& error) {
  return LargeBoardWeights::Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                  size, error);
}

TEST(LargeBoardWeights, ReadBackGivesTheSameWeightsAndIsSmall) {
  for (const int size : {10, 16, 20}) {
    SCOPED_TRACE(size);
    const LargeBoardWeights w = Patterned(size);
    const std::string bytes = w.Serialise("made by a test");
    EXPECT_EQ(bytes.rfind("# made by a test\nTVPW", 0), 0u);
    std::string error;
    const auto back = ParseText(bytes, size, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Size(), size);
    for (int s = 0; s < search::LargeEvalStages; ++s) {
      EXPECT_TRUE(
          std::equal(w.Stage(s), w.Stage(s) + LargeBoardWeights::StageSize, back->Stage(s)));
    }
    // A third of the weights are not 0: the zeros' runs take next to nothing.
    const size_t raw = size_t{search::LargeEvalStages} * LargeBoardWeights::StageSize * 2;
    EXPECT_LT(bytes.size(), raw / 2);
  }
  // All zeros: runs longer than one length word can count.
  const std::string zeros = LargeBoardWeights(10).Serialise("");
  std::string error;
  const auto back = ParseText(zeros, 10, error);
  ASSERT_TRUE(back) << error;
  EXPECT_LT(zeros.size(), 200u);
}

struct Damage {
  const char* what;
  std::function<void(std::string&)> apply;
  const char* reason;  // a part of the error the loader must give
};

// Recomputes the checksum of a file whose binary part starts at `bin`, so that a damage
// inside it reaches the checks behind the checksum.
void Reseal(std::string& b, size_t bin) {
  b.resize(b.size() - 8);
  const uint64_t sum =
      search::weightsfile::Fnv1a(reinterpret_cast<const uint8_t*>(b.data()) + bin, b.size() - bin);
  search::weightsfile::PutU32(b, static_cast<uint32_t>(sum));
  search::weightsfile::PutU32(b, static_cast<uint32_t>(sum >> 32));
}

TEST(LargeBoardWeights, RefusesEveryDamagedFileOrOneForAnotherSizeAndSaysWhy) {
  const std::string good = Patterned(16).Serialise("test weights");
  const size_t bin = good.find("TVPW");
  const size_t wordsAt = bin + 4 + (6 + lb::ShapeCount) * 4;
  const size_t streamAt = wordsAt + 4;
  const std::vector<Damage> cases = {
      {"empty", [](std::string& b) { b.clear(); }, "not a weights file"},
      {"header without its newline", [](std::string& b) { b = "# no end"; }, "text header"},
      {"wrong magic", [bin](std::string& b) { b[bin + 2] = 'X'; }, "not a weights file"},
      {"the 8 x 8 version", [bin](std::string& b) { b[bin + 4] = 1; }, "version 1"},
      {"an 8 x 8 file", [](std::string& b) { b = search::PatternWeights().Serialise("x"); },
       "the file is version 3; this program reads version 2 for the larger boards"},
      {"another board", [bin](std::string& b) { b[bin + 8] = 20; },
       "the file is for the 20 x 20 board, not the 16 x 16 one"},
      {"another number of stages", [bin](std::string& b) { b[bin + 12] = 9; }, "sizes"},
      {"another shape size", [bin](std::string& b) { b[bin + 32] = 8; }, "sizes"},
      {"cut inside the sizes", [bin](std::string& b) { b.resize(bin + 16); }, "truncated"},
      {"cut in the count of words", [streamAt](std::string& b) { b.resize(streamAt - 1); },
       "truncated inside its sizes"},
      {"cut inside the weights", [streamAt](std::string& b) { b.resize(streamAt + 999); },
       "truncated"},
      {"last byte missing", [](std::string& b) { b.pop_back(); }, "truncated"},
      {"a byte more", [](std::string& b) { b.push_back('\0'); }, "after its end"},
      {"a weight changed", [streamAt](std::string& b) { b[streamAt + 7777] ^= 0x10; }, "checksum"},
      {"the checksum changed", [](std::string& b) { b[b.size() - 3] ^= 0x40; }, "checksum"},
      {"a zero run too long",
       [bin, streamAt](std::string& b) {
         // The stream starts with weights 0, 1 and 2 of stage 0 as a run of three zeros.
         b[streamAt + 2] = static_cast<char>(0xff);
         b[streamAt + 3] = static_cast<char>(0xff);
         b[streamAt + 6] = static_cast<char>(0x00);
         b[streamAt + 7] = static_cast<char>(0x80);
         b[streamAt + 8] = static_cast<char>(0xff);
         b[streamAt + 9] = static_cast<char>(0xff);
         std::string grown = b.substr(0, streamAt + 10);
         for (int i = 0; i < 80; ++i) grown += b.substr(streamAt + 6, 4);
         grown += b.substr(streamAt + 10);
         b = grown;
         const uint32_t words = static_cast<uint32_t>((b.size() - 8 - (streamAt)) / 2);
         for (int i = 0; i < 4; ++i)
           b[streamAt - 4 + static_cast<size_t>(i)] = static_cast<char>((words >> (8 * i)) & 0xff);
         Reseal(b, bin);
       },
       "runs past the last stage"},
      {"one weight short",
       [bin, streamAt](std::string& b) {
         b.erase(b.size() - 10, 2);  // the last weight, 5
         const uint32_t words = static_cast<uint32_t>((b.size() - 8 - streamAt) / 2);
         for (int i = 0; i < 4; ++i)
           b[streamAt - 4 + static_cast<size_t>(i)] = static_cast<char>((words >> (8 * i)) & 0xff);
         Reseal(b, bin);
       },
       "weights of"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.apply(bytes);
    std::string error;
    EXPECT_FALSE(ParseText(bytes, 16, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_TRUE(ParseText(good, 16, error)) << error;
  EXPECT_FALSE(ParseText(good, 10, error));
  EXPECT_EQ(error, "the file is for the 16 x 16 board, not the 10 x 10 one");
}

TEST(LargeBoardWeights, AFileThatDoesNotLoadIsReportedInOneLineAndGivesNoWeights) {
  const std::string good = Patterned(20).Serialise("x");
  std::ostringstream log;
  EXPECT_FALSE(search::LoadLargeWeightsOrFallBack(reinterpret_cast<const uint8_t*>(good.data()),
                                                  good.size(), 10, log));
  EXPECT_EQ(log.str(),
            "tavolen: the learned 10 x 10 evaluation did not load (the file is for the 20 x 20 "
            "board, not the 10 x 10 one); Master uses the hand-weighted evaluation there\n");
  std::ostringstream quiet;
  EXPECT_TRUE(search::LoadLargeWeightsOrFallBack(reinterpret_cast<const uint8_t*>(good.data()),
                                                 good.size(), 20, quiet));
  EXPECT_EQ(quiet.str(), "");
}

// A middle game of a 16 x 16 board: a search with weights for another size must play as
// the hand-weighted one; with its own size's weights it evaluates with them.
TEST(LargeBoardWeights, TheSearchUsesWeightsOfItsOwnSizeOnly) {
  std::string cells(256, '.');
  const char* middle[] = {"..BWB...", ".WWBBW..", "..BWWB..", "...WB...", "..B.W..."};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 8; ++c) cells[static_cast<size_t>((r + 5) * 16 + c + 4)] = middle[r][c];
  const auto position = search::Position::FromCells(16, cells, 'B');
  search::Limits hand;
  hand.nodes = 3000;
  hand.learnedEvaluation = false;
  search::Limits other = hand;
  other.learnedEvaluation = true;
  other.largeWeights = std::make_shared<const LargeBoardWeights>(Patterned(10));
  const search::SearchResult a = search::FindMove(position, hand);
  const search::SearchResult b = search::FindMove(position, other);
  EXPECT_EQ(a.move, b.move);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.nodes, b.nodes);

  const auto own = std::make_shared<const LargeBoardWeights>(Patterned(16));
  search::SearchBudget budget(search::Limits{}, nullptr);
  search::TranspositionTable table(1);
  search::Limits limits;
  limits.largeWeights = own;
  const search::MidgameSearch<16> midgame(budget, table, limits);
  const search::BitBoard<16> board = [&] {
    search::SquareBits<16> mine, theirs;
    for (int s = 0; s < 256; ++s) {
      if (cells[static_cast<size_t>(s)] == 'B') mine.Set(s);
      if (cells[static_cast<size_t>(s)] == 'W') theirs.Set(s);
    }
    return search::BitBoard<16>(mine, theirs);
  }();
  EXPECT_EQ(midgame.Evaluate(board, board.Moves()),
            search::LargeBoardEvaluate<16>(*own, board, board.Moves().Count(),
                                           board.OpponentMoves().Count()));
}

// Minimax over the learned evaluation, every move at every node, no bounds, no table.
template <int N>
int32_t PlainNegamax(const search::BitBoard<N>& b, int depth, const LargeBoardWeights& w) {
  using Search = search::MidgameSearch<N>;
  search::SquareBits<N> moves = b.Moves();
  if (depth == 0 || !moves.Any()) {
    if (!moves.Any() && !b.OpponentMoves().Any()) return Search::Terminal(b);
    if (depth == 0)
      return search::LargeBoardEvaluate<N>(w, b, moves.Count(), b.OpponentMoves().Count());
    return -PlainNegamax<N>(b.Passed(), depth, w);
  }
  int32_t best = -Search::Infinity;
  while (moves.Any()) {
    const int sq = moves.PopFirst();
    best = std::max(best, -PlainNegamax<N>(b.Play(sq, b.Flips(sq)), depth - 1, w));
  }
  return best;
}

template <int N>
void CheckAgainstNegamax() {
  using Search = search::MidgameSearch<N>;
  const LargeBoardWeights w = Patterned(N);
  search::Limits limits;
  limits.largeWeights =
      std::shared_ptr<const LargeBoardWeights>(std::shared_ptr<const LargeBoardWeights>(), &w);
  for (const unsigned seed : {1u, 2u, 3u}) {
    for (const int plies : {10, N * N / 2, N * N - 12}) {
      const search::BitBoard<N> b = AfterRandomMoves<N>(seed, plies);
      for (int depth = 1; depth <= 3; ++depth) {
        SCOPED_TRACE(testing::Message() << N << " x " << N << ", seed " << seed << ", " << plies
                                        << " plies, depth " << depth);
        search::SearchBudget budget(limits, nullptr);
        search::TranspositionTable table(1);
        Search midgame(budget, table, limits);
        EXPECT_EQ(midgame.Search(b, depth, -Search::Infinity, Search::Infinity),
                  PlainNegamax<N>(b, depth, w));
      }
    }
  }
}

TEST(LargeBoardWeights, TheSearchOverTheLearnedEvaluationIsFullWidthMinimax) {
  CheckAgainstNegamax<10>();
  CheckAgainstNegamax<16>();
}

// The game's Master keeps the hand-weighted evaluation on 10 x 10: the built-in learned
// weights play only when asked for. Three middle games, each searched three ways.
TEST(LargeBoardWeights, TheBuiltInWeightsPlayOnlyWhenAskedFor) {
  int differing = 0;
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const search::BitBoard<10> b = AfterRandomMoves<10>(seed, 30);
    std::string cells;
    for (int sq = 0; sq < 100; ++sq) {
      cells += b.Mine().Test(sq) ? 'B' : b.Theirs().Test(sq) ? 'W' : '.';
    }
    const auto position = search::Position::FromCells(10, cells, 'B');
    search::Limits game;
    game.nodes = 4000;
    search::Limits hand = game;
    hand.learnedEvaluation = false;
    search::Limits learned = game;
    learned.builtInLargeWeights = true;
    const search::SearchResult byDefault = search::FindMove(position, game);
    const search::SearchResult handWeighted = search::FindMove(position, hand);
    const search::SearchResult withWeights = search::FindMove(position, learned);
    EXPECT_EQ(byDefault.move, handWeighted.move);
    EXPECT_EQ(byDefault.score, handWeighted.score);
    EXPECT_EQ(byDefault.nodes, handWeighted.nodes);
    if (withWeights.score != handWeighted.score || withWeights.nodes != handWeighted.nodes) {
      ++differing;
    }
  }
  // The learned evaluation's scores are hundredths of a disc, the hand-weighted one's its own
  // units: asked for, the weights change the search.
  EXPECT_GT(differing, 0);
}

TEST(LargeBoardWeights, TheBuiltInWeightsLoadForTheSizesThatHaveThem) {
  // The build assembles search/weights/master-10x10.weights into the library; 16 x 16 and
  // 20 x 20 have none (their learned weights did not beat the hand-weighted evaluation).
  const LargeBoardWeights* ten = search::BuiltInLargeWeights(10);
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->Size(), 10);
  EXPECT_EQ(search::BuiltInLargeWeights(16), nullptr);
  EXPECT_EQ(search::BuiltInLargeWeights(20), nullptr);
  EXPECT_EQ(search::BuiltInLargeWeights(8), nullptr);
}

}  // namespace
}  // namespace searchtest
