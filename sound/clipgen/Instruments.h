// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments the clips are played on: timbre and envelope of each.
#pragma once

#include "Synth.h"

namespace clipgen {

Voice Brass();       // bright, sustained, with a late vibrato: fanfares
Voice MutedBrass();  // darker brass without vibrato: the falling defeat phrases
Voice Bell();        // struck, ringing, upper partials dying first
Voice Pluck();       // plucked string: quick decay, bright onset
Voice Marimba();     // short wooden strike
Voice Flute();       // soft, nearly pure, gentle vibrato
Voice Organ();       // steady tone with octave partials, for runs and pads
Voice Thud();        // dull, low and short: the refusal

}  // namespace clipgen
