// SPDX-License-Identifier: GPL-3.0-or-later
// A larger board's weights file: its sizes and packed weights, read and written; its frame is
// WeightsFile.cpp's.
#include "LargeBoardWeights.h"

#include "WeightsFile.h"

namespace search {

namespace {

using weightsfile::PutU16;
using weightsfile::PutU32;
using weightsfile::Reader;

// The version, the board's size, stages, a stage's weights, mobility terms, shapes, each
// shape's squares, and the count of 16-bit words in the body.
constexpr weightsfile::Format LargeBoardFileFormat{
    LargeBoardWeights::Version, size_t{6 + largeboard::ShapeCount + 1}, " for the larger boards"};

// Marks a run of zeros in the stream: no weight is ever this far from 0.
constexpr uint16_t ZeroRun = 0x8000;
// Serialise clamps weights to this range so that none can be mistaken for the run marker: the
// lowest word a weight can produce is -32000, or 0x8300, which stays clear of 0x8000.
constexpr int WeightLimit = 32000;

std::string SizeName(uint32_t size) {
  return std::to_string(size) + " x " + std::to_string(size);
}

// The weights as the body's words: each run of two or more zeros as ZeroRun and its length.
std::string Packed(const std::vector<int16_t>& weights) {
  std::string stream;
  for (size_t i = 0; i < weights.size();) {
    size_t run = 0;
    while (i + run < weights.size() && weights[i + run] == 0 && run < 0xffff) ++run;
    if (run >= 2) {
      PutU16(stream, ZeroRun);
      PutU16(stream, static_cast<uint16_t>(run));
      i += run;
    } else {
      const int v = std::clamp<int>(weights[i], -WeightLimit, WeightLimit);
      PutU16(stream, static_cast<uint16_t>(static_cast<int16_t>(v)));
      ++i;
    }
  }
  return stream;
}

// Fills `weights` (all 0) from the body's words; false, saying why in `error`, unless they
// hold exactly as many weights.
bool Unpack(Reader stream, std::vector<int16_t>& weights, std::string& error) {
  size_t filled = 0;
  const size_t total = weights.size();
  while (stream.Has(2)) {
    const uint16_t word = stream.U16();
    if (word == ZeroRun) {
      const size_t run = stream.Has(2) ? stream.U16() : 0;
      if (run == 0 || run > total - filled) {
        error = "a run of zeros in the weights is cut short or runs past the last stage";
        return false;
      }
      filled += run;  // the weights start at 0
    } else {
      if (filled == total) {
        error = "the file holds more weights than its stages";
        return false;
      }
      weights[filled++] = static_cast<int16_t>(word);
    }
  }
  if (filled != total) {
    error = "the file holds " + std::to_string(filled) + " weights of " + std::to_string(total);
    return false;
  }
  return true;
}

}  // namespace

// The size is only stored. The table has the same length for every board, so Size() is what tells
// one board's weights from another's.
LargeBoardWeights::LargeBoardWeights(int size)
    : size_(size), weights_(static_cast<size_t>(LargeEvalStages) * StageSize, 0) {}

std::shared_ptr<const LargeBoardWeights> LargeBoardWeights::Parse(const uint8_t* data, size_t bytes,
                                                                  int size, std::string& error) {
  weightsfile::Frame file;
  if (!file.Open(data, bytes, LargeBoardFileFormat, error)) return nullptr;
  Reader& in = file.Fields();
  const uint32_t boardSize = in.U32();
  if (boardSize != static_cast<uint32_t>(size)) {
    error = "the file is for the " + SizeName(boardSize) + " board, not the " +
            SizeName(static_cast<uint32_t>(size)) + " one";
    return nullptr;
  }
  const uint32_t stages = in.U32();
  const uint32_t stageSize = in.U32();
  const uint32_t mobility = in.U32();
  const uint32_t shapes = in.U32();
  bool sizesMatch = stages == LargeEvalStages && stageSize == StageSize &&
                    mobility == LargeMobilityTerms && shapes == largeboard::ShapeCount;
  for (const largeboard::ShapeCells& s : largeboard::ShapeDefinitions)
    sizesMatch = in.U32() == static_cast<uint32_t>(s.count) && sizesMatch;
  if (!sizesMatch) {
    error = "the file's stages, shapes or sizes are not the ones this program evaluates with";
    return nullptr;
  }
  const size_t streamBytes = size_t{in.U32()} * 2;
  const uint8_t* body = file.Body(streamBytes, error);
  if (!body) return nullptr;
  auto w = std::make_shared<LargeBoardWeights>(size);
  if (!Unpack(Reader(body, streamBytes), w->weights_, error)) return nullptr;
  error.clear();
  return w;
}

std::string LargeBoardWeights::Serialise(const std::string& header) const {
  const std::string stream = Packed(weights_);
  std::string out;
  PutU32(out, static_cast<uint32_t>(size_));
  PutU32(out, LargeEvalStages);
  PutU32(out, StageSize);
  PutU32(out, LargeMobilityTerms);
  PutU32(out, largeboard::ShapeCount);
  for (const largeboard::ShapeCells& s : largeboard::ShapeDefinitions)
    PutU32(out, static_cast<uint32_t>(s.count));
  PutU32(out, static_cast<uint32_t>(stream.size() / 2));
  return weightsfile::Framed(header, Version, out + stream);
}

std::shared_ptr<const LargeBoardWeights> LoadLargeWeightsOrFallBack(const uint8_t* data,
                                                                    size_t bytes, int size,
                                                                    std::ostream& log) {
  std::string error;
  auto weights = LargeBoardWeights::Parse(data, bytes, size, error);
  if (!weights) {
    log << "tavolen: the learned " << size << " x " << size << " evaluation did not load (" << error
        << "); Master uses the hand-weighted evaluation there\n";
  }
  return weights;
}

}  // namespace search
