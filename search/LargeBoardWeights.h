// SPDX-License-Identifier: GPL-3.0-or-later
// The learned evaluation's numbers for one larger board (10, 16 or 20 squares a side), and
// their file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LargeBoardShapes.h"

namespace search {

// Stages cut the game by the share of the board still empty, ten alike on every size.
inline constexpr int LargeEvalStages = 10;
constexpr int LargeStageOf(int empties, int size) {
  const int playable = size * size - 4;
  return empties <= 0 ? 0
                      : std::min(LargeEvalStages - 1, (empties - 1) * LargeEvalStages / playable);
}
// A weight for each count of the mover's moves and of the opponent's, counts from
// LargeMobilityTerms - 1 up sharing the last: on 20 x 20 a side can have fifty moves.
inline constexpr int LargeMobilityTerms = 64;
// The same for the empty squares next to a side's discs (the other side's moves to come).
inline constexpr int LargeFrontierTerms = 128;
// And for the discs along the edges that can never turn (at most 4 * 20 - 4).
inline constexpr int LargeStableTerms = 80;

// Scores are hundredths of a disc for the side to move. One stage's weights are every
// shape's table (largeboard::Tables), then the terms for the mover's mobility, the
// opponent's, the empty squares next to the opponent's discs, those next to the mover's,
// the mover's stable edge discs, the opponent's, and two constants: one for an even number
// of empty squares, one for an odd. No ProbCut fits: on these boards the search stays full
// width.
class LargeBoardWeights {
 public:
  static constexpr int MoverMobility = largeboard::PatternWeightsPerStage;
  static constexpr int OpponentMobility = MoverMobility + LargeMobilityTerms;
  static constexpr int MoverFrontier = OpponentMobility + LargeMobilityTerms;
  static constexpr int OpponentFrontier = MoverFrontier + LargeFrontierTerms;
  static constexpr int MoverStable = OpponentFrontier + LargeFrontierTerms;
  static constexpr int OpponentStable = MoverStable + LargeStableTerms;
  static constexpr int Constant = OpponentStable + LargeStableTerms;  // and Constant + 1
  static constexpr int StageSize = Constant + 2;
  static constexpr uint32_t Version = 2;

  explicit LargeBoardWeights(int size);  // all weights 0

  int Size() const { return size_; }
  int16_t* Stage(int stage) { return weights_.data() + static_cast<size_t>(stage) * StageSize; }
  const int16_t* Stage(int stage) const {
    return weights_.data() + static_cast<size_t>(stage) * StageSize;
  }

  // The file: lines of text starting with '#' (what made it), then "TVPW", the version,
  // the board's size, the stages and shapes, the count of 16-bit words that follow, the
  // weights stage by stage as those words little-endian (a run of zeros written as -32768
  // and its length), and a 64-bit FNV-1a checksum of the binary part. Returns null and says
  // why in `error` for anything else, and for a file made for another size than `size`.
  static std::shared_ptr<const LargeBoardWeights> Parse(const uint8_t* data, size_t bytes, int size,
                                                        std::string& error);
  // The file's bytes; each line of `header` gets a "# " in front.
  std::string Serialise(const std::string& header) const;

 private:
  int size_;
  std::vector<int16_t> weights_;
};

// Parses `data` as the weights of the `size` x `size` board; on failure writes one line to
// `log` saying why and that Master uses the hand-weighted evaluation there, and returns null.
std::shared_ptr<const LargeBoardWeights> LoadLargeWeightsOrFallBack(const uint8_t* data,
                                                                    size_t bytes, int size,
                                                                    std::ostream& log);

// The weights built into the program for `size` (10, 16 or 20), parsed on first use. Null
// for a size none were built in for (Master plays it hand-weighted by design, and says
// nothing), and when they do not load (the reason goes to standard error once).
const LargeBoardWeights* BuiltInLargeWeights(int size);

}  // namespace search
