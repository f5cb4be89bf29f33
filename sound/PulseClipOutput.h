// SPDX-License-Identifier: GPL-3.0-or-later
// The real clip output: one playback stream on the PulseAudio (or PipeWire) server, driven
// by the audio thread with every wait bounded by a timeout of our own.
#pragma once

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/sample.h>
#include <pulse/stream.h>

#include <chrono>
#include <optional>

#include "ClipOutput.h"

namespace sound {

// Talks to the server through libpulse's asynchronous interface on a main loop of its own,
// run only inside Serve, so no call here waits for the server: a server that accepts and
// never answers, or stops answering, costs at most kAnswerTimeout before it is given up.
// (Qt Multimedia's PulseAudio backend waits up to 30 s inside such calls and cannot
// reconnect once its one connection has failed, hence this output.)
//
// Playing: one stream, opened on the first cue, kept for the next ones and closed
// kIdleTail after the last clip's end. A new clip flushes what the server still holds of
// the old one and is written whole at once, at the point the server is playing when the
// samples reach it; the stream never prebuffers, so even the shortest clip starts at once.
// A clip asked for while the connection or the stream is still being made plays when it
// is ready, if that is within kFreshFor.
//
// Outages: when the server is not there, refuses, does not answer or dies, the connection
// is dropped, one line goes to stderr, cues are dropped (not queued), and Serve connects
// again every kRetryInterval until the server answers; then cues play again.
class PulseClipOutput final : public ClipOutput {
 public:
  static constexpr std::chrono::milliseconds kAnswerTimeout{1000};
  static constexpr std::chrono::milliseconds kRetryInterval{1000};
  static constexpr std::chrono::milliseconds kFreshFor{400};
  static constexpr std::chrono::milliseconds kIdleTail{1000};

  PulseClipOutput();
  ~PulseClipOutput() override;
  PulseClipOutput(const PulseClipOutput&) = delete;
  PulseClipOutput& operator=(const PulseClipOutput&) = delete;

  void Start(const Clip& clip) override;
  void Serve(std::chrono::milliseconds limit) override;
  void Wake() override;

 private:
  using Clock = std::chrono::steady_clock;
  enum class Link { kDown, kConnecting, kReady };

  void Connect(Clock::time_point now);
  void OpenStream(const pa_sample_spec& sampleSpec, Clock::time_point now);
  void Write(const Clip& clip, Clock::time_point now);
  void CloseStream();
  void Disconnect();
  void Outage(const char* what, Clock::time_point now);
  // Acts on what the callbacks noted and on every timeout that has run out.
  void Advance(Clock::time_point now);
  std::optional<Clock::time_point> NextDeadline() const;

  static void OnContextState(pa_context* context, void* self);
  static void OnStreamState(pa_stream* stream, void* self);

  pa_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_sample_spec streamSpec_{};
  Link link_ = Link::kDown;
  bool streamReady_ = false;
  bool failed_ = false;  // set by a callback: the context or the stream failed

  Clock::time_point connectDeadline_;
  Clock::time_point streamDeadline_;
  Clock::time_point retryAt_;
  Clock::time_point closeAt_;

  // The server's answer to the flush of the last replaced clip: when it does not come in
  // time, the server has stopped answering.
  pa_operation* probe_ = nullptr;
  Clock::time_point probeSince_;

  std::optional<Clip> waiting_;  // for the connection or the stream to be ready
  Clock::time_point waitingSince_;

  bool outageReported_ = false;
};

}  // namespace sound
