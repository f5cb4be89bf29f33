// SPDX-License-Identifier: GPL-3.0-or-later
// A move source the test steers: it records each call, is ready when told, answers as told.
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "match/ComputerMoveSource.h"
#include "match/RandomSource.h"

namespace enginetest {

// By default it answers what the noiseless one-move choice (Expert's) would play, so a
// game with Master and this source must look exactly like a game with Expert.
class ScriptedMoveSource final : public engine::ComputerMoveSource {
 public:
  struct Started {
    engine::Board board;
    char mover;
  };

  void Start(const engine::Position& position) override {
    if (running) throw std::logic_error("Start while a search runs");
    starts.push_back({position.Cells(), position.Mover()});
    running = true;
  }
  bool Ready() override {
    ++readyCalls;
    return ready;
  }
  engine::ComputerChoice Take() override {
    if (!running) throw std::logic_error("Take without a search");
    running = false;
    ++takes;
    const Started& s = starts.back();
    return answer ? answer(s.board, s.mover) : ExpertSquare(s.board, s.mover);
  }
  void Cancel() override {
    if (running) ++cancels;
    running = false;
  }

  static engine::ComputerChoice ExpertSquare(const engine::Board& board, char mover) {
    class Half final : public engine::RandomSource {
     public:
      void SeedFromClock() override {}
      float Draw() override { return 0.5f; }
    } half;
    return engine::ChooseComputerMove(board, mover, 0, half);
  }

  std::vector<Started> starts;
  bool ready = true;
  bool running = false;
  int readyCalls = 0;
  int takes = 0;
  int cancels = 0;
  std::function<engine::ComputerChoice(const engine::Board&, char)> answer;
};

}  // namespace enginetest
