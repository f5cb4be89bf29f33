// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the chunks of a RIFF WAVE file, checking every size against the bytes at hand.
#include "WaveFile.h"

#include <cstring>

namespace sound {

namespace {

// Turns a byte buffer into a format and a view of its samples, or into nothing. ParseWave checks
// the outer header, steps from chunk to chunk, and compares format with data only at the end,
// since the two chunks may come in either order. The helpers read without bounds checks, so each
// size test has to stay ahead of the reads it covers.
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatChunkMinSize = 16;

uint32_t ReadLittleEndian(std::span<const uint8_t> bytes, size_t offset, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[offset + i];
  return value;
}

bool HasTag(std::span<const uint8_t> bytes, size_t offset, const char (&tag)[5]) {
  return std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

WaveFormat ReadFormat(std::span<const uint8_t> body) {
  return {.formatTag = static_cast<uint16_t>(ReadLittleEndian(body, 0, 2)),
          .channels = static_cast<uint16_t>(ReadLittleEndian(body, 2, 2)),
          .sampleRate = ReadLittleEndian(body, 4, 4),
          .byteRate = ReadLittleEndian(body, 8, 4),
          .blockAlign = static_cast<uint16_t>(ReadLittleEndian(body, 12, 2)),
          .bitsPerSample = static_cast<uint16_t>(ReadLittleEndian(body, 14, 2))};
}

bool IsConsistent(const WaveFormat& f) {
  if (f.channels == 0 || f.sampleRate == 0 || f.bitsPerSample == 0) return false;
  // Rounds up to whole bytes: 12 bits take 2, so a stereo block takes 4.
  const uint32_t bytesPerSample = (f.bitsPerSample + 7u) / 8u;
  return f.blockAlign == f.channels * bytesPerSample &&
         f.byteRate == static_cast<uint64_t>(f.sampleRate) * f.blockAlign;
}

}  // namespace

std::optional<WaveFile> ParseWave(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
    return std::nullopt;
  }
  // The stored size leaves out the tag and itself, 8 bytes: a 144-byte file stores 136. Widening
  // first keeps the sum from wrapping.
  if (static_cast<uint64_t>(ReadLittleEndian(bytes, 4, 4)) + 8 != bytes.size()) {
    return std::nullopt;
  }

  std::optional<WaveFormat> format;
  std::optional<std::span<const uint8_t>> data;
  size_t offset = 12;
  while (offset < bytes.size()) {
    if (bytes.size() - offset < kChunkHeaderSize) return std::nullopt;
    const uint64_t size = ReadLittleEndian(bytes, offset + 4, 4);
    const size_t body = offset + kChunkHeaderSize;
    // An odd-sized chunk is followed by a pad byte: size 5 takes up 6.
    if (size + (size % 2) > bytes.size() - body) return std::nullopt;
    const auto content = bytes.subspan(body, static_cast<size_t>(size));
    // The first chunk of each kind counts; repeats and unknown chunks are stepped over.
    if (HasTag(bytes, offset, "fmt ") && !format) {
      if (size < kFormatChunkMinSize) return std::nullopt;
      format = ReadFormat(content);
    } else if (HasTag(bytes, offset, "data") && !data) {
      data = content;
    }
    offset = body + static_cast<size_t>(size + (size % 2));
  }

  // IsConsistent must come before the remainder: it rules out a zero blockAlign, which would
  // divide by zero.
  if (!format || !data || !IsConsistent(*format) || data->size() % format->blockAlign != 0) {
    return std::nullopt;
  }
  return WaveFile{*format, *data};
}

}  // namespace sound
