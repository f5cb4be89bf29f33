// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the engine's hot paths on every board size, at the start and in a crowded middle game.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/ClockRandom.h"
#include "engine/Game.h"
#include "engine/SelfPlay.h"
#include "engine/SilentView.h"

namespace {

enum Phase { Start = 0, MiddleGame = 1 };

// A started game on a board of `size`, either at its opening or after fixed-seed play has
// filled half the board.
struct Position {
  Position(int16_t size, int phase) : game(view, random) {
    random.Seed(20261222);
    game.StartUp();
    game.SetBoardSize(size);
    if (phase == MiddleGame) {
      engine::SelfPlay play(game);
      play.SetSkills(3, 3);
      while (game.State().DiscsOnBoard < game.State().BoardSquares() / 2 && play.PlayTurn()) {
      }
    }
  }
  engine::SilentView view;
  engine::ClockRandom random;
  engine::Game game;
};

void SetLabel(benchmark::State& state) {
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(0)) +
                 (state.range(1) == MiddleGame ? " middle game" : " start"));
}

// Judging every square of the board once.
void BM_MoveValue(benchmark::State& state) {
  Position p(static_cast<int16_t>(state.range(0)), static_cast<int>(state.range(1)));
  const int16_t size = p.game.State().BoardSize();
  for (auto _ : state) {
    for (int16_t r = 1; r <= size; ++r) {
      for (int16_t c = 1; c <= size; ++c) benchmark::DoNotOptimize(p.game.MoveValue(r, c, false));
    }
  }
  state.SetItemsProcessed(state.iterations() * size * size);
  SetLabel(state);
}

void BM_ForfeitAllowed(benchmark::State& state) {
  Position p(static_cast<int16_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(p.game.ForfeitAllowed());
  SetLabel(state);
}

void BM_ComputerChoice(benchmark::State& state) {
  Position p(static_cast<int16_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(p.game.ChooseComputerMove());
  SetLabel(state);
}

// A whole game of the computer's choice against itself at "Poor Computer", from a new game.
void BM_WholeGame(benchmark::State& state) {
  Position p(static_cast<int16_t>(state.range(0)), Start);
  engine::SelfPlay play(p.game);
  play.SetSkills(3, 3);
  int64_t turns = 0;
  for (auto _ : state) {
    p.game.NewGame();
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

BENCHMARK(BM_MoveValue)->Apply(EverySizeAndPhase);
BENCHMARK(BM_ForfeitAllowed)->Apply(EverySizeAndPhase);
BENCHMARK(BM_ComputerChoice)->Apply(EverySizeAndPhase);
BENCHMARK(BM_WholeGame)->Arg(8)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
