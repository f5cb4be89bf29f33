// SPDX-License-Identifier: GPL-3.0-or-later
// The clips embedded in the program as Qt resources, found by name in any case.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Clip.h"
#include "WaveFile.h"

namespace sound {

// Looks clips up among the program's own resources and keeps each one decoded after its
// first use. Nothing is read until a clip is asked for. Single-threaded, like its caller.
class ClipLibrary {
 public:
  // The resource path of the clip that `name` would name, matched without regard to case,
  // e.g. "Vit03" -> ":/tavolen/sound/VIT03.wav". Only letters and digits make a clip
  // name; anything else (a path separator, a dot, an empty name) names no clip, so a
  // caller's text can never reach another resource or a file.
  static std::optional<QString> ResourcePath(std::string_view name);

  // The playable format of a parsed file: uncompressed PCM of 8 or 16 bits, mono or stereo.
  static std::optional<QAudioFormat> PlayableFormat(const WaveFormat& format);

  // The clip called `name`, decoded; nullptr when there is no such clip, or it is not a
  // WAVE file this library can play. The pointer stays valid as long as the library.
  const Clip* Find(std::string_view name);

 private:
  std::unordered_map<std::string, Clip> decoded_;  // keyed by the name in capitals
};

}  // namespace sound
