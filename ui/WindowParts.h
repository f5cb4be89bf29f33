// SPDX-License-Identifier: GPL-3.0-or-later
// What the menus' commands reach in the main window: its parts and its own switches.
#pragma once

#include "ui/BoardLook.h"

namespace ui {

class MoveListWiring;
class SavedGameCommands;
class SettingsBinding;
class WindowSizing;

// Implemented by the main window (GameWindow), so that the menu table, which the window
// builds its menus from, names the window's parts without knowing the window. A command
// finds it in the QWidget it is given (a dynamic_cast: a widget that is no game window has
// none, and the command then does nothing).
class WindowParts {
 public:
  virtual WindowSizing& Sizing() = 0;
  virtual const WindowSizing& Sizing() const = 0;
  virtual SavedGameCommands& SavedGames() = 0;
  virtual SettingsBinding& Remembered() = 0;
  virtual const SettingsBinding& Remembered() const = 0;
  virtual MoveListWiring& MoveListSide() = 0;
  virtual const MoveListWiring& MoveListSide() const = 0;

  // "Animate Moves" and "Announce Moves", held by the board and the announcer.
  virtual void SetAnimateMoves(bool animate) = 0;
  virtual bool AnimateMoves() const = 0;
  virtual void SetAnnounceMoves(bool announce) = 0;
  virtual bool AnnounceMoves() const = 0;
  // "Hint": rings the square the game suggests to the person to move, for two seconds.
  virtual void ShowHint() = 0;
  // Game > Statistics…: the box, modal; returns when it is closed.
  virtual void ShowStatistics() = 0;
  // Game > Review Game: the review's box, then the Move List with its marks and graph.
  virtual void ReviewGame() = 0;
  // "Show Move Values", held by the window's coach.
  virtual void SetShowMoveValues(bool show) = 0;
  virtual bool ShowMoveValues() const = 0;
  // "Board Look", held by the board.
  virtual void SetBoardLook(BoardLook look) = 0;
  virtual BoardLook Look() const = 0;

 protected:
  ~WindowParts() = default;
};

}  // namespace ui
