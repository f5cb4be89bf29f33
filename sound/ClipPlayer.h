// SPDX-License-Identifier: GPL-3.0-or-later
// The game's cue player: plays the embedded clips by name, fire-and-forget.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AudioThread.h"
#include "ClipLibrary.h"
#include "ClipOutput.h"
#include "CuePlayer.h"

namespace sound {

// Construct it after the QApplication, on the UI thread, and destroy it before. The
// constructor touches neither the clips nor the audio system: the first Play of a known
// clip starts the audio thread (AudioThread.h), which opens the output, and each clip is
// decoded the first time it is asked for. Play looks the clip up and hands it to the audio
// thread: it never calls into the sound server, never waits for the audio thread, and
// never reports anything. A name with no clip plays nothing and leaves any clip already
// sounding alone. The destructor waits for the audio thread for at most about a second.
class ClipPlayer final : public CuePlayer {
 public:
  using OutputFactory = std::function<std::unique_ptr<ClipOutput>()>;

  // Plays on the system's default audio output, through the audio module that the first
  // Play finding a clip loads (AudioModule.h); without the module it plays nothing.
  ClipPlayer();
  // Plays on the output `makeOutput` returns, called once, on the audio thread, after the
  // first Play that finds a clip.
  explicit ClipPlayer(OutputFactory makeOutput);
  ~ClipPlayer() override;

  void Play(const std::string& name) override;

 private:
  ClipLibrary library_;
  AudioThread audio_;
};

}  // namespace sound
