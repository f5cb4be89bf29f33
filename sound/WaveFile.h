// SPDX-License-Identifier: GPL-3.0-or-later
// Reading of RIFF WAVE files: the format chunk and a view of the sample data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace sound {

// The fields of a WAVE "fmt " chunk.
struct WaveFormat {
  uint16_t formatTag = 0;  // 1 is uncompressed PCM
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

inline constexpr uint16_t kPcmFormatTag = 1;

struct WaveFile {
  WaveFormat format;
  std::span<const uint8_t> samples;  // the data chunk, inside the bytes that were parsed

  double DurationSeconds() const {
    return static_cast<double>(samples.size()) / static_cast<double>(format.byteRate);
  }
};

// Accepts only a complete, self-consistent file: the RIFF size accounts for every byte,
// each chunk (with its pad byte) lies inside it, a format chunk and a data chunk are
// present, and block size, byte rate and data length agree with the format. Anything else,
// a truncated or padded file included, gives nullopt. The format tag is reported, not
// judged: whether the samples can be played is the caller's business.
std::optional<WaveFile> ParseWave(std::span<const uint8_t> bytes);

}  // namespace sound
