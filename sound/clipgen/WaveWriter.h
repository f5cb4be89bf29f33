// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding of a track as a complete RIFF WAVE file: PCM, mono, 8 bits, kSampleRate.
#pragma once

#include <cstdint>
#include <vector>

namespace clipgen {

// `samples` are in [-1, 1]; values outside are clamped. 8-bit WAVE data is unsigned with
// silence at 128, and the odd-length data chunk gets the pad byte RIFF requires.
std::vector<uint8_t> EncodeWave(const std::vector<double>& samples);

}  // namespace clipgen
