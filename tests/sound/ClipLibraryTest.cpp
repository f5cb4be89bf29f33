// SPDX-License-Identifier: GPL-3.0-or-later
// Finding clips by name: any case finds the clip, anything else finds none, and every
// result cue name the game can ask for names a clip.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "match/ResultClips.h"
#include "sound/ClipLibrary.h"
#include "sound/WaveFile.h"

namespace {

// The data chunk of the resource, read without the library.
QByteArray SamplesOf(const std::string& resourceName) {
  QFile file(QString::fromStdString(":/tavolen/sound/" + resourceName + ".wav"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const auto wave = sound::ParseWave(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                               static_cast<size_t>(bytes.size())));
  if (!wave) return {};
  return QByteArray(reinterpret_cast<const char*>(wave->samples.data()),
                    static_cast<qsizetype>(wave->samples.size()));
}

struct NameCase {
  std::string asked;
  std::string resource;
};

class ClipNamedInAnyCase : public testing::TestWithParam<NameCase> {};

TEST_P(ClipNamedInAnyCase, IsFoundAndDecodedToItsSamples) {
  sound::ClipLibrary library;
  const sound::Clip* clip = library.Find(GetParam().asked);
  ASSERT_NE(clip, nullptr) << GetParam().asked;
  EXPECT_EQ(clip->pcm, SamplesOf(GetParam().resource));
  EXPECT_EQ(clip->format.sampleRate(), 11025);
  EXPECT_EQ(clip->format.channelCount(), 1);
  EXPECT_EQ(clip->format.sampleFormat(), QAudioFormat::UInt8);
}

INSTANTIATE_TEST_SUITE_P(Names, ClipNamedInAnyCase,
                         testing::Values(NameCase{"move", "MOVE"}, NameCase{"MOVE", "MOVE"},
                                         NameCase{"Move", "MOVE"}, NameCase{"nomove", "NOMOVE"},
                                         NameCase{"pass", "PASS"}, NameCase{"Vit03", "VIT03"},
                                         NameCase{"Derr08", "DERR08"}, NameCase{"Vit02", "VIT02"},
                                         NameCase{"vIT07", "VIT07"}, NameCase{"dErR01", "DERR01"}),
                         [](const testing::TestParamInfo<NameCase>& info) {
                           return info.param.asked;
                         });

class NoClipNamed : public testing::TestWithParam<std::string> {};

TEST_P(NoClipNamed, IsFoundForANameThatIsNotAClip) {
  sound::ClipLibrary library;
  EXPECT_EQ(library.Find(GetParam()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Names, NoClipNamed,
                         testing::Values("", "Vit00", "Vit08", "Derr00", "Derr09", "Vit2", "Vit002",
                                         "mov", "moves", "beep", " move", "move ", "MOVE.wav",
                                         "../MOVE", "sound/MOVE", ":/tavolen/sound/MOVE.wav",
                                         "/etc/passwd", std::string("move\0x", 6), "m\xc3\xb6ve",
                                         std::string(1000, 'A')));

TEST(ClipResourcePath, AcceptsOnlyLettersAndDigits) {
  EXPECT_EQ(sound::ClipLibrary::ResourcePath("Vit03"), ":/tavolen/sound/VIT03.wav");
  for (const char* name : {"", "a.b", "a/b", "a b", "a\\b", "Vit03:", "%2e%2e"}) {
    EXPECT_FALSE(sound::ClipLibrary::ResourcePath(name).has_value()) << name;
  }
}

// The engine names every result cue it can ask for (its draws reach each one: the engine's
// tests drive them); each must be a clip the program carries.
TEST(ResultCues, EveryNameTheGameCanAskForIsAClip) {
  std::vector<std::string> names = engine::AllResultCueNames();
  EXPECT_EQ(names.size(), static_cast<size_t>(engine::VictoryClipCount + engine::DefeatClipCount));
  // A win by the second person.
  names.push_back(engine::ResultCueName(engine::VictoryCuePrefix, engine::SecondPersonVictoryClip));
  sound::ClipLibrary library;
  for (const std::string& name : names) EXPECT_NE(library.Find(name), nullptr) << name;
  // And no clip beyond the counts: the next number of each is not a clip.
  EXPECT_EQ(
      library.Find(engine::ResultCueName(engine::VictoryCuePrefix, engine::VictoryClipCount + 1)),
      nullptr);
  EXPECT_EQ(
      library.Find(engine::ResultCueName(engine::DefeatCuePrefix, engine::DefeatClipCount + 1)),
      nullptr);
}

}  // namespace
