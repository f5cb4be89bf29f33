// SPDX-License-Identifier: GPL-3.0-or-later
// What the presenter needs of its window: every visible effect of a match comes through here.
#pragma once

#include <string>

#include "rules/Types.h"

namespace engine {

// Implemented by the Qt window and, in tests, by a fake that records each call. The presenter
// calls these synchronously on the one UI thread; an implementation must not call back into
// the match from inside them, except ShowResult, whose modal loop may deliver paint events.
class GameView {
 public:
  virtual ~GameView() = default;

  // The feedback strip: a non-empty text shows it, "" hides it.
  virtual void ShowFeedback(const std::string& text) = 0;
  // The system beep that goes with every non-empty feedback text.
  virtual void Beep() = 0;
  // One disc changed; the board redraws it from the match's position.
  virtual void DrawDisc(char colour, int16_t row, int16_t col) = 0;
  // Full redraw of the board: grid and every disc.
  virtual void RepaintBoard() = 0;
  // The status panel's text changed; it reads Presenter::StatusLines() when it repaints. The
  // window reports each repaint of the panel, the system's included, with
  // Presenter::StatusPanelRepainted().
  virtual void RepaintStatus() = 0;
  // One player's score label shows `caption`.
  virtual void ShowScore(Player p, const std::string& caption) = 0;
  // Check marks, enabled states or the Player 2 label changed; read them from Presenter::Menus().
  virtual void RefreshMenus() = 0;
  // Starts or stops the 100 ms timer. Starting a running timer must not restart it.
  virtual void SetTimerEnabled(bool enabled) = 0;
  // Plays a sound cue by name, fire-and-forget.
  virtual void PlayCue(const std::string& name) = 0;
  // The modal result box with an information icon and OK; returns when it is closed.
  virtual void ShowResult(const std::string& text, const std::string& title) = 0;
};

}  // namespace engine
