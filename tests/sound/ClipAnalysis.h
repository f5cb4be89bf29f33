// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements of a clip's samples for the tests: level, edges, and the pitch of its
// opening and closing notes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace soundtest {

// 8-bit unsigned samples as values in [-1, 1], silence at 0.
std::vector<double> ToSignal(std::span<const uint8_t> unsigned8);

double PeakLevel(const std::vector<double>& signal);

// The strongest frequency between 100 Hz and 4 kHz in `count` samples from `first`,
// found by a Hann-windowed Goertzel scan in quarter-semitone steps.
double DominantFrequency(const std::vector<double>& signal, int sampleRate, size_t first,
                         size_t count);

// Pitch where the clip's sound begins (just after the first sample above a quarter of the
// peak) and where it ends (just before the last such sample).
struct PhrasePitch {
  double openingHz = 0;
  double closingHz = 0;
};
PhrasePitch MeasurePhrase(const std::vector<double>& signal, int sampleRate);

// Signed distance from `fromHz` to `toHz` in semitones.
double Semitones(double fromHz, double toHz);

}  // namespace soundtest
