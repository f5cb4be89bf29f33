// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes a larger board's weights file, checking its size, every length and its sum.
#include "LargeBoardWeights.h"

#include <cstring>

#include "WeightsFileFields.h"

namespace search {

namespace {

using weightsfile::Reader;

// Marks a run of zeros in the stream: no weight is ever this far from 0.
constexpr uint16_t ZeroRun = 0x8000;
// Serialise clamps weights to this range so that none can be mistaken for the run marker: the
// lowest word a weight can produce is -32000, or 0x8300, which stays clear of 0x8000.
constexpr int WeightLimit = 32000;

std::string SizeName(uint32_t size) {
  return std::to_string(size) + " x " + std::to_string(size);
}

}  // namespace

// The size is only stored. The table has the same length for every board, so Size() is what tells
// one board's weights from another's.
LargeBoardWeights::LargeBoardWeights(int size)
    : size_(size), weights_(static_cast<size_t>(LargeEvalStages) * StageSize, 0) {}

std::shared_ptr<const LargeBoardWeights> LargeBoardWeights::Parse(const uint8_t* data, size_t bytes,
                                                                  int size, std::string& error) {
  size_t start = 0;
  if (!weightsfile::SkipTextHeader(data, bytes, start, error)) return nullptr;
  const uint8_t* binary = data + start;
  const size_t binarySize = bytes - start;
  // The length is tested first, so memcmp never reads past the data.
  if (binarySize < 4 || std::memcmp(binary, weightsfile::Magic, 4) != 0) {
    error = "not a weights file (it does not start with TVPW after its header)";
    return nullptr;
  }
  // The reader starts after the four magic bytes, so in.Position() doesn't count them and every
  // offset into `binary` below adds 4.
  Reader in(binary + 4, binarySize - 4);
  // Six fixed fields, one square count for each shape and the word count, four bytes each. Testing
  // them together lets the U32 reads below go without checks of their own.
  constexpr size_t Fields = size_t{6 + largeboard::ShapeCount + 1} * 4;
  if (!in.Has(Fields)) {
    error = "the file is truncated inside its sizes";
    return nullptr;
  }
  const uint32_t version = in.U32();
  // Tested before any other field is interpreted, so a file of another version is reported as that
  // and not as a size mismatch.
  if (version != Version) {
    error = "the file is version " + std::to_string(version) + "; this program reads version " +
            std::to_string(Version) + " for the larger boards";
    return nullptr;
  }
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
  // The read stands left of && so that each count is consumed whatever the earlier ones gave;
  // sizesMatch on the right keeps an earlier mismatch from being overwritten.
  for (const largeboard::ShapeCells& s : largeboard::ShapeDefinitions)
    sizesMatch = in.U32() == static_cast<uint32_t>(s.count) && sizesMatch;
  if (!sizesMatch) {
    error = "the file's stages, shapes or sizes are not the ones this program evaluates with";
    return nullptr;
  }
  const uint32_t words = in.U32();
  // Magic, fields, words and the 8-byte checksum. The length must match exactly, which also fixes
  // the checksum as the last 8 bytes.
  const size_t expected = 4 + in.Position() + size_t{words} * 2 + 8;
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
  // The sum runs from the magic to the last word. The text header lies outside it, so editing
  // those lines leaves the file valid.
  if (tail.U64() != weightsfile::Fnv1a(binary, expected - 8)) {
    error = "the checksum does not match: the file is corrupted";
    return nullptr;
  }
  auto w = std::make_shared<LargeBoardWeights>(size);
  // Limited to the counted words, so decoding cannot run on into the checksum.
  Reader stream(binary + 4 + in.Position(), size_t{words} * 2);
  size_t filled = 0;
  const size_t total = w->weights_.size();
  while (stream.Has(2)) {
    const uint16_t word = stream.U16();
    if (word == ZeroRun) {
      // A marker in the last word has no length after it; it is read as 0 and refused with the
      // empty runs.
      const size_t run = stream.Has(2) ? stream.U16() : 0;
      // `filled` never exceeds `total`, so the subtraction cannot wrap. A run may cross from one
      // stage into the next, since the weights are filled as one array.
      if (run == 0 || run > total - filled) {
        error = "a run of zeros in the weights is cut short or runs past the last stage";
        return nullptr;
      }
      filled += run;  // the weights start at 0
    } else {
      if (filled == total) {
        error = "the file holds more weights than its stages";
        return nullptr;
      }
      w->weights_[filled++] = static_cast<int16_t>(word);
    }
  }
  // The word count says nothing of how many weights the runs expand to, so a stream that ends
  // early is only noticed here.
  if (filled != total) {
    error = "the file holds " + std::to_string(filled) + " weights of " + std::to_string(total);
    return nullptr;
  }
  error.clear();
  return w;
}

std::string LargeBoardWeights::Serialise(const std::string& header) const {
  // The stream is built first because its word count goes into the file ahead of it.
  std::string stream;
  for (size_t i = 0; i < weights_.size();) {
    size_t run = 0;
    while (i + run < weights_.size() && weights_[i + run] == 0 && run < 0xffff) ++run;
    // A lone zero is cheaper as a plain word, since a run takes two. For example 5, 0, 0, 0, -3
    // becomes the four words 5, 0x8000, 3, 0xfffd. A length must fit in 16 bits, so 70000 zeros
    // become runs of 65535 and 4465.
    if (run >= 2) {
      weightsfile::PutU16(stream, ZeroRun);
      weightsfile::PutU16(stream, static_cast<uint16_t>(run));
      i += run;
    } else {
      // Weights beyond the limit are changed here, so they don't read back as they were: -32768
      // returns as -32000.
      const int v = std::clamp<int>(weights_[i], -WeightLimit, WeightLimit);
      weightsfile::PutU16(stream, static_cast<uint16_t>(static_cast<int16_t>(v)));
      ++i;
    }
  }
  std::string out = weightsfile::HeaderLines(header);
  const size_t binaryStart = out.size();
  out.append(weightsfile::Magic, 4);
  weightsfile::PutU32(out, Version);
  weightsfile::PutU32(out, static_cast<uint32_t>(size_));
  weightsfile::PutU32(out, LargeEvalStages);
  weightsfile::PutU32(out, StageSize);
  weightsfile::PutU32(out, LargeMobilityTerms);
  weightsfile::PutU32(out, largeboard::ShapeCount);
  for (const largeboard::ShapeCells& s : largeboard::ShapeDefinitions)
    weightsfile::PutU32(out, static_cast<uint32_t>(s.count));
  weightsfile::PutU32(out, static_cast<uint32_t>(stream.size() / 2));
  out += stream;
  // Taken once everything but the sum is in `out`, over the same bytes that Parse sums.
  const uint64_t sum = weightsfile::Fnv1a(
      reinterpret_cast<const uint8_t*>(out.data()) + binaryStart, out.size() - binaryStart);
  weightsfile::PutU32(out, static_cast<uint32_t>(sum));
  weightsfile::PutU32(out, static_cast<uint32_t>(sum >> 32));
  return out;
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
