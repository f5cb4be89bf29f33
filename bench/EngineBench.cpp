// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the engine's hot paths on every board size, at the start and in a crowded middle game.
#include <benchmark/benchmark.h>

#include <memory>

#include "match/ClockRandom.h"
#include "match/Match.h"
#include "match/SelfPlay.h"

namespace {

enum Phase { Start = 0, MiddleGame = 1 };

// A started game on a board of `size`, either at its opening or after fixed-seed play has
// filled half the board.
struct Position {
  Position(int16_t size, int phase) : match(random) {
    random.Seed(20261222);
    match.StartUp();
    match.SetBoardSize(size);
    if (phase == MiddleGame) {
      engine::SelfPlay play(match);
      play.SetSkills(engine::Skill::Poor, engine::Skill::Poor);
      while (match.Now().DiscsOnBoard() < size * size / 2 && play.PlayTurn()) {
      }
    }
  }
  engine::ClockRandom random;
  engine::Match match;
};

void SetLabel(benchmark::State& state) {
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(0)) +
                 (state.range(1) == MiddleGame ? " middle game" : " start"));
}

// Judging every square of the board once.
void BM_JudgeEverySquare(benchmark::State& state) {
  Position p(static_cast<int16_t>(state.range(0)), static_cast<int>(state.range(1)));
  const int16_t size = p.match.BoardSize();
  for (auto _ : state) {
    for (int16_t r = 1; r <= size; ++r) {
      for (int16_t c = 1; c <= size; ++c) benchmark::DoNotOptimize(p.match.Judge({r, c}).value);
    }
  }
  state.SetItemsProcessed(state.iterations() * size * size);
  SetLabel(state);
}

void BM_MustPass(benchmark::State& state) {
  Position p(static_cast<int16_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(p.match.MustPass());
  SetLabel(state);
}

void BM_ComputerChoice(benchmark::State& state) {
  Position p(static_cast<int16_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(p.match.ChooseComputerMove());
  SetLabel(state);
}

// A whole game of the computer's choice against itself at "Poor Computer", from a new game.
void BM_WholeGame(benchmark::State& state) {
  Position p(static_cast<int16_t>(state.range(0)), Start);
  engine::SelfPlay play(p.match);
  play.SetSkills(engine::Skill::Poor, engine::Skill::Poor);
  int64_t turns = 0;
  for (auto _ : state) {
    p.match.NewGame();
    turns += play.PlayToEnd();
  }
  state.counters["turns/game"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(0)));
}

void EverySizeAndPhase(benchmark::internal::Benchmark* b) {
  for (int size : engine::SupportedSizes) {
    for (int phase : {Start, MiddleGame}) b->Args({size, phase});
  }
}

BENCHMARK(BM_JudgeEverySquare)->Apply(EverySizeAndPhase);
BENCHMARK(BM_MustPass)->Apply(EverySizeAndPhase);
BENCHMARK(BM_ComputerChoice)->Apply(EverySizeAndPhase);
BENCHMARK(BM_WholeGame)->Arg(8)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
