// SPDX-License-Identifier: GPL-3.0-or-later
// Level and pitch measurements on decoded clips.
#include "ClipAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundtest {

namespace {

constexpr size_t kWindow = 512;       // about 46 ms at 11,025 Hz: shorter than any note
constexpr double kOnsetShare = 0.25;  // of the peak: where a note is clearly sounding
constexpr double kSettle = 0.01;      // seconds to skip past an onset's attack

// Runs the Goertzel recurrence over the windowed samples to get the power at one frequency. The
// caller keeps first + count within the signal and count at 2 or more, as the window divides by
// count - 1. The result is not scaled by count, so compare only powers from equal counts.
double HannGoertzelPower(const std::vector<double>& signal, size_t first, size_t count,
                         double frequency, int sampleRate) {
  const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / sampleRate);
  double previous = 0.0;
  double beforePrevious = 0.0;
  for (size_t i = 0; i < count; ++i) {
    // The weight climbs from 0 to 1 mid-window and falls back to 0, which limits leakage from
    // neighbouring tones.
    const double hann =
        0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (count - 1));
    const double current = hann * signal[first + i] + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  return previous * previous + beforePrevious * beforePrevious -
         coefficient * previous * beforePrevious;
}

}  // namespace

std::vector<double> ToSignal(std::span<const uint8_t> unsigned8) {
  std::vector<double> signal;
  signal.reserve(unsigned8.size());
  // 128 becomes 0, 255 becomes 1 and 1 becomes -1.
  for (uint8_t s : unsigned8) signal.push_back((static_cast<double>(s) - 128.0) / 127.0);
  return signal;
}

double PeakLevel(const std::vector<double>& signal) {
  double peak = 0.0;
  for (double s : signal) peak = std::max(peak, std::abs(s));
  return peak;
}

double DominantFrequency(const std::vector<double>& signal, int sampleRate, size_t first,
                         size_t count) {
  double best = 0.0;
  // Below any real power, so the first candidate is taken even in silence, which therefore yields
  // 100 Hz.
  double bestPower = -1.0;
  for (double f = 100.0; f <= 4000.0; f *= std::pow(2.0, 1.0 / 48.0)) {
    const double power = HannGoertzelPower(signal, first, count, f, sampleRate);
    if (power > bestPower) {
      bestPower = power;
      best = f;
    }
  }
  return best;
}

PhrasePitch MeasurePhrase(const std::vector<double>& signal, int sampleRate) {
  // A peak of 0.8 gives 0.2. In a silent clip the threshold is 0, no sample lies below it, and the
  // whole clip counts as sounding.
  const double threshold = kOnsetShare * PeakLevel(signal);
  size_t firstLoud = 0;
  while (firstLoud < signal.size() && std::abs(signal[firstLoud]) < threshold) ++firstLoud;
  // Ends one past the last loud sample.
  size_t lastLoud = signal.size();
  while (lastLoud > 0 && std::abs(signal[lastLoud - 1]) < threshold) --lastLoud;

  // Shrinks for short clips, so the unsigned subtraction below cannot wrap.
  const size_t window = std::min(kWindow, signal.size());
  const auto settle = static_cast<size_t>(kSettle * sampleRate);
  // Held back so the window fits: with 2000 samples at 11,025 Hz and a first loud one at 1900,
  // 1900 + 110 is cut to 1488.
  const size_t openingStart = std::min(firstLoud + settle, signal.size() - window);
  const size_t closingStart = lastLoud >= window ? lastLoud - window : 0;
  return {DominantFrequency(signal, sampleRate, openingStart, window),
          DominantFrequency(signal, sampleRate, closingStart, window)};
}

// Negative when the pitch falls; 440 to 880 Hz gives 12. Both frequencies must be above zero.
double Semitones(double fromHz, double toHz) {
  return 12.0 * std::log2(toHz / fromHz);
}

}  // namespace soundtest
