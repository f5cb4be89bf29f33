// Opening, replacing and closing the audio stream of the clip now playing.
#include "AudioSinkOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace sound {

namespace {

// How long a stream stays open after its last sample was due: the sound server may still
// be playing what it buffered, and closing the stream would cut that off.
constexpr int kTailMilliseconds = 1000;

}  // namespace

AudioSinkOutput::AudioSinkOutput() {
  releaseTimer_.setSingleShot(true);
  QObject::connect(&releaseTimer_, &QTimer::timeout, &releaseTimer_, [this] { Release(); });
}

AudioSinkOutput::~AudioSinkOutput() {
  Release();
}

void AudioSinkOutput::Start(const Clip& clip) {
  Release();  // a new clip replaces the one still sounding

  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;  // no device, or no sound server: the game goes on silent

  source_ = std::make_unique<QBuffer>();
  source_->setData(clip.pcm);
  source_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, clip.format);
  QObject::connect(
      sink_.get(), &QAudioSink::stateChanged, &releaseTimer_, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError) {
          releaseTimer_.start(0);  // not from inside the sink's own signal
        }
      });
  sink_->start(source_.get());
  if (sink_->error() != QAudio::NoError) {
    Release();
    return;
  }
  releaseTimer_.start(static_cast<int>(clip.DurationMicroseconds() / 1000) + kTailMilliseconds);
}

void AudioSinkOutput::Release() {
  releaseTimer_.stop();
  if (sink_) {
    sink_->disconnect();
    sink_->stop();
    sink_.reset();
  }
  source_.reset();
}

}  // namespace sound
