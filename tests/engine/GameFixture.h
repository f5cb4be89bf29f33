// SPDX-License-Identifier: GPL-3.0-or-later
// A started match and its presenter, wired to a recording view and a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchSnapshot.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "match/Match.h"
#include "presenter/Presenter.h"
#include "rules/BoardUnits.h"

namespace enginetest {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : match(random), presenter(match, view) {
    view.Attach(&presenter);
    match.StartUp();
    view.Clear();
  }

  // The playing squares as rows of text, for comparing with a drawn position.
  std::vector<std::string> Board() const { return match.Cells().Rows(); }

  // What the menus show now.
  engine::MenuState Menus() const { return presenter.Menus(); }

  // The whole match as a player sees it, for comparing two moments.
  MatchSnapshot Now() const { return Snapshot(match, presenter); }

  // A person's click on square (row, col), which may lie off the board.
  void ClickSquare(int row, int col) {
    match.PlaySquare(static_cast<int16_t>(row), static_cast<int16_t>(col));
  }

  // A release at (x, y) in board units, turned into a square as the window does.
  void ReleaseAt(float x, float y) {
    const engine::Square square = engine::SquareAt(x, y, match.BoardSize());
    match.PlaySquare(square.row, square.col);
  }

  // Runs the 100 ms timer until it has fired `ticks` times or stops.
  void Tick(int ticks) {
    for (int i = 0; i < ticks && match.ReplyTimerRunning(); ++i) match.ComputerReplyTick();
  }

  RecordingView view;
  ScriptedRandom random;
  engine::Match match;
  engine::Presenter presenter;
};

}  // namespace enginetest
