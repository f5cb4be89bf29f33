// SPDX-License-Identifier: GPL-3.0-or-later
// A GameView for the engine's fuzzer that checks every report against the game it comes from.
#pragma once

#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/GameView.h"

namespace enginefuzz {

// Records what a window would need (the timer's state, the result boxes) and checks each
// call against the game's state at that moment: a disc drawn is the one in the cells, a score
// shown is the score, every beep follows a feedback text, cues are clips the program has.
class CheckingView final : public engine::GameView {
 public:
  void Attach(const engine::Game* game) { game_ = game; }

  void ShowFeedback(const std::string& text) override;
  void Beep() override;
  void DrawDisc(char colour, int16_t row, int16_t col) override;
  void RepaintBoard() override {}
  void RepaintStatus() override;
  void ShowScore(engine::Player p, const std::string& caption) override;
  void RefreshMenus() override {}
  void SetTimerEnabled(bool enabled) override { timerEnabled_ = enabled; }
  void PlayCue(const std::string& name) override;
  void ShowResult(const std::string& text, const std::string& title) override;

  bool TimerEnabled() const { return timerEnabled_; }
  int ResultBoxes() const { return resultBoxes_; }
  const std::string& ResultTitle() const { return resultTitle_; }
  const std::string& ResultText() const { return resultText_; }
  // What went wrong since the last call, and forgets it.
  std::vector<std::string> TakeFailures();

 private:
  const engine::Game* game_ = nullptr;
  bool timerEnabled_ = false;
  bool beepOwed_ = false;
  int resultBoxes_ = 0;
  std::string resultTitle_;
  std::string resultText_;
  std::vector<std::string> failures_;
};

}  // namespace enginefuzz
