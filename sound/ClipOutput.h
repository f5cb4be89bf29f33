// SPDX-License-Identifier: GPL-3.0-or-later
// Where a found clip goes to be heard, and how the audio thread gives it time to work.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "Clip.h"

namespace sound {

// An output lives on the audio thread (AudioThread.h): it is made, used and destroyed
// there, and only Wake may be called from another thread.
//
// Start begins a clip and returns without waiting for the sound server; a clip started
// while another still sounds replaces it. An output that cannot play (no device, no
// server, a server that does not answer) drops the clip, silently but for what it
// documents itself. Serve gives the output the thread between cues, to feed and close its
// stream and to retry a lost server; it returns within `limit` (plus scheduling), and
// earlier once Wake has been called since it last returned.
class ClipOutput {
 public:
  virtual ~ClipOutput() = default;
  virtual void Start(const Clip& clip) = 0;
  virtual void Serve(std::chrono::milliseconds limit) = 0;
  virtual void Wake() = 0;
};

// An output with no background work of its own: Serve just waits to be woken. For outputs
// whose Start is all they do (tests, a silent stand-in).
class WaitingClipOutput : public ClipOutput {
 public:
  void Serve(std::chrono::milliseconds limit) override {
    std::unique_lock lock(mutex_);
    woken_.wait_for(lock, limit, [this] { return wakeRequested_; });
    wakeRequested_ = false;
  }
  void Wake() override {
    {
      const std::lock_guard lock(mutex_);
      wakeRequested_ = true;
    }
    woken_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool wakeRequested_ = false;
};

}  // namespace sound
