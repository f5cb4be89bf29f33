// SPDX-License-Identifier: GPL-3.0-or-later
// A GameView that shows nothing: lets the engine run in tools and benchmarks without a window.
#pragma once

#include "GameView.h"

namespace engine {

class SilentView final : public GameView {
 public:
  void ShowFeedback(const std::string& /*text*/) override {}
  void Beep() override {}
  void DrawDisc(char /*colour*/, int16_t /*row*/, int16_t /*col*/) override {}
  void RepaintBoard() override {}
  void RepaintStatus() override {}
  void ShowScore(Player /*p*/, const std::string& /*caption*/) override {}
  void RefreshMenus() override {}
  void SetTimerEnabled(bool /*enabled*/) override {}
  void PlayCue(const std::string& /*name*/) override {}
  void ShowResult(const std::string& /*text*/, const std::string& /*title*/) override {}
};

}  // namespace engine
