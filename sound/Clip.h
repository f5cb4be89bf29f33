// SPDX-License-Identifier: GPL-3.0-or-later
// A decoded clip: the samples ready for an audio output, and their format.
#pragma once

#include <QAudioFormat>
#include <QByteArray>

namespace sound {

struct Clip {
  QAudioFormat format;
  QByteArray pcm;  // interleaved frames in `format`, nothing else

  qint64 DurationMicroseconds() const { return format.durationForBytes(pcm.size()); }
};

}  // namespace sound
