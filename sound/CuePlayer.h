// SPDX-License-Identifier: GPL-3.0-or-later
// The interface through which the window plays the game's sound cues.
#pragma once

#include <string>

namespace sound {

// Plays a cue by name and returns at once. A name with no clip, or a machine without
// sound, plays nothing; the caller never learns which happened.
class CuePlayer {
 public:
  virtual ~CuePlayer() = default;
  virtual void Play(const std::string& name) = 0;
};

// A player that never makes a sound, for tests and for running without audio.
class SilentCuePlayer final : public CuePlayer {
 public:
  void Play(const std::string& /*name*/) override {}
};

}  // namespace sound
