// The real clip output: one QAudioSink on the default audio device, fed from memory.
#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QTimer>
#include <memory>

#include "ClipOutput.h"

namespace sound {

// Plays on the system's default audio output at the moment of each Start. Lives on the
// UI thread, needs a running Qt event loop, and must be destroyed before the application
// object. With no device or no sound server, Start does nothing; a device that fails while
// playing just ends the clip.
class AudioSinkOutput final : public ClipOutput {
 public:
  AudioSinkOutput();
  ~AudioSinkOutput() override;
  AudioSinkOutput(const AudioSinkOutput&) = delete;
  AudioSinkOutput& operator=(const AudioSinkOutput&) = delete;

  void Start(const Clip& clip) override;

 private:
  void Release();

  // Declared before the sink so that the sink, which reads from it, goes first.
  std::unique_ptr<QBuffer> source_;
  std::unique_ptr<QAudioSink> sink_;
  // Closes the stream once the clip has surely been heard to the end, so that an idle
  // game does not hold the sound device open. Also used to leave a failed sink's own
  // signal before deleting it.
  QTimer releaseTimer_;
};

}  // namespace sound
