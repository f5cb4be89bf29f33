// SPDX-License-Identifier: GPL-3.0-or-later
// A GameView for the engine's fuzzer that checks every report against the match it comes from.
#pragma once

#include <string>
#include <vector>

#include "match/Match.h"
#include "presenter/GameView.h"
#include "presenter/Presenter.h"

namespace enginefuzz {

// Records what a window would need (the timer's state, the score captions, the result boxes)
// and checks each call against the match at that moment: a disc drawn is the one on the
// board, a score shown is the score, every beep follows a feedback text, cues are clips the
// program has, the status panel has lines to show.
class CheckingView final : public engine::GameView {
 public:
  void Attach(const engine::Match* match, const engine::Presenter* presenter) {
    match_ = match;
    presenter_ = presenter;
  }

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

  // While Undo Move or Redo Move runs: the strip they bring back is shown without a beep.
  void SetTakingBack(bool takingBack) { takingBack_ = takingBack; }

  bool TimerEnabled() const { return timerEnabled_; }
  // The caption each score label was given last, "" before the first.
  const engine::PerPlayer<std::string>& ScoreCaptions() const { return captions_; }
  int ResultBoxes() const { return resultBoxes_; }
  const std::string& ResultTitle() const { return resultTitle_; }
  const std::string& ResultText() const { return resultText_; }
  // What went wrong since the last call, and forgets it.
  std::vector<std::string> TakeFailures();

 private:
  const engine::Match* match_ = nullptr;
  const engine::Presenter* presenter_ = nullptr;
  bool timerEnabled_ = false;
  engine::PerPlayer<std::string> captions_;
  bool beepOwed_ = false;
  bool takingBack_ = false;
  int resultBoxes_ = 0;
  std::string resultTitle_;
  std::string resultText_;
  std::vector<std::string> failures_;
};

}  // namespace enginefuzz
