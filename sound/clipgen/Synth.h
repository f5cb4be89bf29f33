// SPDX-License-Identifier: GPL-3.0-or-later
// A small additive synthesiser: enveloped, band-limited notes mixed into a mono track.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace clipgen {

inline constexpr int kSampleRate = 11025;

// One sine component of a voice, at `ratio` times the note's frequency. `damping` (1/s)
// makes it die away faster than the note itself, as the upper partials of struck or
// plucked things do.
struct Partial {
  double ratio = 1.0;
  double gain = 1.0;
  double damping = 0.0;
};

// The timbre and envelope shared by all notes of one instrument. Every note fades in over
// `attack` and out over `release` along a raised cosine, so no note starts or stops with a
// step that would be heard as a click.
struct Voice {
  std::vector<Partial> partials;
  double attack = 0.01;        // seconds from silence to full level
  double decay = 0.2;          // time constant (s) of the fall from full level to `sustain`
  double sustain = 1.0;        // level the note settles at, as a fraction of full
  double release = 0.05;       // seconds from the note's end back to silence
  double vibratoDepth = 0.0;   // peak pitch deviation, in semitones
  double vibratoRate = 5.5;    // Hz
  double vibratoDelay = 0.15;  // seconds before the vibrato has faded fully in
};

// One note: it sounds from `start` for `length` seconds and then takes the voice's release.
// A `glideTo` above zero slides the pitch smoothly from `frequency` to it over the length.
struct Note {
  double start = 0.0;
  double length = 0.1;
  double frequency = 440.0;
  double gain = 1.0;
  double glideTo = 0.0;
};

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double MidiToHz(double midi);

// A mono track of samples at kSampleRate that grows as notes are added to it.
class Track {
 public:
  void AddNote(const Voice& voice, const Note& note);
  // A burst of low-passed noise with an exponential decay: the body of a click. `seed`
  // makes it repeatable.
  void AddNoiseBurst(double start, double length, double gain, double decay, uint32_t seed);
  // Scales the track so that its largest excursion is `peak` (a fraction of full scale).
  void NormalizeTo(double peak);

  const std::vector<double>& Samples() const { return samples_; }

 private:
  void EnsureLength(std::size_t count);

  std::vector<double> samples_;
};

// Lays notes of one voice end to end, as a melody: each step lasts `beats` beats and
// sounds for `legato` of that time, so that repeated notes are heard as separate.
struct Step {
  double midi = 69;
  double beats = 1;
  double gain = 1.0;
  double legato = 0.92;
};
// Returns the time at which the melody ends, to chain phrases.
double AddMelody(Track& track, const Voice& voice, double start, double secondsPerBeat,
                 const std::vector<Step>& steps);

}  // namespace clipgen
