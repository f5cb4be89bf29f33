// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering of notes and noise bursts into a track, sample by sample.
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace clipgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials above this are left out: they would fold back below the Nyquist frequency
// (5512.5 Hz) as harsh, unrelated tones.
constexpr double kHighestPartialHz = 0.42 * kSampleRate;

// Rises from 0 to 1 as x goes from 0 to 1, with zero slope at both ends.
double RaisedCosine(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double Envelope(const Voice& voice, double t, double length) {
  double level = 1.0;
  if (t < voice.attack) {
    level = RaisedCosine(t / voice.attack);
  } else {
    level = voice.sustain + (1.0 - voice.sustain) * std::exp(-(t - voice.attack) / voice.decay);
  }
  if (t > length) level *= 1.0 - RaisedCosine((t - length) / voice.release);
  return level;
}

}  // namespace

double MidiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void Track::EnsureLength(size_t count) {
  if (samples_.size() < count) samples_.resize(count, 0.0);
}

void Track::AddNote(const Voice& voice, const Note& note) {
  const size_t first = static_cast<size_t>(std::lround(note.start * kSampleRate));
  const size_t count =
      static_cast<size_t>(std::lround((note.length + voice.release) * kSampleRate));
  EnsureLength(first + count + 1);

  const double highestPitch =
      std::max(note.frequency, note.glideTo) * std::pow(2.0, voice.vibratoDepth / 12.0);
  std::vector<Partial> audible;
  for (const Partial& p : voice.partials) {
    if (p.ratio * highestPitch < kHighestPartialHz) audible.push_back(p);
  }
  std::vector<double> phases(audible.size(), 0.0);

  // The last sample (i == count) is exactly at the end of the release, where the
  // envelope is zero; the track's final sample is therefore silence.
  for (size_t i = 0; i <= count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double frequency = note.frequency;
    if (note.glideTo > 0.0) {
      frequency *= std::pow(note.glideTo / note.frequency, std::min(t / note.length, 1.0));
    }
    if (voice.vibratoDepth > 0.0) {
      const double depth = voice.vibratoDepth * std::min(t / voice.vibratoDelay, 1.0);
      frequency *= std::pow(2.0, depth * std::sin(kTwoPi * voice.vibratoRate * t) / 12.0);
    }
    double value = 0.0;
    for (size_t k = 0; k < audible.size(); ++k) {
      value += audible[k].gain * std::exp(-audible[k].damping * t) * std::sin(phases[k]);
      phases[k] += kTwoPi * frequency * audible[k].ratio / kSampleRate;
    }
    samples_[first + i] += note.gain * Envelope(voice, t, note.length) * value;
  }
}

void Track::AddNoiseBurst(double start, double length, double gain, double decay, uint32_t seed) {
  const size_t first = static_cast<size_t>(std::lround(start * kSampleRate));
  const size_t count = static_cast<size_t>(std::lround(length * kSampleRate));
  EnsureLength(first + count + 1);
  constexpr double kAttack = 0.0006;
  constexpr double kFade = 0.003;
  uint32_t state = seed;
  double smoothed = 0.0;
  for (size_t i = 0; i <= count; ++i) {
    state = state * 1664525u + 1013904223u;  // the Numerical Recipes generator: repeatable
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    smoothed += 0.45 * (white - smoothed);  // a gentle low-pass takes the hiss off
    const double t = static_cast<double>(i) / kSampleRate;
    const double shape = RaisedCosine(t / kAttack) * std::exp(-t / decay) *
                         (1.0 - RaisedCosine((t - (length - kFade)) / kFade));
    samples_[first + i] += gain * shape * smoothed;
  }
}

void Track::NormalizeTo(double peak) {
  double largest = 0.0;
  for (double s : samples_) largest = std::max(largest, std::abs(s));
  if (largest == 0.0) return;
  for (double& s : samples_) s *= peak / largest;
}

double AddMelody(Track& track, const Voice& voice, double start, double secondsPerBeat,
                 const std::vector<Step>& steps) {
  double t = start;
  for (const Step& step : steps) {
    const double span = step.beats * secondsPerBeat;
    track.AddNote(voice, {.start = t,
                          .length = span * step.legato,
                          .frequency = MidiToHz(step.midi),
                          .gain = step.gain});
    t += span;
  }
  return t;
}

}  // namespace clipgen
