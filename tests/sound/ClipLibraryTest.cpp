// Finding clips by name: any case finds the clip, anything else finds none, and every
// result cue name the game can ask for names a clip.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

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

// The result cue is "Vit" or "Derr" followed by the clip number in two digits: Int(6.8 R)
// + 1 for a win, Int(7.8 R) + 1 for a defeat, with R a single-precision draw in [0, 1).
std::set<int> ReachableNumbers(float factor) {
  std::set<int> numbers;
  auto add = [&](float r) {
    if (r >= 0.0f && r < 1.0f) numbers.insert(static_cast<int>(std::floor(factor * r)) + 1);
  };
  constexpr int kSteps = 100000;
  for (int i = 0; i < kSteps; ++i) add(static_cast<float>(i) / kSteps);
  // Either side of every boundary k / factor, and the largest draw below 1.
  for (int k = 1; k <= 8; ++k) {
    const float boundary = static_cast<float>(k) / factor;
    add(std::nextafter(boundary, 0.0f));
    add(boundary);
    add(std::nextafter(boundary, 1.0f));
  }
  add(std::nextafter(1.0f, 0.0f));
  return numbers;
}

std::string CueName(const char* prefix, int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return prefix + std::string(digits);
}

TEST(ResultCues, EveryNameTheGameCanAskForIsAClip) {
  const std::set<int> wins = ReachableNumbers(6.8f);
  const std::set<int> defeats = ReachableNumbers(7.8f);
  EXPECT_EQ(wins, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(defeats, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  std::vector<std::string> names = {"Vit02"};  // a win by the second person
  for (int n : wins) names.push_back(CueName("Vit", n));
  for (int n : defeats) names.push_back(CueName("Derr", n));
  sound::ClipLibrary library;
  for (const std::string& name : names) EXPECT_NE(library.Find(name), nullptr) << name;
}

}  // namespace
