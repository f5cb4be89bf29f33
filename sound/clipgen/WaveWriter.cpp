// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the RIFF header, the format chunk and the data chunk byte by byte, little-endian.
#include "WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Synth.h"

namespace clipgen {

namespace {

void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<uint8_t>(c));
}

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint8_t ToUnsigned8(double sample) {
  // 255 is the highest code, so full scale is 127 steps each way from 128; 0 is never
  // written, which keeps the waveform symmetric.
  const long code = std::lround(128.0 + 127.0 * std::clamp(sample, -1.0, 1.0));
  return static_cast<uint8_t>(code);
}

}  // namespace

std::vector<uint8_t> EncodeWave(const std::vector<double>& samples) {
  constexpr uint32_t kFormatChunkSize = 16;
  constexpr uint16_t kPcm = 1;
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBitsPerSample = 8;
  constexpr uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
  const auto dataSize = static_cast<uint32_t>(samples.size());
  const uint32_t padding = dataSize % 2;
  const uint32_t riffSize = 4 + (8 + kFormatChunkSize) + (8 + dataSize + padding);

  std::vector<uint8_t> out;
  out.reserve(8 + riffSize);
  PutTag(out, "RIFF");
  PutLittleEndian(out, riffSize, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, kFormatChunkSize, 4);
  PutLittleEndian(out, kPcm, 2);
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * kBlockAlign, 4);
  PutLittleEndian(out, kBlockAlign, 2);
  PutLittleEndian(out, kBitsPerSample, 2);
  PutTag(out, "data");
  PutLittleEndian(out, dataSize, 4);
  for (double s : samples) out.push_back(ToUnsigned8(s));
  if (padding != 0) out.push_back(128);
  return out;
}

}  // namespace clipgen
