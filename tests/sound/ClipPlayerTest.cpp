// ClipPlayer: what it hands to its output, and that it opens the output only when needed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sound/ClipPlayer.h"

namespace {

// Records the samples of every clip started on it.
class RecordingOutput final : public sound::ClipOutput {
 public:
  explicit RecordingOutput(std::vector<QByteArray>* started) : started_(started) {}
  void Start(const sound::Clip& clip) override { started_->push_back(clip.pcm); }

 private:
  std::vector<QByteArray>* started_;
};

struct PlayerUnderTest {
  int outputsMade = 0;
  std::vector<QByteArray> started;
  sound::ClipPlayer player{[this]() -> std::unique_ptr<sound::ClipOutput> {
    ++outputsMade;
    return std::make_unique<RecordingOutput>(&started);
  }};
};

QByteArray SamplesOf(const std::string& name) {
  sound::ClipLibrary library;
  const sound::Clip* clip = library.Find(name);
  return clip != nullptr ? clip->pcm : QByteArray();
}

TEST(ClipPlayer, OpensNoOutputUntilAClipIsFound) {
  PlayerUnderTest t;
  EXPECT_EQ(t.outputsMade, 0);
  t.player.Play("NoSuchCue");
  t.player.Play("");
  EXPECT_EQ(t.outputsMade, 0);
  t.player.Play("move");
  t.player.Play("Vit03");
  EXPECT_EQ(t.outputsMade, 1);
}

TEST(ClipPlayer, StartsEachFoundClipInTurnAndNothingForOtherNames) {
  PlayerUnderTest t;
  for (const char* name : {"move", "Beep", "Vit03", "Vit08", "Derr08", "nomove", "Vit02", "PASS"}) {
    t.player.Play(name);
  }
  const std::vector<QByteArray> expected = {SamplesOf("MOVE"),   SamplesOf("VIT03"),
                                            SamplesOf("DERR08"), SamplesOf("NOMOVE"),
                                            SamplesOf("VIT02"),  SamplesOf("PASS")};
  ASSERT_EQ(t.started.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FALSE(expected[i].isEmpty());
    EXPECT_EQ(t.started[i], expected[i]) << "clip " << i;
  }
}

}  // namespace
