// SPDX-License-Identifier: GPL-3.0-or-later
// How long ClipPlayer::Play keeps its caller, with whatever sound server the environment
// points at (bench/play/run starts a healthy one, none, and one that never answers).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "sound/ClipPlayer.h"

namespace {

const char* ServerLabel() {
  const char* label = std::getenv("TAVOLEN_BENCH_SERVER");
  return label != nullptr ? label : "as the environment says";
}

// The cues of a game, in turn; every call finds its clip and hands it over.
void PlayCues(benchmark::State& state) {
  sound::ClipPlayer player;
  // The first cue starts the audio thread and loads the module; a game pays that once.
  player.Play("move");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const char* const cues[] = {"move", "nomove", "move", "pass"};
  size_t next = 0;
  for (auto _ : state) {
    player.Play(cues[next]);
    next = (next + 1) % 4;
  }
  state.SetLabel(ServerLabel());
}
BENCHMARK(PlayCues)->MinTime(1.0)->UseRealTime();

// A name with no clip: the look-up alone.
void PlayUnknownName(benchmark::State& state) {
  sound::ClipPlayer player;
  for (auto _ : state) player.Play("NoSuchCue");
  state.SetLabel(ServerLabel());
}
BENCHMARK(PlayUnknownName)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
