// SPDX-License-Identifier: GPL-3.0-or-later
// The one entry point of the audio module: its symbol and its signature.
#pragma once

#include "ClipOutput.h"

namespace sound {

inline constexpr const char* kAudioModuleFactoryName = "tavolen_audio_make_output";

// Returns a new output that the caller owns and deletes (its destructor is virtual, so the
// module's own code frees it); nullptr if it could not be made.
using AudioModuleFactory = ClipOutput*();

}  // namespace sound
