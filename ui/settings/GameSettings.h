// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting of the game that can be remembered between runs, with the game's defaults.
#pragma once

#include <QRect>
#include <cstdint>
#include <optional>

#include "match/Skill.h"
#include "ui/BoardLook.h"

namespace settings {

// The computer's skill is the game's own; the file names each one (SettingsFields.cpp).
using engine::Skill;
// The board's look is the window's own; the file names each one too.
using ui::BoardLook;

// The Window Size menu's choices; FitToWindow is the resizable window.
enum class WindowSize : uint8_t { Normal, Large, Largest, FitToWindow };

// What a person can set in the menus, and where the window was. A default-made value is
// the game as it starts when nothing is remembered.
struct Settings {
  Skill skill = Skill::Poor;
  int boardSize = 8;  // 8, 10, 16 or 20
  bool modernOpening = true;
  bool player1First = true;
  bool blackForPlayer1 = false;  // Player 1 plays White unless this is on
  bool twoPerson = false;        // "Player 2 = Human"
  bool showLegalMoves = false;
  bool markLastMove = false;
  bool showMoveValues = false;     // "Show Move Values"
  bool passAutomatically = false;  // "Pass Automatically"
  bool sound = true;
  bool animateMoves = false;  // "Animate Moves"
  // "Announce Moves" as the player set it; none follows whether a screen reader listens.
  std::optional<bool> announceMoves;
  WindowSize windowSize = WindowSize::Normal;
  BoardLook boardLook = BoardLook::Stone;  // "Board Look"
  // The window's place and size on the desktop, in device-independent pixels; none until
  // a window has been shown and remembered. Placing it on a screen is the window's job.
  // For a maximized window, the place and size it goes back to when restored.
  std::optional<QRect> geometry;
  // A Fit to Window window maximized (the fixed sizes cannot be).
  bool maximized = false;
  // "Remember Settings": off, nothing above is stored and every start is the default.
  bool remember = false;

  bool operator==(const Settings&) const = default;
};

}  // namespace settings
