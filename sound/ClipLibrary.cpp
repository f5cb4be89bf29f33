// SPDX-License-Identifier: GPL-3.0-or-later
// Resource look-up and decoding of the embedded WAVE clips.
#include "ClipLibrary.h"

#include <QFile>

namespace sound {

namespace {

// Longer than any clip name, short enough that a stray text is turned away at once.
constexpr size_t kLongestName = 32;

// Explicit ranges keep the answer independent of the locale, and bytes of non-ASCII text fall
// outside all three.
bool IsAsciiAlphanumeric(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Letters and digits only, so no slash or dot from a name can reach the resource path. Folding to
// upper case gives "click" and "Click" the same path and the same cache key, "CLICK".
std::optional<std::string> CanonicalName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return std::nullopt;
  std::string upper;
  upper.reserve(name.size());
  for (char c : name) {
    if (!IsAsciiAlphanumeric(c)) return std::nullopt;
    upper.push_back(AsciiUpper(c));
  }
  return upper;
}

}  // namespace

std::optional<QString> ClipLibrary::ResourcePath(std::string_view name) {
  const std::optional<std::string> canonical = CanonicalName(name);
  if (!canonical) return std::nullopt;
  return QStringLiteral(":/tavolen/sound/") + QString::fromLatin1(*canonical) +
         QStringLiteral(".wav");
}

// Takes mono or stereo PCM of 8 or 16 bits; anything else gives nullopt, which Find turns into
// nullptr.
std::optional<QAudioFormat> ClipLibrary::PlayableFormat(const WaveFormat& format) {
  if (format.formatTag != kPcmFormatTag || format.channels < 1 || format.channels > 2) {
    return std::nullopt;
  }
  QAudioFormat result;
  if (format.bitsPerSample == 8) {
    result.setSampleFormat(QAudioFormat::UInt8);  // 8-bit WAVE data is unsigned
  } else if (format.bitsPerSample == 16) {
    result.setSampleFormat(QAudioFormat::Int16);
  } else {
    return std::nullopt;
  }
  result.setChannelCount(format.channels);
  result.setSampleRate(static_cast<int>(format.sampleRate));
  return result;
}

const Clip* ClipLibrary::Find(std::string_view name) {
  const std::optional<std::string> canonical = CanonicalName(name);
  if (!canonical) return nullptr;
  // Only successful decodes are kept, so a name that failed is looked up and parsed again on the
  // next call.
  if (auto it = decoded_.find(*canonical); it != decoded_.end()) return &it->second;

  // The dereference cannot fail: a canonical name passes CanonicalName again unchanged.
  QFile file(*ResourcePath(*canonical));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  const std::optional<WaveFile> wave = ParseWave(std::span(
      reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
  if (!wave) return nullptr;
  const std::optional<QAudioFormat> format = PlayableFormat(wave->format);
  if (!format) return nullptr;

  // This constructor copies the samples, so the clip does not depend on the file bytes, which go
  // away on return.
  Clip clip{*format, QByteArray(reinterpret_cast<const char*>(wave->samples.data()),
                                static_cast<qsizetype>(wave->samples.size()))};
  // The pointer is to the entry inside decoded_, so it is good only while that entry exists.
  return &decoded_.emplace(*canonical, std::move(clip)).first->second;
}

}  // namespace sound
