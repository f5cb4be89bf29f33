// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting, streaming, replacing and recovering on the sound server, one step per Serve.
#include "PulseClipOutput.h"

#include <pulse/def.h>
#include <pulse/error.h>
#include <pulse/operation.h>

#include <algorithm>
#include <cstdio>

namespace sound {

namespace {

std::optional<pa_sample_spec> SpecOf(const QAudioFormat& format) {
  pa_sample_spec sampleSpec{};
  switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
      sampleSpec.format = PA_SAMPLE_U8;
      break;
    case QAudioFormat::Int16:
      sampleSpec.format = PA_SAMPLE_S16LE;  // as WAVE files store them
      break;
    default:
      return std::nullopt;
  }
  sampleSpec.rate = static_cast<uint32_t>(format.sampleRate());
  sampleSpec.channels = static_cast<uint8_t>(format.channelCount());
  if (pa_sample_spec_valid(&sampleSpec) == 0) return std::nullopt;
  return sampleSpec;
}

bool SameSpec(const pa_sample_spec& a, const pa_sample_spec& b) {
  return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

std::chrono::microseconds DurationOf(const Clip& clip, const pa_sample_spec& sampleSpec) {
  return std::chrono::microseconds(
      pa_bytes_to_usec(static_cast<uint64_t>(clip.pcm.size()), &sampleSpec));
}

}  // namespace

PulseClipOutput::PulseClipOutput() : loop_(pa_mainloop_new()) {}

PulseClipOutput::~PulseClipOutput() {
  Disconnect();
  if (loop_ != nullptr) pa_mainloop_free(loop_);
}

void PulseClipOutput::Wake() {
  if (loop_ != nullptr) pa_mainloop_wakeup(loop_);
}

void PulseClipOutput::Start(const Clip& clip) {
  const Clock::time_point now = Clock::now();
  Advance(now);
  const std::optional<pa_sample_spec> sampleSpec = SpecOf(clip.format);
  if (loop_ == nullptr || !sampleSpec || clip.pcm.isEmpty()) return;

  switch (link_) {
    case Link::kDown:
      if (now < retryAt_) return;  // no server works now: dropped, not kept for later
      Connect(now);
      if (link_ == Link::kDown) return;
      break;
    case Link::kConnecting:
      break;
    case Link::kReady:
      if (stream_ != nullptr && SameSpec(*sampleSpec, streamSpec_)) {
        if (streamReady_) {
          Write(clip, now);
          return;
        }
        break;  // the stream is still opening: the clip waits for it
      }
      CloseStream();
      OpenStream(*sampleSpec, now);
      if (stream_ == nullptr) return;
      break;
  }
  waiting_ = clip;
  waitingSince_ = now;
}

void PulseClipOutput::Serve(std::chrono::milliseconds limit) {
  if (loop_ == nullptr) return;
  Clock::time_point now = Clock::now();
  Advance(now);
  auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(limit);
  if (const std::optional<Clock::time_point> deadline = NextDeadline()) {
    const auto untilDeadline =
        std::chrono::duration_cast<std::chrono::microseconds>(*deadline - now);
    timeout = std::clamp(untilDeadline, std::chrono::microseconds(0), timeout);
  }
  // One pass of the loop: wait for the server's sockets, a timer or a Wake, then run the
  // callbacks, which only take note; everything else happens in Advance.
  if (pa_mainloop_prepare(loop_, static_cast<int>(timeout.count())) >= 0 &&
      pa_mainloop_poll(loop_) >= 0) {
    pa_mainloop_dispatch(loop_);
  }
  now = Clock::now();
  Advance(now);
}

void PulseClipOutput::Connect(Clock::time_point now) {
  context_ = pa_context_new(pa_mainloop_get_api(loop_), "Tavolen");
  if (context_ == nullptr) {
    Outage("could not be asked for (no memory)", now);
    return;
  }
  pa_context_set_state_callback(context_, &PulseClipOutput::OnContextState, this);
  failed_ = false;
  // No autospawn: a game never starts a sound server of its own.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    Outage("is not there", now);
    return;
  }
  link_ = Link::kConnecting;
  connectDeadline_ = now + kAnswerTimeout;
}

