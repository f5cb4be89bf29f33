// SPDX-License-Identifier: GPL-3.0-or-later
// Seven victory phrases: bright, major, each rising to a held top note on its own instrument.
#include "Instruments.h"
#include "Recipes.h"

namespace clipgen {

namespace {

// The big one, about 2.8 s: a C major fanfare climbing to a long E6 over a quiet pad.
void ComposeVit01(Track& track) {
  const Voice brass = Brass();
  AddMelody(track, brass, 0.0, 0.13, {{72, 1}, {76, 1}, {79, 1}, {84, 2, 1.0, 0.95}});
  AddMelody(track, brass, 0.65, 0.13, {{79, 1, 0.8}, {84, 1, 0.9}});
  track.AddNote(brass, {.start = 1.04, .length = 1.68, .frequency = MidiToHz(88)});
  const Voice organ = Organ();
  for (double midi : {60.0, 67.0, 72.0}) {
    track.AddNote(organ, {.start = 1.04, .length = 1.6, .frequency = MidiToHz(midi), .gain = 0.2});
  }
}

// A quick plucked G major arpeggio over two octaves, ringing out on G6.
void ComposeVit02(Track& track) {
  const Voice pluck = Pluck();
  const double end =
      AddMelody(track, pluck, 0.0, 0.085, {{67, 1}, {71, 1}, {74, 1}, {79, 1}, {83, 1}, {86, 1}});
  track.AddNote(pluck, {.start = end, .length = 0.75, .frequency = MidiToHz(91)});
}

// A C major scale run on the organ, landing on a long C6 with a soft fifth below.
void ComposeVit03(Track& track) {
  const Voice organ = Organ();
  const double end = AddMelody(track, organ, 0.0, 0.075,
                               {{72, 1, 1, 0.85},
                                {74, 1, 1, 0.85},
                                {76, 1, 1, 0.85},
                                {77, 1, 1, 0.85},
                                {79, 1, 1, 0.85},
                                {81, 1, 1, 0.85},
                                {83, 1, 1, 0.85}});
  track.AddNote(organ, {.start = end, .length = 1.0, .frequency = MidiToHz(84)});
  track.AddNote(organ, {.start = end, .length = 1.0, .frequency = MidiToHz(72), .gain = 0.3});
  track.AddNote(organ, {.start = end, .length = 1.0, .frequency = MidiToHz(79), .gain = 0.3});
}

// A brass triplet up the F major chord to a held F5.
void ComposeVit04(Track& track) {
  const Voice brass = Brass();
  const double end = AddMelody(track, brass, 0.0, 0.11, {{65, 1}, {69, 1}, {72, 1}});
  track.AddNote(brass, {.start = end, .length = 0.7, .frequency = MidiToHz(77)});
}

// Bells up the D major chord, each answered by a soft echo, the last left to ring.
void ComposeVit05(Track& track) {
  const Voice bell = Bell();
  const double midis[] = {74, 78, 81, 86};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.16 * i;
    const double length = i == 3 ? 1.2 : 0.14;
    track.AddNote(bell, {.start = start, .length = length, .frequency = MidiToHz(midis[i])});
    if (i < 3) {
      track.AddNote(
          bell,
          {.start = start + 0.08, .length = 0.12, .frequency = MidiToHz(midis[i]), .gain = 0.35});
    }
  }
}

// "Ta-ta-ta-taaa": three short A4s, a fifth up, then the octave held.
void ComposeVit06(Track& track) {
  const Voice brass = Brass();
  const double end =
      AddMelody(track, brass, 0.0, 0.1,
                {{69, 1, 0.9, 0.6}, {69, 1, 0.9, 0.6}, {69, 1, 0.9, 0.6}, {76, 2, 1.0, 0.9}});
  track.AddNote(brass, {.start = end, .length = 0.7, .frequency = MidiToHz(81)});
}

// Marimba thirds climbing the C major scale, closing on a ringing bell third, E6 on top.
void ComposeVit07(Track& track) {
  const Voice marimba = Marimba();
  const double lower[] = {72, 74, 76, 77, 79};
  const double upper[] = {76, 77, 79, 81, 83};
  for (int i = 0; i < 5; ++i) {
    const double start = 0.12 * i;
    track.AddNote(marimba, {.start = start, .length = 0.1, .frequency = MidiToHz(upper[i])});
    track.AddNote(marimba,
                  {.start = start, .length = 0.1, .frequency = MidiToHz(lower[i]), .gain = 0.55});
  }
  const Voice bell = Bell();
  track.AddNote(bell, {.start = 0.6, .length = 1.3, .frequency = MidiToHz(88)});
  track.AddNote(bell, {.start = 0.6, .length = 1.3, .frequency = MidiToHz(84), .gain = 0.55});
}

}  // namespace

std::vector<ClipRecipe> VictoryRecipes() {
  return {
      {"VIT01", 0.8, ComposeVit01},  {"VIT02", 0.75, ComposeVit02}, {"VIT03", 0.75, ComposeVit03},
      {"VIT04", 0.8, ComposeVit04},  {"VIT05", 0.75, ComposeVit05}, {"VIT06", 0.8, ComposeVit06},
      {"VIT07", 0.75, ComposeVit07},
  };
}

}  // namespace clipgen
