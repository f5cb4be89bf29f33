// SPDX-License-Identifier: GPL-3.0-or-later
// Partials and envelopes of the instruments; each keeps its fundamental the strongest partial.
#include "Instruments.h"

namespace clipgen {

// Builds each instrument as plain data: a list of partials and an envelope, with vibrato for some.
// Every call returns a fresh Voice by value, so a recipe can alter its copy, as ComposeDerr01
// does, without changing other notes. Fields left out keep Voice's defaults, and those named must
// follow its declaration order.
Voice Brass() {
  return {.partials = {{1, 1.0}, {2, 0.55}, {3, 0.40}, {4, 0.25}, {5, 0.15}, {6, 0.08}},
          .attack = 0.025,
          .decay = 0.4,
          .sustain = 0.7,
          .release = 0.08,
          .vibratoDepth = 0.12,
          .vibratoRate = 5.5,
          .vibratoDelay = 0.3};
}

// ComposeDerr05 sets only the vibrato depth on its copy, so rate and delay there stay at Voice's
// defaults.
Voice MutedBrass() {
  return {.partials = {{1, 1.0}, {2, 0.45}, {3, 0.25}, {4, 0.12}},
          .attack = 0.03,
          .decay = 0.5,
          .sustain = 0.75,
          .release = 0.12};
}

// The third number rises with the partial, from 3 to 8, so the higher ones fade sooner.
Voice Bell() {
  return {.partials = {{1, 1.0}, {2, 0.35, 3.0}, {3, 0.18, 5.0}, {4, 0.08, 8.0}},
          .attack = 0.004,
          .decay = 0.5,
          .sustain = 0.0,
          .release = 0.1};
}

Voice Pluck() {
  return {.partials = {{1, 1.0}, {2, 0.5, 6.0}, {3, 0.3, 10.0}, {4, 0.15, 14.0}},
          .attack = 0.003,
          .decay = 0.25,
          .sustain = 0.0,
          .release = 0.06};
}

Voice Marimba() {
  return {.partials = {{1, 1.0}, {4, 0.25, 20.0}},
          .attack = 0.003,
          .decay = 0.18,
          .sustain = 0.0,
          .release = 0.05};
}

Voice Flute() {
  return {.partials = {{1, 1.0}, {2, 0.18}, {3, 0.06}},
          .attack = 0.04,
          .decay = 0.3,
          .sustain = 0.85,
          .release = 0.12,
          .vibratoDepth = 0.1,
          .vibratoRate = 4.5,
          .vibratoDelay = 0.25};
}

// Partials 1, 2 and 4 lie octaves apart: 440, 880 and 1760 Hz for A4.
Voice Organ() {
  return {.partials = {{1, 1.0}, {2, 0.4}, {4, 0.2}},
          .attack = 0.015,
          .decay = 1.0,
          .sustain = 0.9,
          .release = 0.06};
}

Voice Thud() {
  return {.partials = {{1, 1.0}, {2, 0.3}, {3, 0.25}, {5, 0.1}},
          .attack = 0.01,
          .decay = 0.08,
          .sustain = 0.6,
          .release = 0.035};
}

}  // namespace clipgen