void PulseClipOutput::OpenStream(const pa_sample_spec& sampleSpec, Clock::time_point now) {
  stream_ = pa_stream_new(context_, "Tavolen cue", &sampleSpec, nullptr);
  if (stream_ == nullptr) {
    Outage("refused a stream", now);
    return;
  }
  streamSpec_ = sampleSpec;
  streamReady_ = false;
  pa_stream_set_state_callback(stream_, &PulseClipOutput::OnStreamState, this);
  // prebuf 0: playing starts with the first byte, however short the clip, and an empty
  // buffer plays silence rather than stopping the stream. A modest target latency keeps a
  // replaced clip from sounding on for long.
  pa_buffer_attr attributes{};
  attributes.maxlength = static_cast<uint32_t>(-1);
  attributes.tlength = static_cast<uint32_t>(pa_usec_to_bytes(50'000, &sampleSpec));
  attributes.prebuf = 0;
  attributes.minreq = static_cast<uint32_t>(-1);
  attributes.fragsize = static_cast<uint32_t>(-1);
  if (pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_NOFLAGS, nullptr,
                                 nullptr) < 0) {
    Outage("refused a stream", now);
    return;
  }
  streamDeadline_ = now + kAnswerTimeout;
}

void PulseClipOutput::Write(const Clip& clip, Clock::time_point now) {
  // What the server still holds of the clip before goes; the new one follows it directly.
  pa_operation* flush = pa_stream_flush(stream_, nullptr, nullptr);
  if (flush != nullptr) {
    if (probe_ == nullptr) {
      probe_ = flush;
      probeSince_ = now;
    } else {
      pa_operation_unref(flush);  // the older unanswered one keeps counting
    }
  }
  // Written whole: the server buffers past its target length, and copies the bytes.
  // Placed at the server's read index as it stands when the samples arrive, not at the
  // write index. With no prebuffering the read index runs on through silence; the flush
  // brings the write index back to it, but the sink may render a block (about 25 ms on a
  // null sink) between the flush and the samples, most often on a busy machine, and
  // samples written behind the read index are thrown away: the whole 20 ms click went.
  if (pa_stream_write(stream_, clip.pcm.constData(), static_cast<size_t>(clip.pcm.size()), nullptr,
                      0, PA_SEEK_RELATIVE_ON_READ) < 0) {
    Outage("refused the samples", now);
    return;
  }
  closeAt_ = now + DurationOf(clip, streamSpec_) + kIdleTail;
}

void PulseClipOutput::CloseStream() {
  if (probe_ != nullptr) {
    pa_operation_unref(probe_);
    probe_ = nullptr;
  }
  if (stream_ != nullptr) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  streamReady_ = false;
}

void PulseClipOutput::Disconnect() {
  CloseStream();
  if (context_ != nullptr) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  link_ = Link::kDown;
  failed_ = false;
}

void PulseClipOutput::Outage(const char* what, Clock::time_point now) {
  Disconnect();
  waiting_.reset();
  retryAt_ = now + kRetryInterval;
  if (!outageReported_) {
    outageReported_ = true;
    std::fprintf(stderr,
                 "tavolen: the sound server %s; playing silently, trying again every %d s\n", what,
                 static_cast<int>(kRetryInterval.count() / 1000));
  }
}

void PulseClipOutput::Advance(Clock::time_point now) {
  if (failed_) {
    Outage(link_ == Link::kConnecting ? "is not there or refused the connection" : "went away",
           now);
    return;
  }
  if (link_ == Link::kConnecting) {
    if (pa_context_get_state(context_) == PA_CONTEXT_READY) {
      link_ = Link::kReady;
      outageReported_ = false;  // working again: the next outage gets its line
    } else if (now >= connectDeadline_) {
      Outage("did not answer", now);
      return;
    }
  }
  if (link_ == Link::kDown) {
    if (now >= retryAt_) Connect(now);  // background retry, at kRetryInterval's pace
    return;
  }
  if (link_ != Link::kReady) return;

  if (waiting_ && now - waitingSince_ > kFreshFor) waiting_.reset();
  if (stream_ == nullptr) {
    if (waiting_) {
      const std::optional<pa_sample_spec> sampleSpec = SpecOf(waiting_->format);
      if (sampleSpec) OpenStream(*sampleSpec, now);
    }
    return;
  }
  if (!streamReady_) {
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) {
      streamReady_ = true;
      if (waiting_) {
        const Clip clip = std::move(*waiting_);
        waiting_.reset();
        Write(clip, now);
      } else {
        closeAt_ = now + kIdleTail;
      }
    } else if (now >= streamDeadline_) {
      Outage("did not open a stream", now);
    }
    return;
  }
  if (probe_ != nullptr) {
    if (pa_operation_get_state(probe_) != PA_OPERATION_RUNNING) {
      pa_operation_unref(probe_);
      probe_ = nullptr;
    } else if (now - probeSince_ >= kAnswerTimeout) {
      Outage("stopped answering", now);
      return;
    }
  }
  if (now >= closeAt_ && probe_ == nullptr) CloseStream();  // idle: let the device go
}

std::optional<PulseClipOutput::Clock::time_point> PulseClipOutput::NextDeadline() const {
  switch (link_) {
    case Link::kDown:
      return retryAt_;
    case Link::kConnecting:
      return connectDeadline_;
    case Link::kReady:
      break;
  }
  if (stream_ == nullptr) return std::nullopt;
  if (!streamReady_) return streamDeadline_;
  Clock::time_point next = closeAt_;
  if (probe_ != nullptr) next = std::min(next, probeSince_ + kAnswerTimeout);
  return next;
}

void PulseClipOutput::OnContextState(pa_context* context, void* self) {
  const pa_context_state_t state = pa_context_get_state(context);
  if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
    static_cast<PulseClipOutput*>(self)->failed_ = true;
  }
}

void PulseClipOutput::OnStreamState(pa_stream* stream, void* self) {
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
    static_cast<PulseClipOutput*>(self)->failed_ = true;
  }
}

}  // namespace sound
