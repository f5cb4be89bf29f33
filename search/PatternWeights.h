// SPDX-License-Identifier: GPL-3.0-or-later
// The learned 8 x 8 evaluation's numbers: pattern weights per stage and ProbCut fits, and their
// file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PatternShapes.h"

namespace search {

// The game is cut into stages by the number of empty squares, each with its own weights:
// what an edge is worth changes as the board fills.
inline constexpr int EvalStages = 10;
inline constexpr int EmptiesPerStage = 6;
constexpr int StageOf(int empties) {
  return empties <= 0 ? 0 : std::min(EvalStages - 1, (empties - 1) / EmptiesPerStage);
}
// Mobility terms: a weight for each count of the mover's moves and one for each count of
// the opponent's, counts from MobilityTerms - 1 up sharing the last.
inline constexpr int MobilityTerms = 40;

// How a shallow search predicts a deeper one at one stage and depth: deep is about
// slope * shallow + offset, with residuals of standard deviation sigma (all in the
// evaluation's units, the slope in 1/1024). A sigma of 0 means "not fitted": never cut.
struct ProbCutFit {
  int32_t slope1024 = 1024;
  int32_t offset = 0;
  int32_t sigma = 0;
};
inline constexpr int ProbCutDepths = 31;  // fits for depths 0 to 30

// Scores are hundredths of a disc for the side to move. Weights of one stage are laid out
// as every shape's table (patterns::Shape::tableOffset), then the mover's mobility terms,
// the opponent's, one constant, and a weight for an even and one for an odd number of empty
// squares (who is likely to play last changes every ply, within a stage too).
class PatternWeights {
 public:
  static constexpr int MoverMobility = patterns::PatternWeightsPerStage;
  static constexpr int OpponentMobility = MoverMobility + MobilityTerms;
  static constexpr int Constant = OpponentMobility + MobilityTerms;
  static constexpr int Parity = Constant + 1;  // + 0 for even empties, + 1 for odd
  static constexpr int StageSize = Parity + 2;
  // Version 1 had no parity weights.
  static constexpr uint32_t Version = 3;

  PatternWeights();  // all weights 0, nothing fitted

  int16_t* Stage(int stage) { return weights_.data() + static_cast<size_t>(stage) * StageSize; }
  const int16_t* Stage(int stage) const {
    return weights_.data() + static_cast<size_t>(stage) * StageSize;
  }
  ProbCutFit& ProbCut(int stage, int depth) {
    return probCut_[static_cast<size_t>(stage * ProbCutDepths + depth)];
  }
  const ProbCutFit& ProbCut(int stage, int depth) const {
    return probCut_[static_cast<size_t>(stage * ProbCutDepths + depth)];
  }

  // The file: lines of text starting with '#' (what made it), then "TVPW", the version,
  // the sizes, the weights and the fits little-endian, and a 64-bit FNV-1a checksum of the
  // binary part. Returns null and says why in `error` for anything else.
  static std::shared_ptr<const PatternWeights> Parse(const uint8_t* data, size_t size,
                                                     std::string& error);
  // The file's bytes; each line of `header` gets a "# " in front.
  std::string Serialise(const std::string& header) const;

 private:
  std::vector<int16_t> weights_;
  std::vector<ProbCutFit> probCut_;
};

// Parses `data` as a weights file; on failure writes one line to `log` saying why and that
// Master uses the hand-weighted evaluation instead, and returns null.
std::shared_ptr<const PatternWeights> LoadWeightsOrFallBack(const uint8_t* data, size_t size,
                                                            std::ostream& log);

// The weights built into the program, parsed on first use; null when they do not load,
// in which case the reason goes to standard error once for the whole process.
const PatternWeights* BuiltInWeights();

}  // namespace search
