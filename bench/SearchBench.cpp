// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the fast boards against the game's engine, and the search's nodes per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "match/ClockRandom.h"
#include "match/Match.h"
#include "match/SelfPlay.h"
#include "search/BitBoard.h"
#include "search/FindMove.h"
#include "search/PositionBoard.h"

namespace {

// A crowded middle game like engine_bench's: fixed-seed play at "Poor Computer" until
// half the board is full, with the game's side to move.
struct MiddleGame {
  explicit MiddleGame(int16_t size) : match(random) {
    match.StartUp();
    // Seeded after start-up, which seeds from the clock: the same position on every run.
    random.Seed(20261222);
    match.SetBoardSize(size);
    engine::SelfPlay play(match);
    play.SetSkills(engine::Skill::Poor, engine::Skill::Poor);
    while (match.Now().DiscsOnBoard() < size * size / 2 && play.PlayTurn()) {
    }
  }
  search::Position AsPosition() const { return search::Position::Of(match.Now()); }
  engine::ClockRandom random;
  engine::Match match;
};

// The engine: judging every square once (which is how it finds the legal ones).
void BM_EngineLegalSquares(benchmark::State& state) {
  MiddleGame p(static_cast<int16_t>(state.range(0)));
  const int16_t size = p.match.BoardSize();
  for (auto _ : state) {
    for (int16_t r = 1; r <= size; ++r) {
      for (int16_t c = 1; c <= size; ++c) benchmark::DoNotOptimize(p.match.Judge({r, c}).value);
    }
  }
  state.SetLabel(std::to_string(size) + "x" + std::to_string(size) + " middle game");
}

// The fast board: the set of legal squares at once.
template <int N>
void BM_FastLegalSquares(benchmark::State& state) {
  MiddleGame p(N);
  const auto board = search::ToBitBoard<N>(p.AsPosition());
  for (auto _ : state) {
    benchmark::DoNotOptimize(board);
    benchmark::DoNotOptimize(board.Moves());
  }
  state.SetLabel(std::to_string(N) + "x" + std::to_string(N) + " middle game");
}

// Every legal move made once: the engine's position is a value, so each move makes the
// position after it and leaves the middle game as it is.
void BM_EngineMakeEveryMove(benchmark::State& state) {
  MiddleGame p(static_cast<int16_t>(state.range(0)));
  const int16_t size = p.match.BoardSize();
  const engine::Position& position = p.match.Now();
  const std::vector<engine::Square> legal = position.LegalSquares();
  for (auto _ : state) {
    for (const engine::Square& square : legal) benchmark::DoNotOptimize(position.Play(square));
  }
  state.counters["moves"] = static_cast<double>(legal.size());
  state.SetLabel(std::to_string(size) + "x" + std::to_string(size) + " middle game");
}

// Loading a board of text into the match, as the tools and tests do.
void BM_EngineReload(benchmark::State& state) {
  MiddleGame p(static_cast<int16_t>(state.range(0)));
  const std::vector<std::string> rows = p.match.Cells().Rows();
  for (auto _ : state) p.match.LoadPosition(rows);
  state.SetLabel(std::to_string(rows.size()) + "x" + std::to_string(rows.size()));
}

template <int N>
void BM_FastMakeEveryMove(benchmark::State& state) {
  MiddleGame p(N);
  const auto board = search::ToBitBoard<N>(p.AsPosition());
  const auto moves = board.Moves();
  for (auto _ : state) {
    auto m = moves;
    while (m.Any()) {
      const int sq = m.PopFirst();
      benchmark::DoNotOptimize(board.Play(sq, board.Flips(sq)));
    }
  }
  state.counters["moves"] = moves.Count();
  state.SetLabel(std::to_string(N) + "x" + std::to_string(N) + " middle game");
}

// The search on the middle game with a fixed node budget: the same work on every run.
void BM_SearchNodes(benchmark::State& state) {
  MiddleGame p(static_cast<int16_t>(state.range(0)));
  const search::Position position = p.AsPosition();
  search::Limits limits;
  limits.nodes = static_cast<uint64_t>(state.range(1));
  uint64_t nodes = 0;
  int depth = 0;
  for (auto _ : state) {
    const auto r = search::FindMove(position, limits);
    nodes += r.nodes;
    depth = r.depth;
  }
  state.counters["nodes/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["depth"] = depth;
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(0)) +
                 " middle game");
}

BENCHMARK(BM_EngineLegalSquares)->Arg(8)->Arg(10)->Arg(16)->Arg(20);
BENCHMARK(BM_FastLegalSquares<8>);
BENCHMARK(BM_FastLegalSquares<10>);
BENCHMARK(BM_FastLegalSquares<16>);
BENCHMARK(BM_FastLegalSquares<20>);
BENCHMARK(BM_EngineMakeEveryMove)->Arg(8)->Arg(10)->Arg(16)->Arg(20);
BENCHMARK(BM_EngineReload)->Arg(8)->Arg(10)->Arg(16)->Arg(20);
BENCHMARK(BM_FastMakeEveryMove<8>);
BENCHMARK(BM_FastMakeEveryMove<10>);
BENCHMARK(BM_FastMakeEveryMove<16>);
BENCHMARK(BM_FastMakeEveryMove<20>);
BENCHMARK(BM_SearchNodes)
    ->Args({8, 1'000'000})
    ->Args({10, 1'000'000})
    ->Args({16, 300'000})
    ->Args({20, 300'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
