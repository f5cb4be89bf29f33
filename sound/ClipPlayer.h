// The game's cue player: plays the embedded clips by name, fire-and-forget.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ClipLibrary.h"
#include "ClipOutput.h"
#include "CuePlayer.h"

namespace sound {

// Construct it after the QApplication, on the UI thread, and destroy it before. The
// constructor touches neither the clips nor the audio system: the first Play of a known
// clip opens the output, and each clip is decoded the first time it is asked for. Play
// always returns at once and never reports anything; a name with no clip plays nothing
// and leaves any clip already sounding alone.
class ClipPlayer final : public CuePlayer {
 public:
  using OutputFactory = std::function<std::unique_ptr<ClipOutput>()>;

  // Plays on the system's default audio output, through the audio module that the first
  // Play finding a clip loads (AudioModule.h); without the module it plays nothing.
  ClipPlayer();
  // Plays on the output `makeOutput` returns, called once, on the first Play that finds
  // a clip.
  explicit ClipPlayer(OutputFactory makeOutput);
  ~ClipPlayer() override;

  void Play(const std::string& name) override;

 private:
  OutputFactory makeOutput_;
  ClipLibrary library_;
  std::unique_ptr<ClipOutput> output_;
};

}  // namespace sound
