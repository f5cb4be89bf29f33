// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over slot between the window's thread and the audio thread, and the thread's loop.
#include "AudioThread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace sound {

namespace {

// Between cues the loop wakes this often even if nothing happens, so that an output
// without timers of its own still gets its time; a Wake cuts it short.
constexpr std::chrono::milliseconds kServeSlice{500};

std::atomic<bool> lastStopDetached{false};

// Stands in when the audio module cannot be loaded: every cue is dropped.
class SilentOutput final : public WaitingClipOutput {
 public:
  void Start(const Clip& /*clip*/) override {}
};

}  // namespace

struct AudioThread::Shared {
  using Clock = std::chrono::steady_clock;

  explicit Shared(OutputFactory factory) : makeOutput(std::move(factory)) {}

  OutputFactory makeOutput;
  std::mutex mutex;
  std::condition_variable finishedChanged;
  std::optional<Clip> pending;     // guarded by mutex
  Clock::time_point pendingSince;  // guarded by mutex
  ClipOutput* output = nullptr;    // guarded by mutex; only Wake is called through it
  bool stopping = false;           // guarded by mutex
  bool finished = false;           // guarded by mutex
  std::thread thread;
};

AudioThread::AudioThread(OutputFactory makeOutput)
    : shared_(std::make_shared<Shared>(std::move(makeOutput))) {}

AudioThread::~AudioThread() {
  if (!started_) return;
  std::unique_lock lock(shared_->mutex);
  shared_->stopping = true;
  shared_->pending.reset();
  if (shared_->output != nullptr) shared_->output->Wake();
  const bool finished =
      shared_->finishedChanged.wait_for(lock, kStopWait, [this] { return shared_->finished; });
  lock.unlock();
  lastStopDetached = !finished;
  if (finished) {
    shared_->thread.join();
  } else {
    shared_->thread.detach();  // it holds its own reference to the shared state
  }
}

bool AudioThread::LastStopWasDetached() {
  return lastStopDetached;
}

void AudioThread::Submit(const Clip& clip) {
  if (!started_) {
    shared_->thread = std::thread(&AudioThread::Run, shared_);  // may throw: then not started
    started_ = true;
  }
  const std::lock_guard lock(shared_->mutex);
  shared_->pending = clip;
  shared_->pendingSince = Shared::Clock::now();
  if (shared_->output != nullptr) shared_->output->Wake();
}

void AudioThread::Run(const std::shared_ptr<Shared>& shared) {
  std::unique_ptr<ClipOutput> output;
  try {
    output = shared->makeOutput();
  } catch (...) {
    output.reset();
  }
  if (!output) output = std::make_unique<SilentOutput>();
  {
    const std::lock_guard lock(shared->mutex);
    shared->output = output.get();
  }

  for (;;) {
    std::optional<Clip> clip;
    {
      const std::lock_guard lock(shared->mutex);
      if (shared->stopping) break;
      if (shared->pending && Shared::Clock::now() - shared->pendingSince <= kStaleAfter) {
        clip = std::move(shared->pending);
      }
      shared->pending.reset();
    }
    // Nothing that goes wrong in the output may end the thread: the game goes on silent.
    try {
      if (clip) output->Start(*clip);
      output->Serve(kServeSlice);
    } catch (...) {
    }
  }

  {
    const std::lock_guard lock(shared->mutex);
    shared->output = nullptr;
  }
  output.reset();
  {
    const std::lock_guard lock(shared->mutex);
    shared->finished = true;
  }
  shared->finishedChanged.notify_all();
}

}  // namespace sound
