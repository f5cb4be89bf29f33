// SPDX-License-Identifier: GPL-3.0-or-later
// The audio thread: takes cues from the window's thread without ever making it wait, and
// plays them on an output that it makes, drives and destroys itself.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "Clip.h"
#include "ClipOutput.h"

namespace sound {

// Submit may be called from one thread (the window's); everything that talks to a sound
// server happens on the audio thread, which starts with the first Submit and calls
// `makeOutput` there, once. Without an output (makeOutput gives nullptr) cues are dropped.
//
// The hand-over holds one cue, the latest: a cue submitted before the audio thread took
// the one before replaces it, and a cue that has waited longer than kStaleAfter (the audio
// thread was busy) is dropped, since a click heard half a second late is worse than none.
// Submit copies the clip (its samples are shared, not copied) under a mutex that the audio
// thread only ever holds to swap that one slot, never while it talks to the server.
//
// Ending: the destructor asks the thread to stop and waits for it at most kStopWait. The
// outputs this program uses never block on a server for longer than their own timeouts,
// so the thread is normally joined at once; should an output still be stuck (a hung call
// in a system library), the thread is detached instead and keeps its state (shared, not
// owned by this object) alive until it ends on its own or the process does. Nothing
// static refers to it, so neither static destructors nor the application object's
// teardown wait for it, and a quit never waits more than about a second.
class AudioThread {
 public:
  using OutputFactory = std::function<std::unique_ptr<ClipOutput>()>;

  static constexpr std::chrono::milliseconds kStaleAfter{500};
  static constexpr std::chrono::milliseconds kStopWait{1000};

  explicit AudioThread(OutputFactory makeOutput);
  ~AudioThread();
  AudioThread(const AudioThread&) = delete;
  AudioThread& operator=(const AudioThread&) = delete;

  // Hands the clip over and returns at once; never waits for the audio thread.
  void Submit(const Clip& clip);

  // Whether the last destructor's wait ran out and its thread was left to finish alone.
  // For tests.
  static bool LastStopWasDetached();

 private:
  struct Shared;
  static void Run(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  bool started_ = false;
};

}  // namespace sound
