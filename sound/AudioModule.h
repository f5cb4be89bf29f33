// Loads the real audio output, and with it Qt Multimedia, only when the first cue needs it.
#pragma once

#include <memory>

#include "ClipOutput.h"

namespace sound {

// A new PulseClipOutput made by the audio module (libtavolen_audio.so, opened at the path
// the build put it, AudioModulePath()). Qt Multimedia and the sound server's
// client libraries come with the module, so a program that never sounds a cue never loads
// them, and one that does loads them at its first cue rather than before its first frame.
// The module stays loaded for the rest of the run. nullptr when the module cannot be
// loaded; the failure is remembered, so later calls cost nothing.
std::unique_ptr<ClipOutput> LoadAudioSinkOutput();

// Where the module is: its absolute path in the build tree.
const char* AudioModulePath();

}  // namespace sound
