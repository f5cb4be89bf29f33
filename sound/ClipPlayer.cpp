// SPDX-License-Identifier: GPL-3.0-or-later
// Name look-up on the caller's thread, the hand-over to the audio thread, and the
// fire-and-forget guarantee.
#include "ClipPlayer.h"

#include <exception>

#include "AudioModule.h"

namespace sound {

ClipPlayer::ClipPlayer() : ClipPlayer(&LoadAudioSinkOutput) {}

ClipPlayer::ClipPlayer(OutputFactory makeOutput) : audio_(std::move(makeOutput)) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Play(const std::string& name) {
  // The game must behave the same with or without sound, so nothing that goes wrong here
  // may escape into the turn logic that asked for the cue.
  try {
    const Clip* clip = library_.Find(name);
    if (clip == nullptr) return;
    audio_.Submit(*clip);
  } catch (const std::exception&) {
  }
}

}  // namespace sound
