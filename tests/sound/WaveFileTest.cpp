// SPDX-License-Identifier: GPL-3.0-or-later
// ParseWave: which byte sequences are complete, consistent WAVE files, and what it reads.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/WaveFile.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds WAVE files in memory, byte by byte, and checks what ParseWave makes of them. PutTag and
// Put write the raw fields, Chunk and FormatBody form the parts, and Riff wraps them with a
// matching size. The first tests expect a result and compare its fields and samples. The
// parameterised test expects no result for the entries of MalformedFiles, which are made with the
// same helpers and one deliberate defect.
void PutTag(Bytes& out, const std::string& tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

// Writes the lowest byte first, as RIFF requires: 11025 is 0x2B11, so four bytes come out as 11 2B
// 00 00. The count must not exceed 4, since shifting a 32-bit value by 32 is undefined.
void Put(Bytes& out, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

Bytes Chunk(const std::string& tag, const Bytes& body, bool pad = true) {
  Bytes out;
  PutTag(out, tag);
  Put(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  // The pad byte keeps the next chunk on an even offset but is not counted in the size field: a
  // 3-byte body states 3 and takes 8 + 3 + 1 = 12 bytes. Passing false for pad produces one of the
  // malformed files.
  if (pad && body.size() % 2 != 0) out.push_back(0);
  return out;
}

Bytes FormatBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  // Bits are rounded up to whole bytes per sample, so 2 channels of 32 bits give frames of 8
  // bytes. The byte rate below follows from this: 44,100 * 8 = 352,800.
  const uint16_t align = static_cast<uint16_t>(channels * ((bits + 7) / 8));
  Bytes body;
  Put(body, tag, 2);
  Put(body, channels, 2);
  Put(body, rate, 4);
  Put(body, rate * align, 4);
  Put(body, align, 2);
  Put(body, bits, 2);
  return body;
}

// A RIFF file around `chunks`, whose size field is off by `sizeError`.
Bytes Riff(const std::vector<Bytes>& chunks, int sizeError = 0) {
  Bytes inner;
  PutTag(inner, "WAVE");
  for (const Bytes& c : chunks) inner.insert(inner.end(), c.begin(), c.end());
  Bytes out;
  PutTag(out, "RIFF");
  // The size covers the WAVE tag and the chunks, not the 8 bytes before them. With a 16-byte
  // format and six samples it is 4 + 24 + 14 = 42. The error is added as a signed number so that
  // -2 gives 40.
  Put(out, static_cast<uint32_t>(static_cast<int>(inner.size()) + sizeError), 4);
  out.insert(out.end(), inner.begin(), inner.end());
  return out;
}

// One byte per frame, so the byte rate equals the sample rate of 11,025.
const Bytes kMonoFormat = FormatBody(1, 1, 11025, 8);
const Bytes kSamples = {128, 140, 150, 140, 128, 116};

TEST(ParseWave, ReadsFormatAndSamplesOfAPlainFile) {
  const Bytes file = Riff({Chunk("fmt ", kMonoFormat), Chunk("data", kSamples)});
  const auto wave = sound::ParseWave(file);
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->format.formatTag, sound::kPcmFormatTag);
  EXPECT_EQ(wave->format.channels, 1);
  EXPECT_EQ(wave->format.sampleRate, 11025u);
  EXPECT_EQ(wave->format.byteRate, 11025u);
  EXPECT_EQ(wave->format.blockAlign, 1);
  EXPECT_EQ(wave->format.bitsPerSample, 8);
  EXPECT_EQ(Bytes(wave->samples.begin(), wave->samples.end()), kSamples);
  EXPECT_DOUBLE_EQ(wave->DurationSeconds(), 6.0 / 11025.0);
}

TEST(ParseWave, SkipsOtherChunksAndHonoursPadBytes) {
  // Three bytes force a pad byte before the format chunk; a parser that ignored it would look for
  // the next tag one byte too early. The data chunk is odd as well, and its pad byte must not
  // appear among the samples.
  const Bytes odd = {1, 2, 3};
  const Bytes file = Riff({Chunk("LIST", odd), Chunk("fmt ", kMonoFormat),
                           Chunk("fact", {4, 0, 0, 0}), Chunk("data", {10, 20, 30})});
  const auto wave = sound::ParseWave(file);
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(Bytes(wave->samples.begin(), wave->samples.end()), (Bytes{10, 20, 30}));
}

TEST(ParseWave, ReportsAFormatTagItDoesNotJudge) {
  // The format is consistent in itself: frames of 8 bytes and 16 bytes of data, so two whole
  // frames. Only the tag differs from PCM.
  const Bytes file = Riff({Chunk("fmt ", FormatBody(3, 2, 44100, 32)), Chunk("data", Bytes(16))});
  const auto wave = sound::ParseWave(file);
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->format.formatTag, 3);
  EXPECT_EQ(wave->format.blockAlign, 8);
}

