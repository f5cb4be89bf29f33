// SPDX-License-Identifier: GPL-3.0-or-later
// The learned evaluation's file: what is written reads back, and every damaged file is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "search/BitBoard.h"
#include "search/LargeBoardWeights.h"
#include "search/PatternEvaluation.h"
#include "search/PatternWeights.h"
#include "search/WeightsFile.h"

namespace searchtest {
namespace {

using search::PatternWeights;

// Weights that differ from square to square and stage to stage, so that a misplaced byte
// changes some evaluation.
PatternWeights Patterned() {
  // Stage and index are not mixed into the values directly: one generator runs on through all
  // stages, so a given index gets a different draw in each. The seed is fixed, so every call
  // returns equal weights, and tests may call this again instead of keeping a copy.
  PatternWeights w;
  uint32_t x = 12345;
  for (int s = 0; s < search::EvalStages; ++s) {
    int16_t* stage = w.Stage(s);
    for (int k = 0; k < PatternWeights::StageSize; ++k) {
      // Unsigned arithmetic wraps at 32 bits by definition. The draw comes from the upper half
      // because the low bits of such a generator repeat after short periods.
      x = x * 1103515245u + 12345u;
      // The remainder is 0 to 400, so weights run from -200 to 200. The cast to int comes before
      // the subtraction, which in unsigned arithmetic would wrap instead of going negative.
      stage[k] = static_cast<int16_t>(static_cast<int>((x >> 16) % 401) - 200);
    }
    // Stage 1 and depth 3 give 1003, -2 and 53. The middle number is negative wherever d exceeds
    // s, so signs are tested on the way through the file too.
    for (int d = 0; d < search::ProbCutDepths; ++d) w.ProbCut(s, d) = {1000 + d, s - d, 50 + s * d};
  }
  return w;
}

// The length is passed along with the pointer, so zero bytes inside the binary part do not end the
// input. A refused file gives a null pointer, with the reason in `error`.
std::shared_ptr<const PatternWeights> ParseText(const std::string& bytes, std::string& error) {
  return PatternWeights::Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
}

// Some positions of every stage: discs scattered by a fixed sequence.
std::vector<std::pair<uint64_t, uint64_t>> Positions() {
  std::vector<std::pair<uint64_t, uint64_t>> out;
  // The state carries over from one position to the next. It must not start at zero, which these
  // shifts would never leave.
  uint64_t x = 0x9E3779B97F4A7C15ull;
  for (int discs = 4; discs <= 64; discs += 3) {
    uint64_t mine = 0, theirs = 0;
    for (int i = 0; i < discs; ++i) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      // The low six bits choose the square and bit 8 the side. A square drawn again keeps its
      // first disc, so the two masks never overlap.
      const uint64_t bit = uint64_t{1} << (x % 64);
      ((x >> 8) & 1 ? mine : theirs) |= bit & ~(mine | theirs);
    }
    out.emplace_back(mine, theirs);
  }
  return out;
}

// The evaluation as the training fits it: every placement read square by square.
int32_t SquareBySquare(const PatternWeights& w, uint64_t mine, uint64_t theirs, int moves,
                       int opponentMoves) {
  namespace p = search::patterns;
  const int empties = 64 - std::popcount(mine | theirs);
  // The number of empties picks the stage, and every term below is read from that one stage's
  // array. The move counts are plain offsets into it and are not checked here.
  const int16_t* stage = w.Stage(search::StageOf(empties));
  int32_t score = stage[PatternWeights::Constant] + stage[PatternWeights::MoverMobility + moves] +
                  stage[PatternWeights::OpponentMobility + opponentMoves] +
                  stage[PatternWeights::Parity + (empties % 2 == 0 ? 0 : 1)];
  // Placements of the same shape share one table: tableOffset finds the table within the stage,
  // and the placement's index finds the entry for the discs on its squares.
  for (int i = 0; i < p::PlacementCount; ++i) {
    const p::Placement& pl = p::TheLayout.placements[static_cast<size_t>(i)];
    score += stage[p::TheLayout.shapes[static_cast<size_t>(pl.shape)].tableOffset +
                   p::PlacementIndex(pl, mine, theirs)];
  }
  // A sum of 7000 comes back as 6400. The evaluation compared with this one has to hold the same
  // limits, or the two would differ on extreme sums.
  return std::clamp(score, -6400, 6400);
}

TEST(PatternWeights, RowsAndColumnsReadByTheByteGiveTheSquareBySquareIndex) {
  // Weights that differ for every index, and positions of every stage: a row read in the
  // wrong order or a column taken for another gives another sum.
  const PatternWeights w = Patterned();
  int lines = 0;
  // A negative row or column marks a reading that is not of that kind. The comparison adds 0 or 1,
  // so a reading counts once at most.
  for (const auto& r : search::patterns::Readings) lines += r.row >= 0 || r.column >= 0;
  EXPECT_EQ(lines, 16);  // 4 edges with their X squares, 12 inner rows and columns
  for (const auto& [mine, theirs] : Positions()) {
    EXPECT_EQ(search::PatternEvaluate(w, mine, theirs, 5, 9),
              SquareBySquare(w, mine, theirs, 5, 9));
    // The same discs with the sides and their move counts exchanged, so each mask is read in both
    // roles. The counts 5 and 9 are just arguments and need not be the position's real mobility.
    EXPECT_EQ(search::PatternEvaluate(w, theirs, mine, 9, 5),
              SquareBySquare(w, theirs, mine, 9, 5));
  }
}

TEST(PatternWeights, ReadBackGivesTheSameEvaluationsAndFits) {
  const PatternWeights w = Patterned();
  const std::string bytes = w.Serialise("made by a test\nsecond line");
  // rfind from position 0 can match only at the start, so this is a prefix test. Each line of the
  // note gets its own "# ", and the binary part follows directly after the last newline.
  EXPECT_EQ(bytes.rfind("# made by a test\n# second line\nTVPW", 0), 0u);
  std::string error;
  const auto back = ParseText(bytes, error);
  ASSERT_TRUE(back) << error;
  for (const auto& [mine, theirs] : Positions()) {
    EXPECT_EQ(search::PatternEvaluate(*back, mine, theirs, 7, 3),
              search::PatternEvaluate(w, mine, theirs, 7, 3));
  }
  for (int s = 0; s < search::EvalStages; ++s) {
    // The evaluations above touch only a few entries, so the whole stage is compared as well, at
    // two bytes a weight.
    EXPECT_EQ(std::memcmp(back->Stage(s), w.Stage(s), PatternWeights::StageSize * 2), 0);
    for (int d = 0; d < search::ProbCutDepths; ++d) {
      EXPECT_EQ(back->ProbCut(s, d).slope1024, w.ProbCut(s, d).slope1024);
      EXPECT_EQ(back->ProbCut(s, d).offset, w.ProbCut(s, d).offset);
      EXPECT_EQ(back->ProbCut(s, d).sigma, w.ProbCut(s, d).sigma);
    }
  }
}

// `w` as a version 1 file, from before the parity weights: each stage without its last two.
std::string VersionOneFile(const PatternWeights& w) {
  namespace wf = search::weightsfile;
  constexpr int OldStageSize = PatternWeights::StageSize - 2;
  std::string out;
  // The order is part of the format: these five numbers, then the squares of each shape, then all
  // weights, then all fits.
  for (const int v : {search::EvalStages, OldStageSize, search::MobilityTerms,
                      search::ProbCutDepths, search::patterns::ShapeCount})
    wf::PutU32(out, static_cast<uint32_t>(v));
  for (const auto& shape : search::patterns::TheLayout.shapes)
    wf::PutU32(out, static_cast<uint32_t>(shape.squares));
  for (int s = 0; s < search::EvalStages; ++s) {
    // The cast keeps the bit pattern, so -200 is written as 65336 and reads back as -200 when
    // taken as a signed 16-bit number.
    for (int k = 0; k < OldStageSize; ++k) wf::PutU16(out, static_cast<uint16_t>(w.Stage(s)[k]));
  }
  for (int s = 0; s < search::EvalStages; ++s) {
    for (int d = 0; d < search::ProbCutDepths; ++d) {
      wf::PutU32(out, static_cast<uint32_t>(w.ProbCut(s, d).slope1024));
      wf::PutU32(out, static_cast<uint32_t>(w.ProbCut(s, d).offset));
      wf::PutU32(out, static_cast<uint32_t>(w.ProbCut(s, d).sigma));
    }
  }
  return wf::Framed("an old file", 1, out);
}

TEST(PatternWeights, AVersionOneFileReadsWithItsParityWeightsZero) {
  const PatternWeights w = Patterned();
  std::string error;
  const auto old = ParseText(VersionOneFile(w), error);
  ASSERT_TRUE(old) << error;
  for (int s = 0; s < search::EvalStages; ++s) {
    SCOPED_TRACE(s);
    // Parity is the index of the first parity weight, so this compares exactly the weights an old
    // stage has.
    EXPECT_EQ(std::memcmp(old->Stage(s), w.Stage(s), PatternWeights::Parity * 2), 0);
    EXPECT_EQ(old->Stage(s)[PatternWeights::Parity], 0);
    EXPECT_EQ(old->Stage(s)[PatternWeights::Parity + 1], 0);
    // The fits lie behind all the weights, so a reader that took the wrong stage size would find
    // other numbers here.
    EXPECT_EQ(old->ProbCut(s, 5).sigma, w.ProbCut(s, 5).sigma);
  }
  // The parity weights count in the new format: the even and the odd weight of a stage.
  PatternWeights parity;
  // Only these two weights are set, so each evaluation below is the parity term alone. 20 and 19
  // empties must fall in the same stage for both to be seen.
  parity.Stage(search::StageOf(20))[PatternWeights::Parity] = 150;
  parity.Stage(search::StageOf(20))[PatternWeights::Parity + 1] = -70;
  const auto back = ParseText(parity.Serialise("x"), error);
  ASSERT_TRUE(back) << error;
  const uint64_t discs = 0x0000FFFFFFFFF000ull;  // 36 discs: 28 empties, another stage
  const uint64_t mine = 0x0000000FFFFFF000ull, theirs = discs & ~mine;
  EXPECT_EQ(search::PatternEvaluate(*back, mine, theirs, 0, 0), 0);
  const uint64_t mine20 = mine | 0xFF00000000000000ull;  // 44 discs: 20 empties
  const uint64_t mine19 = mine20 | 0x1ull;               // 45 discs: 19 empties
  EXPECT_EQ(search::PatternEvaluate(*back, mine20, theirs, 0, 0), 150);
  EXPECT_EQ(search::PatternEvaluate(*back, mine19, theirs, 0, 0), -70);
}

// Where the binary part starts in a serialised file.
size_t BinaryStart(const std::string& bytes) {
  // The first match counts, so a note passed to Serialise must not contain these four letters.
  return bytes.find("TVPW");
}

struct Damage {
  const char* what;
  // Changes a fresh copy of the good file in place.
  std::function<void(std::string&)> apply;
  const char* reason;  // a part of the error the loader must give
};

TEST(PatternWeights, RefusesEveryDamagedFileAndSaysWhy) {
  const std::string good = Patterned().Serialise("test weights");
  const size_t bin = BinaryStart(good);
  // Four bytes of magic, six four-byte numbers starting with the version, then one four-byte size
  // per shape. The first shape's size is therefore at bin + 28.
  const size_t weightsStart = bin + 4 + 6 * 4 + search::patterns::ShapeCount * 4;
  // Each case must get past the checks that come before its own: a changed weight or fit leaves
  // all sizes valid, so only the checksum can reveal it. Numbers are stored low byte first, so
  // setting one byte is enough to change the version or a size.
  const std::vector<Damage> cases = {
      {"empty", [](std::string& b) { b.clear(); }, "not a weights file"},
      {"header without its newline", [](std::string& b) { b = "# no end"; }, "text header"},
      {"wrong magic", [bin](std::string& b) { b[bin + 1] = 'X'; }, "not a weights file"},
      {"another version", [bin](std::string& b) { b[bin + 4] = 4; }, "version 4"},
      {"version 1 with this version's stage size", [bin](std::string& b) { b[bin + 4] = 1; },
       "sizes"},
      {"a larger board's file",
       [](std::string& b) { b = search::LargeBoardWeights(10).Serialise("x"); },
       "the file is version 2; this program reads version 3 for 8 x 8"},
      {"another number of stages", [bin](std::string& b) { b[bin + 8] = 9; }, "sizes"},
      {"another shape size", [bin](std::string& b) { b[bin + 28] = 8; }, "sizes"},
      {"cut inside the sizes", [bin](std::string& b) { b.resize(bin + 12); }, "truncated"},
      {"cut in its last size", [weightsStart](std::string& b) { b.resize(weightsStart - 1); },
       "truncated inside its sizes"},
      {"cut inside the weights", [weightsStart](std::string& b) { b.resize(weightsStart + 1001); },
       "truncated"},
      {"last byte missing", [](std::string& b) { b.pop_back(); }, "truncated"},
      {"a byte more", [](std::string& b) { b.push_back('\0'); }, "after its end"},
      {"a weight changed", [weightsStart](std::string& b) { b[weightsStart + 777] ^= 0x10; },
       "checksum"},
      {"a fit changed", [](std::string& b) { b[b.size() - 20] ^= 1; }, "checksum"},
      {"the checksum changed", [](std::string& b) { b[b.size() - 3] ^= 0x40; }, "checksum"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.apply(bytes);
    std::string error;
    EXPECT_FALSE(ParseText(bytes, error));
    // The reason is compared as well, since a file refused for some other cause would otherwise
    // pass unnoticed.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(PatternWeights, AFileThatDoesNotLoadIsReportedInOneLineAndGivesNoWeights) {
  std::string bytes = Patterned().Serialise("x");
  // Half the file still holds the header and the magic, so the loader gets as far as comparing
  // lengths. Both lengths in the message count from the magic, without the text header.
  bytes.resize(bytes.size() / 2);
  std::ostringstream log;
  EXPECT_FALSE(search::LoadWeightsOrFallBack(reinterpret_cast<const uint8_t*>(bytes.data()),
                                             bytes.size(), log));
  EXPECT_EQ(
      log.str(),
      "tavolen: the learned evaluation did not load (the file is truncated: its binary part has " +
          std::to_string(bytes.size() - BinaryStart(bytes)) + " bytes of " +
          std::to_string(Patterned().Serialise("x").size() - BinaryStart(bytes)) +
          "); Master uses the hand-weighted evaluation\n");
  // A file that loads must write nothing to the log.
  std::ostringstream quiet;
  const std::string good = Patterned().Serialise("x");
  EXPECT_TRUE(search::LoadWeightsOrFallBack(reinterpret_cast<const uint8_t*>(good.data()),
                                            good.size(), quiet));
  EXPECT_EQ(quiet.str(), "");
}

// Checks only that the embedded bytes parse, not what the weights are worth in play.
TEST(PatternWeights, TheBuiltInWeightsLoad) {
  // The build assembles search/weights/master-8x8.weights into the library.
  EXPECT_NE(search::BuiltInWeights(), nullptr);
}

}  // namespace
}  // namespace searchtest
