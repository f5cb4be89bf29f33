// What the menus must show, worked out from the commands a user gave and the menus opened.
#pragma once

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

  // The check marks and enabled states the items must have, and the Player 2 label.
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
  bool gameMenuOpen_ = true;     // the lock's verdict when the Game menu last opened
  bool optionsMenuOpen_ = true;  // the same for the Options menu
};

}  // namespace invariants
