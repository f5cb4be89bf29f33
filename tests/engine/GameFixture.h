// SPDX-License-Identifier: GPL-3.0-or-later
// A started game wired to a recording view and a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameStatePrinter.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "engine/Game.h"

namespace enginetest {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : game(view, random) {
    view.Attach(&game);
    game.StartUp();
    view.Clear();
  }

  const engine::GameState& S() const { return game.State(); }

  // The playing squares as rows of text, for comparing with a drawn position.
  std::vector<std::string> Board() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= S().BoardSize(); ++r) {
      std::string row;
      for (int c = 1; c <= S().BoardSize(); ++c) row += S().Cells(r, c);
      rows.push_back(row);
    }
    return rows;
  }

  // A person's click on square (row, col), which may lie off the board.
  void ClickSquare(int row, int col) {
    game.PlaySquare(static_cast<int16_t>(row), static_cast<int16_t>(col));
  }

  // A release at (x, y) in board units, turned into a square as the window does.
  void ReleaseAt(float x, float y) {
    const engine::Square square = engine::SquareAt(x, y, S().BoardSize());
    game.PlaySquare(square.row, square.col);
  }

  // Runs the 100 ms timer until it has fired `ticks` times or stops.
  void Tick(int ticks) {
    for (int i = 0; i < ticks && S().TimerEnabled; ++i) game.ComputerReplyTick();
  }

  RecordingView view;
  ScriptedRandom random;
  engine::Game game;
};

}  // namespace enginetest
