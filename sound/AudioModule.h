// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the real audio output, and with it the sound server's client, only when the first cue
// needs it.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "ClipOutput.h"

namespace sound {

// A new PulseClipOutput made by the audio module (libtavolen_audio.so, opened at the first
// of AudioModuleCandidates() that loads). The sound server's client libraries come with
// the module, so a program that never sounds a cue never loads them, and one that does
// loads them at its first cue rather than before its first frame.
// The module stays loaded for the rest of the run. nullptr when the module cannot be
// loaded; then one line on stderr names every path tried, once, and the failure is
// remembered, so later calls cost nothing and say nothing.
std::unique_ptr<ClipOutput> LoadAudioSinkOutput();

// Where a program at `executable` (an absolute path with no symbolic links, as
// /proc/self/exe gives it) looks for the module, in order:
// 1. beside the program in the installed layout, the module folder relative to the program's
//    folder (lib/tavolen next to bin/, as installed), so a prefix moved as a whole keeps it;
// 2. only for a program that itself lives inside the build tree, the module where the build
//    put it. An installed program never loads code from a build folder.
// Nothing from the environment takes part.
std::vector<std::filesystem::path> AudioModuleCandidates(const std::filesystem::path& executable);

// The path the running program opens the module at: the first of its candidates that is a
// file, or the first candidate when none is. Computed once.
const char* AudioModulePath();

}  // namespace sound
