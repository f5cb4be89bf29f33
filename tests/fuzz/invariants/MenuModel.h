// SPDX-License-Identifier: GPL-3.0-or-later
// What the menus must show, worked out from the commands a user gave and the menus opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/MenuItems.h"

namespace invariants {

// The board size a size item chooses, or 0 for any other item.
int BoardSizeOf(engine::MenuId item);

// Whether choosing the item starts a new game when the board is `currentSize` squares a side.
bool StartsNewGame(engine::MenuId item, int currentSize);

// The settings as the user set them, the colour lock and the settings lock as the menus last
// applied it. Starts as the window is after start-up.
class MenuModel {
 public:
  // The Game or Options menu was opened: the lock is applied from the game as it stands.
  void GameMenuOpened(const engine::GameState& state);
  void OptionsMenuOpened(const engine::GameState& state);
  // A mouse button was released over the board: the colour can no longer be changed.
  void BoardReleased() { colourFree_ = false; }
  // The item was chosen; `after` is the game once its command ran.
  void CommandGiven(engine::MenuId item, bool startedNewGame, const engine::GameState& after);

  // A person moved or passed from `before`; Undo Move must bring it back.
  void PersonMoved(const engine::GameState& before) { recorded_.push_back(before); }
  // Undo Move was chosen: the game as it was before the latest person's move, if any.
  std::optional<engine::GameState> UndoGiven();

  // The check marks and enabled states the items must have, and the Player 2 label. The
  // Hint item's enabled state depends on the position; Compare works it out.
  engine::MenuState Expected() const;

  // Compares what is shown and what the game holds with the model; one line per difference.
  std::vector<std::string> Compare(const engine::MenuState& shown,
                                   const engine::GameState& state) const;

 private:
  bool modern_ = true;
  int size_ = 8;
  bool player1First_ = true;
  bool twoPerson_ = false;
  bool black_ = false;
  bool colourFree_ = true;
  int skill_ = 3;
  bool sound_ = true;
  bool legalMoves_ = false;
  bool lastMove_ = false;
  int windowSize_ = 0;                       // 0 Normal, 1 Large, 2 Largest: the item chosen last
  std::vector<engine::GameState> recorded_;  // before each person's move, the latest last
  bool gameMenuOpen_ = true;                 // the lock's verdict when the Game menu last opened
  bool optionsMenuOpen_ = true;              // the same for the Options menu
};

}  // namespace invariants
