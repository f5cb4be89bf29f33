// SPDX-License-Identifier: GPL-3.0-or-later
// The eighteen embedded clips: complete 8-bit mono 11,025 Hz WAVE files of the right
// length, shaped without clicks or clipping, victories rising, defeats falling, all distinct.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ClipAnalysis.h"
#include "sound/WaveFile.h"

namespace {

// Checks the WAVE clips built into the program as Qt resources, driven by the table kClips. The
// first parameterised test reads a clip's raw bytes and checks its header, format and length. The
// other tests work on the decoded signals that Signals() keeps, which DecodeAll fills by passing
// each resource through ParseWave and ToSignal. A clip that cannot be parsed is kept there as an
// empty signal, so it fails in the parameterised tests under its own name.
struct ExpectedClip {
  std::string name;
  double shortestSeconds;
  double longestSeconds;
};

// A name is used as the resource's file name, as the test's suffix and, through its VIT or DERR
// prefix, as the choice of the expected pitch direction. It must therefore be unique and hold only
// letters, digits or underscores. VIT01 starts at 2.60 s, above the 2.50 s limit of the other
// victories and defeats.
const std::vector<ExpectedClip> kClips = {
    {"MOVE", 0.015, 0.035}, {"NOMOVE", 0.15, 0.40}, {"PASS", 0.20, 0.50},   {"VIT01", 2.60, 3.00},
    {"VIT02", 0.80, 2.50},  {"VIT03", 0.80, 2.50},  {"VIT04", 0.80, 2.50},  {"VIT05", 0.80, 2.50},
    {"VIT06", 0.80, 2.50},  {"VIT07", 0.80, 2.50},  {"DERR01", 0.80, 2.50}, {"DERR02", 0.80, 2.50},
    {"DERR03", 0.80, 2.50}, {"DERR04", 0.80, 2.50}, {"DERR05", 0.80, 2.50}, {"DERR06", 0.80, 2.50},
    {"DERR07", 0.80, 2.50}, {"DERR08", 0.80, 2.50},
};

constexpr int kRate = 11025;

QByteArray ReadResource(const std::string& name) {
  QFile file(QString::fromStdString(":/tavolen/sound/" + name + ".wav"));
  // A missing resource gives the same empty array as an empty file; the parameterised test turns
  // that into a failure that names the clip.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The span borrows the array's storage without copying, so the array must outlive it. Both callers
// keep the array in a named local for that reason.
std::span<const uint8_t> AsBytes(const QByteArray& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
}

uint32_t LittleEndian32(const QByteArray& bytes, int offset) {
  uint32_t value = 0;
  // Goes from the highest byte down, so bytes 10 27 00 00 (hex) give 0x2710, or 10,000. Without
  // the cast a byte of 0x80 or more could be sign-extended where char is signed and overwrite the
  // upper bits.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
  return value;
}

std::map<std::string, std::vector<double>> DecodeAll() {
  std::map<std::string, std::vector<double>> decoded;
  for (const ExpectedClip& clip : kClips) {
    const QByteArray bytes = ReadResource(clip.name);
    const auto wave = sound::ParseWave(AsBytes(bytes));
    decoded[clip.name] = wave ? soundtest::ToSignal(wave->samples) : std::vector<double>{};
  }
  return decoded;
}

// Each clip decoded once for the whole suite.
const std::map<std::string, std::vector<double>>& Signals() {
  // Decoded at the first call, not during static initialisation, and then shared by the later
  // tests.
  static const std::map<std::string, std::vector<double>> decoded = DecodeAll();
  return decoded;
}

double Seconds(const std::string& name) {
  return static_cast<double>(Signals().at(name).size()) / kRate;
}

class EmbeddedClip : public testing::TestWithParam<ExpectedClip> {};

TEST_P(EmbeddedClip, IsACompleteMono8BitWaveOfTheRightLength) {
  const ExpectedClip& expected = GetParam();
  const QByteArray bytes = ReadResource(expected.name);
  ASSERT_FALSE(bytes.isEmpty()) << "no resource for " << expected.name;
  // The size field and the WAVE tag lie within the first 12 bytes, and LittleEndian32 does no
  // range check of its own.
  ASSERT_GE(bytes.size(), 12);
  EXPECT_EQ(bytes.left(4), "RIFF");
  EXPECT_EQ(bytes.mid(8, 4), "WAVE");
  // The RIFF size leaves out the tag and the size field itself: a file of 1,044 bytes must state
  // 1,036.
  EXPECT_EQ(LittleEndian32(bytes, 4) + 8u, static_cast<uint32_t>(bytes.size()));

  const auto wave = sound::ParseWave(AsBytes(bytes));
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->format.formatTag, sound::kPcmFormatTag);
  EXPECT_EQ(wave->format.channels, 1);
  EXPECT_EQ(wave->format.bitsPerSample, 8);
  EXPECT_EQ(wave->format.sampleRate, static_cast<uint32_t>(kRate));
  EXPECT_GE(wave->DurationSeconds(), expected.shortestSeconds);
  EXPECT_LE(wave->DurationSeconds(), expected.longestSeconds);
}

TEST_P(EmbeddedClip, StartsAndEndsInSilenceAndStaysBelowClipping) {
  const std::vector<double>& signal = Signals().at(GetParam().name);
  ASSERT_FALSE(signal.empty());
  // About 0.0079: how far the first and last values may lie from zero and still count as silence.
  constexpr double kOneStep = 1.0 / 127.0;
  EXPECT_LE(std::abs(signal.front()), kOneStep);
  EXPECT_LE(std::abs(signal.back()), kOneStep);
  const double peak = soundtest::PeakLevel(signal);
  EXPECT_LE(peak, 0.9);  // headroom: no sample near either end of the 8-bit range
  EXPECT_GE(peak, 0.3);  // and still clearly audible
}

// The clip's name ends the test's name, as in
// All/EmbeddedClip.StartsAndEndsInSilenceAndStaysBelowClipping/VIT01.
INSTANTIATE_TEST_SUITE_P(All, EmbeddedClip, testing::ValuesIn(kClips),
                         [](const testing::TestParamInfo<ExpectedClip>& info) {
                           return info.param.name;
                         });

TEST(EmbeddedClips, Vit01IsTheLongest) {
  for (const ExpectedClip& clip : kClips) {
    // The comparison is strict, so VIT01 has to be left out or it would fail against itself; a tie
    // with another clip fails too.
    if (clip.name != "VIT01") {
      EXPECT_LT(Seconds(clip.name), Seconds("VIT01")) << clip.name;
    }
  }
}

// "Rising" and "falling" are heard as the pitch of the closing note against the opening
// one; a phrase that ends where it began would not say win or lose.
TEST(EmbeddedClips, VictoriesRiseAndDefeatsFall) {
  for (const ExpectedClip& clip : kClips) {
    const bool victory = clip.name.starts_with("VIT");
    const bool defeat = clip.name.starts_with("DERR");
    if (!victory && !defeat) continue;
    const auto pitch = soundtest::MeasurePhrase(Signals().at(clip.name), kRate);
    const double interval = soundtest::Semitones(pitch.openingHz, pitch.closingHz);
    if (victory) {
      // Three semitones are a frequency ratio of about 1.19: a phrase opening at 440 Hz must close
      // at about 523 Hz or higher.
      EXPECT_GE(interval, 3.0) << clip.name << " opens at " << pitch.openingHz
                               << " Hz and closes at " << pitch.closingHz << " Hz";
    } else {
      EXPECT_LE(interval, -3.0) << clip.name << " opens at " << pitch.openingHz
                                << " Hz and closes at " << pitch.closingHz << " Hz";
    }
  }
}

// Two clips are told apart by length or by the pitch they open or close on.
TEST(EmbeddedClips, EveryTwoClipsSoundDifferent) {
  std::map<std::string, soundtest::PhrasePitch> pitches;
  for (const ExpectedClip& clip : kClips) {
    // Measured once per clip before the pairs are compared, so 18 measurements serve all 153
    // pairs.
    pitches[clip.name] = soundtest::MeasurePhrase(Signals().at(clip.name), kRate);
  }
  for (size_t i = 0; i < kClips.size(); ++i) {
    for (size_t j = i + 1; j < kClips.size(); ++j) {
      const std::string& a = kClips[i].name;
      const std::string& b = kClips[j].name;
      // One difference of the three is enough. MOVE lasts at most 0.035 s and NOMOVE at least 0.15
      // s, so length alone separates them, while clips of equal length need a semitone between
      // their opening or closing notes.
      const bool lengthDiffers = std::abs(Seconds(a) - Seconds(b)) >= 0.05;
      const bool openingDiffers =
          std::abs(soundtest::Semitones(pitches[a].openingHz, pitches[b].openingHz)) >= 1.0;
      const bool closingDiffers =
          std::abs(soundtest::Semitones(pitches[a].closingHz, pitches[b].closingHz)) >= 1.0;
      EXPECT_TRUE(lengthDiffers || openingDiffers || closingDiffers) << a << " and " << b;
    }
  }
}

}  // namespace
