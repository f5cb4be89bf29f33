// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes the learned evaluation's weights file, checking every size and its checksum.
#include "PatternWeights.h"

#include <cstring>

#include "WeightsFileFields.h"

namespace search {

namespace {

using weightsfile::Fnv1a;
using weightsfile::Magic;
using weightsfile::PutU32;
using weightsfile::Reader;

// Two bytes for each weight and three 4-byte numbers for each ProbCut fit. Nothing is compressed,
// so the body's length is fixed and the file carries no count for it.
size_t BodySize() {
  return static_cast<size_t>(EvalStages) * PatternWeights::StageSize * 2 +
         static_cast<size_t>(EvalStages) * ProbCutDepths * 3 * 4;
}

}  // namespace

// Parse fills both tables by walking over them, so these lengths decide how many bytes it consumes
// and must agree with BodySize.
PatternWeights::PatternWeights()
    : weights_(static_cast<size_t>(EvalStages) * StageSize, 0),
      probCut_(static_cast<size_t>(EvalStages) * ProbCutDepths) {}

std::shared_ptr<const PatternWeights> PatternWeights::Parse(const uint8_t* data, size_t size,
                                                            std::string& error) {
  size_t start = 0;
  if (!weightsfile::SkipTextHeader(data, size, start, error)) return nullptr;
  const uint8_t* binary = data + start;
  const size_t binarySize = size - start;
  if (binarySize < 4 || std::memcmp(binary, Magic, 4) != 0) {
    error = "not a weights file (it does not start with TVPW after its header)";
    return nullptr;
  }
  Reader in(binary + 4, binarySize - 4);
  // Version, stages, stage size, mobility terms, depths and shape count. They are checked together
  // with the shapes' square counts, before any is read.
  constexpr size_t FixedFields = size_t{6} * 4;
  const size_t shapeFields = static_cast<size_t>(patterns::ShapeCount) * 4;
  if (!in.Has(FixedFields + shapeFields)) {
    error = "the file is truncated inside its sizes";
    return nullptr;
  }
  const uint32_t version = in.U32();
  if (version != Version) {
    error = "the file is version " + std::to_string(version) + "; this program reads version " +
            std::to_string(Version);
    return nullptr;
  }
  const uint32_t stages = in.U32();
  const uint32_t stageSize = in.U32();
  const uint32_t mobility = in.U32();
  const uint32_t depths = in.U32();
  const uint32_t shapes = in.U32();
  bool sizesMatch = stages == EvalStages && stageSize == StageSize && mobility == MobilityTerms &&
                    depths == ProbCutDepths && shapes == patterns::ShapeCount;
  // Each count is read before the && is decided, and one mismatch keeps sizesMatch false to the
  // end.
  for (int s = 0; s < patterns::ShapeCount; ++s) {
    sizesMatch =
        in.U32() == static_cast<uint32_t>(patterns::TheLayout.shapes[s].squares) && sizesMatch;
  }
  if (!sizesMatch) {
    error = "the file's stages, shapes or sizes are not the ones this program evaluates with";
    return nullptr;
  }
  // With the sizes matched, only one length is possible: magic, fields, body and checksum. The
  // unchecked pointer reads further down depend on this test.
  const size_t expected = 4 + in.Position() + BodySize() + 8;
  if (binarySize < expected) {
    error = "the file is truncated: its binary part has " + std::to_string(binarySize) +
            " bytes of " + std::to_string(expected);
    return nullptr;
  }
  if (binarySize > expected) {
    error = "the file has " + std::to_string(binarySize - expected) + " bytes after its end";
    return nullptr;
  }
  Reader tail(binary + expected - 8, 8);
  // The checksum covers the binary part up to itself and leaves out the text header. It is
  // compared before anything is allocated or decoded.
  if (tail.U64() != Fnv1a(binary, expected - 8)) {
    error = "the checksum does not match: the file is corrupted";
    return nullptr;
  }
  auto w = std::make_shared<PatternWeights>();
  // The body starts after the magic, which in.Position() doesn't count, and the fields read so
  // far.
  const uint8_t* p = binary + 4 + in.Position();
  for (int16_t& v : w->weights_) {
    // Low byte first, then reinterpreted as signed: the bytes 0xfe 0xff give 0xfffe, which is -2.
    v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
    p += 2;
  }
  // The loop above has left `p` just past the last weight, where the fits begin, 12 bytes each.
  Reader fits(p, static_cast<size_t>(EvalStages) * ProbCutDepths * 12);
  // The fields have no labels in the file, so this order must stay the same as the one in
  // Serialise.
  for (ProbCutFit& f : w->probCut_) {
    f.slope1024 = static_cast<int32_t>(fits.U32());
    f.offset = static_cast<int32_t>(fits.U32());
    f.sigma = static_cast<int32_t>(fits.U32());
  }
  // Clears whatever the caller's string held before, so that after a success it is empty.
  error.clear();
  return w;
}

// Writes the fields in the order Parse reads them; a change to either needs the same change in the
// other and a new Version. Weights are stored as they are, with no clamping or zero runs, so every
// 16-bit value survives the round trip.
std::string PatternWeights::Serialise(const std::string& header) const {
  std::string out = weightsfile::HeaderLines(header);
  // Marks where the checksum starts, after the text header.
  const size_t binaryStart = out.size();
  out.append(Magic, 4);
  PutU32(out, Version);
  PutU32(out, EvalStages);
  PutU32(out, StageSize);
  PutU32(out, MobilityTerms);
  PutU32(out, ProbCutDepths);
  PutU32(out, patterns::ShapeCount);
  for (const patterns::Shape& s : patterns::TheLayout.shapes)
    PutU32(out, static_cast<uint32_t>(s.squares));
  for (const int16_t v : weights_) {
    const auto u = static_cast<uint16_t>(v);
    // Written byte by byte, low byte first, so the file is the same whatever the machine's byte
    // order.
    out.push_back(static_cast<char>(u & 0xff));
    out.push_back(static_cast<char>(u >> 8));
  }
  for (const ProbCutFit& f : probCut_) {
    PutU32(out, static_cast<uint32_t>(f.slope1024));
    PutU32(out, static_cast<uint32_t>(f.offset));
    PutU32(out, static_cast<uint32_t>(f.sigma));
  }
  const uint64_t sum =
      Fnv1a(reinterpret_cast<const uint8_t*>(out.data()) + binaryStart, out.size() - binaryStart);
  // The low half goes first, so the two halves together form the single little-endian 64-bit
  // number that Parse reads.
  PutU32(out, static_cast<uint32_t>(sum));
  PutU32(out, static_cast<uint32_t>(sum >> 32));
  return out;
}

std::shared_ptr<const PatternWeights> LoadWeightsOrFallBack(const uint8_t* data, size_t size,
                                                            std::ostream& log) {
  std::string error;
  // Parse gives its reason only through `error`, which is why the message is put together here.
  auto weights = PatternWeights::Parse(data, size, error);
  if (!weights) {
    log << "tavolen: the learned evaluation did not load (" << error
        << "); Master uses the hand-weighted evaluation\n";
  }
  return weights;
}

}  // namespace search
