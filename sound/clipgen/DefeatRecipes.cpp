// SPDX-License-Identifier: GPL-3.0-or-later
// Eight defeat phrases: minor or chromatic, softer instruments, each falling to a low close.
#include "Instruments.h"
#include "Recipes.h"

namespace clipgen {

namespace {

// The sad trombone: three chromatic steps down and a long, wavering E4 that sags to E flat.
void ComposeDerr01(Track& track) {
  const double end = AddMelody(track, MutedBrass(), 0.0, 0.38,
                               {{67, 1, 1, 0.9}, {66, 1, 1, 0.9}, {65, 1, 1, 0.9}});
  Voice wavering = MutedBrass();
  wavering.vibratoDepth = 0.3;
  wavering.vibratoRate = 5.0;
  wavering.vibratoDelay = 0.2;
  track.AddNote(wavering,
                {.start = end, .length = 1.1, .frequency = MidiToHz(64), .glideTo = MidiToHz(63)});
}

// Down the A minor chord on the flute.
void ComposeDerr02(Track& track) {
  const double end = AddMelody(track, Flute(), 0.0, 0.2, {{76, 1}, {72, 1}});
  track.AddNote(Flute(), {.start = end, .length = 0.65, .frequency = MidiToHz(69)});
}

// A C minor scale run down an octave on the organ, settling on C4.
void ComposeDerr03(Track& track) {
  const Voice organ = Organ();
  const double end = AddMelody(track, organ, 0.0, 0.09,
                               {{72, 1, 1, 0.85},
                                {70, 1, 1, 0.85},
                                {68, 1, 1, 0.85},
                                {67, 1, 1, 0.85},
                                {65, 1, 1, 0.85},
                                {63, 1, 1, 0.85},
                                {62, 1, 1, 0.85}});
  track.AddNote(organ, {.start = end, .length = 0.8, .frequency = MidiToHz(60)});
}

// A sigh: C5 falling a fourth to a held G4.
void ComposeDerr04(Track& track) {
  const double end = AddMelody(track, Flute(), 0.0, 0.32, {{72, 1, 1, 0.9}});
  track.AddNote(Flute(), {.start = end, .length = 0.6, .frequency = MidiToHz(67)});
}

// One long muted-brass slide down an octave, from A4 to A3.
void ComposeDerr05(Track& track) {
  Voice sliding = MutedBrass();
  sliding.vibratoDepth = 0.15;
  track.AddNote(sliding,
                {.start = 0.0, .length = 1.0, .frequency = MidiToHz(69), .glideTo = MidiToHz(57)});
}

// Plucked notes down the D minor chord, the last over a quiet low D.
void ComposeDerr06(Track& track) {
  const Voice pluck = Pluck();
  const double end = AddMelody(track, pluck, 0.0, 0.2, {{69, 1}, {65, 1}});
  track.AddNote(pluck, {.start = end, .length = 0.9, .frequency = MidiToHz(62)});
  track.AddNote(pluck, {.start = end, .length = 0.9, .frequency = MidiToHz(50), .gain = 0.35});
}

// Falling thirds on the flute, each pair a step lower, ending on C4.
void ComposeDerr07(Track& track) {
  const Voice flute = Flute();
  const double end =
      AddMelody(track, flute, 0.0, 0.15, {{67, 1}, {63, 1.6}, {65, 1}, {62, 1.6}, {63, 1}});
  track.AddNote(flute, {.start = end, .length = 0.7, .frequency = MidiToHz(60)});
}

// Slow bells down the E minor chord, the low E left to ring.
void ComposeDerr08(Track& track) {
  const Voice bell = Bell();
  const double end = AddMelody(track, bell, 0.0, 0.35, {{76, 1}, {71, 1}, {67, 1}});
  track.AddNote(bell, {.start = end, .length = 1.0, .frequency = MidiToHz(64)});
}

}  // namespace

std::vector<ClipRecipe> DefeatRecipes() {
  return {
      {"DERR01", 0.75, ComposeDerr01}, {"DERR02", 0.7, ComposeDerr02},
      {"DERR03", 0.7, ComposeDerr03},  {"DERR04", 0.7, ComposeDerr04},
      {"DERR05", 0.7, ComposeDerr05},  {"DERR06", 0.7, ComposeDerr06},
      {"DERR07", 0.7, ComposeDerr07},  {"DERR08", 0.7, ComposeDerr08},
  };
}

}  // namespace clipgen
