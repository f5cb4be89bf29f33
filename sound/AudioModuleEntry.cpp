// SPDX-License-Identifier: GPL-3.0-or-later
// The audio module's entry point: makes the PulseClipOutput that lives in this module.
#include "AudioModuleEntry.h"

#include <new>
#include <type_traits>

#include "PulseClipOutput.h"

extern "C" __attribute__((visibility("default"))) sound::ClipOutput* tavolen_audio_make_output() {
  return new (std::nothrow) sound::PulseClipOutput();
}

// The loader looks the entry point up by its name and calls it as this type.
static_assert(std::is_same_v<decltype(tavolen_audio_make_output), sound::AudioModuleFactory>);
