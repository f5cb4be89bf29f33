// SPDX-License-Identifier: GPL-3.0-or-later
// The clips heard every turn: a move's click, a refused click's thud, a pass's two notes.
#include "Instruments.h"
#include "Recipes.h"

namespace clipgen {

namespace {

// A disc set down: a short, bright tick over a puff of noise, gone in about 20 ms.
void ComposeMove(Track& track) {
  const Voice tick{.partials = {{1, 1.0}, {2.3, 0.45}},
                   .attack = 0.0008,
                   .decay = 0.004,
                   .sustain = 0.0,
                   .release = 0.004};
  track.AddNote(tick, {.start = 0.0, .length = 0.017, .frequency = 1300.0});
  track.AddNoiseBurst(0.0, 0.021, 0.35, 0.003, 7u);
}

// "Uh-uh": two low, dull pulses, the second lower, saying no without a fuss.
void ComposeNoMove(Track& track) {
  const Voice thud = Thud();
  track.AddNote(thud, {.start = 0.0, .length = 0.075, .frequency = MidiToHz(58)});
  track.AddNote(thud, {.start = 0.13, .length = 0.09, .frequency = MidiToHz(55)});
}

// The turn goes over: two soft wooden notes, a fourth apart.
void ComposePass(Track& track) {
  const Voice marimba = Marimba();
  track.AddNote(marimba, {.start = 0.0, .length = 0.09, .frequency = MidiToHz(76)});
  track.AddNote(marimba, {.start = 0.13, .length = 0.14, .frequency = MidiToHz(71)});
}

}  // namespace

std::vector<ClipRecipe> TurnCueRecipes() {
  return {
      {"MOVE", 0.6, ComposeMove},
      {"NOMOVE", 0.55, ComposeNoMove},
      {"PASS", 0.55, ComposePass},
  };
}

}  // namespace clipgen