// The text in `what` is both the failure message and the source of the test's name, so two entries
// must still differ once their punctuation and spaces have become underscores.
struct Malformed {
  std::string what;
  Bytes bytes;
};

// Takes the file by value, so the caller's good file stays intact for the next case. The index
// must lie inside it.
Bytes WithByte(Bytes bytes, size_t index, uint8_t value) {
  bytes[index] = value;
  return bytes;
}

// Shortens the file but leaves its size fields as they were. `drop` must not exceed the size,
// because the unsigned subtraction would wrap.
Bytes Truncated(Bytes bytes, size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// A chunk whose size field claims `declared` bytes while only `body` follows.
Bytes ChunkClaiming(const std::string& tag, uint32_t declared, const Bytes& body) {
  Bytes out;
  PutTag(out, tag);
  Put(out, declared, 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes FormatWithByteRate(uint32_t byteRate) {
  Bytes body = kMonoFormat;
  // The byte rate starts at offset 8, after the tag (2 bytes), the channels (2) and the sample
  // rate (4).
  for (int i = 0; i < 4; ++i) body[8 + i] = static_cast<uint8_t>(byteRate >> (8 * i));
  return body;
}

std::vector<Malformed> MalformedFiles() {
  // This file is 50 bytes long and its RIFF size says 42. Dropping two bytes or adding one breaks
  // that agreement while the chunks' own headers stay as they were.
  const Bytes good = Riff({Chunk("fmt ", kMonoFormat), Chunk("data", kSamples)});
  Bytes trailing = good;
  trailing.push_back(0);
  // Cases built through Riff with no size error keep the outer size right, so the defect lies in
  // the chunks. Cutting the format to 14 bytes removes its bits-per-sample field, and 6 bytes of
  // 16-bit stereo are one and a half frames of 4 bytes.
  return {
      {"empty", {}},
      {"only the RIFF tag", {'R', 'I', 'F', 'F'}},
      {"not RIFF", WithByte(good, 0, 'X')},
      {"not WAVE", WithByte(good, 8, 'X')},
      {"RIFF size too large", Riff({Chunk("fmt ", kMonoFormat), Chunk("data", kSamples)}, 2)},
      {"RIFF size too small", Riff({Chunk("fmt ", kMonoFormat), Chunk("data", kSamples)}, -2)},
      {"truncated data", Truncated(good, 2)},
      {"bytes after the RIFF chunk", trailing},
      {"data chunk longer than the file",
       Riff({Chunk("fmt ", kMonoFormat), ChunkClaiming("data", 100, kSamples)})},
      {"no format chunk", Riff({Chunk("data", kSamples)})},
      {"no data chunk", Riff({Chunk("fmt ", kMonoFormat)})},
      {"format chunk too short",
       Riff({Chunk("fmt ", Bytes(kMonoFormat.begin(), kMonoFormat.begin() + 14)),
             Chunk("data", kSamples)})},
      {"odd data chunk without its pad byte",
       Riff({Chunk("fmt ", kMonoFormat), Chunk("data", {1, 2, 3}, false)})},
      {"half a chunk header at the end",
       Riff({Chunk("fmt ", kMonoFormat), Chunk("data", kSamples), Bytes{'L', 'I', 'S', 'T'}})},
      {"zero channels", Riff({Chunk("fmt ", FormatBody(1, 0, 11025, 8)), Chunk("data", kSamples)})},
      {"zero sample rate", Riff({Chunk("fmt ", FormatBody(1, 1, 0, 8)), Chunk("data", kSamples)})},
      {"byte rate that disagrees",
       Riff({Chunk("fmt ", FormatWithByteRate(22050)), Chunk("data", kSamples)})},
      {"data not a whole number of frames",
       Riff({Chunk("fmt ", FormatBody(1, 2, 11025, 16)), Chunk("data", Bytes(6))})},
  };
}

class ParseWaveRejects : public testing::TestWithParam<Malformed> {};

TEST_P(ParseWaveRejects, AnIncompleteOrInconsistentFile) {
  EXPECT_FALSE(sound::ParseWave(GetParam().bytes).has_value()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Malformed, ParseWaveRejects, testing::ValuesIn(MalformedFiles()),
                         [](const testing::TestParamInfo<Malformed>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores here, so "not
                           // RIFF" becomes not_RIFF. The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char c : info.param.what)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
