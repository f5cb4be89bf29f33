// SPDX-License-Identifier: GPL-3.0-or-later
// The 8 x 8 weights file's sizes and body, read and written; its frame is WeightsFile.cpp's.
#include "PatternWeights.h"

#include "WeightsFile.h"

namespace search {

namespace {

using weightsfile::PutU16;
using weightsfile::PutU32;
using weightsfile::Reader;

// The version and the sizes: stages, a stage's weights, mobility terms, ProbCut depths,
// shapes, and each shape's squares. Version 2 is the larger boards' format. Version 1, from
// before the parity weights, still reads: its parity weights are 0.
constexpr uint32_t NoParityVersion = 1;
// The two parity weights stand last in a stage, so a version 1 stage is the current layout cut
// short by two, and every other weight keeps its offset.
constexpr int NoParityStageSize = PatternWeights::StageSize - 2;
constexpr weightsfile::Format PatternFileFormat{
    PatternWeights::Version, size_t{6} + patterns::ShapeCount, " for 8 x 8", NoParityVersion};

// Bytes after the sizes: two for each weight, then three 4-byte numbers for each stage and depth's
// fit. With 167,348 weights a stage that is 3,346,960 + 3,720 = 3,350,680.
size_t BodySize(int stageSize) {
  return static_cast<size_t>(EvalStages) * static_cast<size_t>(stageSize) * 2 +
         static_cast<size_t>(EvalStages) * ProbCutDepths * 3 * 4;
}

}  // namespace

PatternWeights::PatternWeights()
    : weights_(static_cast<size_t>(EvalStages) * StageSize, 0),
      probCut_(static_cast<size_t>(EvalStages) * ProbCutDepths) {}

// Reads in the exact order Serialise writes: sizes, weights, fits. Each failure returns null
// before any weights object is handed out.
std::shared_ptr<const PatternWeights> PatternWeights::Parse(const uint8_t* data, size_t size,
                                                            std::string& error) {
  weightsfile::Frame file;
  if (!file.Open(data, size, PatternFileFormat, error)) return nullptr;
  Reader& in = file.Fields();
  const int fileStageSize = file.Version() == NoParityVersion ? NoParityStageSize : StageSize;
  const uint32_t stages = in.U32();
  const uint32_t stageSize = in.U32();
  const uint32_t mobility = in.U32();
  const uint32_t depths = in.U32();
  const uint32_t shapes = in.U32();
  bool sizesMatch = stages == EvalStages && stageSize == static_cast<uint32_t>(fileStageSize) &&
                    mobility == MobilityTerms && depths == ProbCutDepths &&
                    shapes == patterns::ShapeCount;
  for (int s = 0; s < patterns::ShapeCount; ++s) {
    // The read stands left of && so that it happens even after a mismatch; the other way round,
    // short-circuiting would leave the remaining fields unread.
    sizesMatch =
        in.U32() == static_cast<uint32_t>(patterns::TheLayout.shapes[s].squares) && sizesMatch;
  }
  if (!sizesMatch) {
    error = "the file's stages, shapes or sizes are not the ones this program evaluates with";
    return nullptr;
  }
  // Computed from the program's own constants and not from numbers in the file, which by now are
  // known to agree with them.
  const size_t bodySize = BodySize(fileStageSize);
  const uint8_t* body = file.Body(bodySize, error);
  if (!body) return nullptr;
  auto w = std::make_shared<PatternWeights>();
  Reader values(body, bodySize);
  // Stage steps by the full StageSize while the reader advances by the file's. After a version 1
  // stage the last two weights therefore keep the constructor's 0, and the next stage still starts
  // in its place.
  for (int s = 0; s < EvalStages; ++s) {
    int16_t* stage = w->Stage(s);
    for (int k = 0; k < fileStageSize; ++k) stage[k] = static_cast<int16_t>(values.U16());
  }
  // The fits run stage by stage with depth inside, as ProbCut indexes them: stage 2, depth 5 is
  // entry 2 * 31 + 5 = 67.
  for (ProbCutFit& f : w->probCut_) {
    f.slope1024 = static_cast<int32_t>(values.U32());
    f.offset = static_cast<int32_t>(values.U32());
    f.sigma = static_cast<int32_t>(values.U32());
  }
  error.clear();
  return w;
}

// Writes the current version whatever the weights were parsed from, so a version 1 file read and
// written again gains explicit zero parity weights. A change to the order or widths here must be
// matched in Parse and BodySize.
std::string PatternWeights::Serialise(const std::string& header) const {
  std::string out;
  PutU32(out, EvalStages);
  PutU32(out, StageSize);
  PutU32(out, MobilityTerms);
  PutU32(out, ProbCutDepths);
  PutU32(out, patterns::ShapeCount);
  for (const patterns::Shape& s : patterns::TheLayout.shapes)
    PutU32(out, static_cast<uint32_t>(s.squares));
  for (const int16_t v : weights_) PutU16(out, static_cast<uint16_t>(v));
  for (const ProbCutFit& f : probCut_) {
    PutU32(out, static_cast<uint32_t>(f.slope1024));
    PutU32(out, static_cast<uint32_t>(f.offset));
    PutU32(out, static_cast<uint32_t>(f.sigma));
  }
  return weightsfile::Framed(header, Version, out);
}

// Only reports the failure; the caller has to test for null and choose the other evaluation
// itself.
std::shared_ptr<const PatternWeights> LoadWeightsOrFallBack(const uint8_t* data, size_t size,
                                                            std::ostream& log) {
  std::string error;
  auto weights = PatternWeights::Parse(data, size, error);
  if (!weights) {
    log << "tavolen: the learned evaluation did not load (" << error
        << "); Master uses the hand-weighted evaluation\n";
  }
  return weights;
}

}  // namespace search
