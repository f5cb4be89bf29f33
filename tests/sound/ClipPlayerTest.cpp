// SPDX-License-Identifier: GPL-3.0-or-later
// ClipPlayer: what it hands to its output on the audio thread, when it opens the output,
// what waits while the output is busy, and how it ends.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/ClipPlayer.h"

namespace {

using namespace std::chrono_literals;

// Generous: the audio thread normally takes a cue within a millisecond or two.
constexpr auto kArrival = 5s;

// A gate that an output's Start can be made to wait at, opened by the test.
class Gate {
 public:
  void Open() {
    {
      const std::lock_guard lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }
  void Pass() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// What the outputs saw, shared with the test and outliving the player.
struct Record {
  std::mutex mutex;
  std::condition_variable changed;
  int outputsMade = 0;
  std::vector<QByteArray> started;
  std::thread::id madeOn;
  std::thread::id destroyedOn;
  std::shared_ptr<Gate> firstStartWaitsFor;  // if set, the first Start waits at this gate

  size_t Started() {
    const std::lock_guard lock(mutex);
    return started.size();
  }
  bool WaitForStarts(size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, kArrival, [&] { return started.size() >= count; });
  }
};

class RecordingOutput final : public sound::WaitingClipOutput {
 public:
  explicit RecordingOutput(std::shared_ptr<Record> record) : record_(std::move(record)) {
    const std::lock_guard lock(record_->mutex);
    record_->madeOn = std::this_thread::get_id();
  }
  ~RecordingOutput() override {
    const std::lock_guard lock(record_->mutex);
    record_->destroyedOn = std::this_thread::get_id();
  }
  void Start(const sound::Clip& clip) override {
    std::shared_ptr<Gate> gate;
    {
      const std::lock_guard lock(record_->mutex);
      if (record_->started.empty()) gate = record_->firstStartWaitsFor;
      record_->started.push_back(clip.pcm);
    }
    record_->changed.notify_all();
    if (gate) gate->Pass();
  }

 private:
  std::shared_ptr<Record> record_;
};

sound::ClipPlayer::OutputFactory RecordingFactory(const std::shared_ptr<Record>& record) {
  return [record]() -> std::unique_ptr<sound::ClipOutput> {
    {
      const std::lock_guard lock(record->mutex);
      ++record->outputsMade;
    }
    return std::make_unique<RecordingOutput>(record);
  };
}

QByteArray SamplesOf(const std::string& name) {
  sound::ClipLibrary library;
  const sound::Clip* clip = library.Find(name);
  return clip != nullptr ? clip->pcm : QByteArray();
}

TEST(ClipPlayer, OpensNoOutputUntilAClipIsFoundAndThenOnlyOne) {
  auto record = std::make_shared<Record>();
  sound::ClipPlayer player(RecordingFactory(record));
  player.Play("NoSuchCue");
  player.Play("");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(record->outputsMade, 0);
  player.Play("move");
  ASSERT_TRUE(record->WaitForStarts(1));
  player.Play("Vit03");
  ASSERT_TRUE(record->WaitForStarts(2));
  const std::lock_guard lock(record->mutex);
  EXPECT_EQ(record->outputsMade, 1);
}

TEST(ClipPlayer, StartsEachFoundClipInTurnAndNothingForOtherNames) {
  auto record = std::make_shared<Record>();
  sound::ClipPlayer player(RecordingFactory(record));
  size_t found = 0;
  for (const char* name : {"move", "Beep", "Vit03", "Vit08", "Derr08", "nomove", "Vit02", "PASS"}) {
    player.Play(name);
    if (!SamplesOf(name).isEmpty()) {
      ASSERT_TRUE(record->WaitForStarts(++found)) << name;
    }
  }
  std::this_thread::sleep_for(200ms);  // room for a start that should not come
  const std::vector<QByteArray> expected = {SamplesOf("MOVE"),   SamplesOf("VIT03"),
                                            SamplesOf("DERR08"), SamplesOf("NOMOVE"),
                                            SamplesOf("VIT02"),  SamplesOf("PASS")};
  const std::lock_guard lock(record->mutex);
  ASSERT_EQ(record->started.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FALSE(expected[i].isEmpty());
    EXPECT_EQ(record->started[i], expected[i]) << "clip " << i;
  }
}

TEST(ClipPlayer, MakesUsesAndDestroysTheOutputOnTheAudioThread) {
  auto record = std::make_shared<Record>();
  {
    sound::ClipPlayer player(RecordingFactory(record));
    player.Play("pass");
    ASSERT_TRUE(record->WaitForStarts(1));
  }
  EXPECT_FALSE(sound::AudioThread::LastStopWasDetached());
  const std::lock_guard lock(record->mutex);
  EXPECT_NE(record->madeOn, std::thread::id());
  EXPECT_NE(record->madeOn, std::this_thread::get_id());
  EXPECT_EQ(record->destroyedOn, record->madeOn);
}

// While the output is busy, the cues asked for meanwhile are not queued: when it is free
// again, the latest one plays if it is still fresh, and none of the others.
TEST(ClipPlayer, WhileTheOutputIsBusyOnlyTheLatestFreshCueWaits) {
  struct Case {
    const char* what;
    std::chrono::milliseconds busyFor;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"busy briefly: the latest plays", 50ms, {"PASS", "VIT03"}},
      {"busy past the staleness limit: it is dropped",
       sound::AudioThread::kStaleAfter + 300ms,
       {"PASS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = std::make_shared<Record>();
    record->firstStartWaitsFor = std::make_shared<Gate>();
    sound::ClipPlayer player(RecordingFactory(record));
    player.Play("pass");
    ASSERT_TRUE(record->WaitForStarts(1));
    for (const char* name : {"move", "nomove", "Derr02", "Vit03"}) player.Play(name);
    std::this_thread::sleep_for(c.busyFor);
    record->firstStartWaitsFor->Open();
    record->WaitForStarts(c.heard.size());
    std::this_thread::sleep_for(200ms);
    const std::lock_guard lock(record->mutex);
    ASSERT_EQ(record->started.size(), c.heard.size());
    for (size_t i = 0; i < c.heard.size(); ++i) {
      EXPECT_EQ(record->started[i], SamplesOf(c.heard[i])) << "clip " << i;
    }
  }
}

// An output stuck for good (as in a hung call into a sound server's library): every Play
// still returns, and the player's end does not wait for the stuck thread.
TEST(ClipPlayer, NeitherPlayNorTheEndWaitForAStuckOutput) {
  auto record = std::make_shared<Record>();
  auto gate = std::make_shared<Gate>();
  record->firstStartWaitsFor = gate;
  {
    sound::ClipPlayer player(RecordingFactory(record));
    player.Play("pass");
    ASSERT_TRUE(record->WaitForStarts(1));
    for (int i = 0; i < 1000; ++i) player.Play(i % 2 == 0 ? "move" : "nomove");
  }
  // Had the destructor waited for the thread, it would never have returned: the gate opens
  // only now.
  EXPECT_TRUE(sound::AudioThread::LastStopWasDetached());
  EXPECT_EQ(record->Started(), 1u);
  gate->Open();  // the detached thread ends on its own, with its own state
  for (int i = 0; i < 100; ++i) {
    {
      const std::lock_guard lock(record->mutex);
      if (record->destroyedOn != std::thread::id()) break;
    }
    std::this_thread::sleep_for(20ms);
  }
  const std::lock_guard lock(record->mutex);
  EXPECT_NE(record->destroyedOn, std::thread::id()) << "the detached thread did not end";
  EXPECT_EQ(record->started.size(), 1u) << "a cue asked for before the end played after it";
}

}  // namespace
