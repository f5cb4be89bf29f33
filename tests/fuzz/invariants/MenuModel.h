// What the menus must show, worked out from the commands a user gave and the menus opened.
#pragma once

#include <string>
#include <vector>

#include "engine/GameState.h"

namespace invariants {

// Every command of the menu bar.
enum class Command {
  NewGame,
  ModernOpening,
  RandomOpening,
  Board8,
  Board10,
  Board16,
  Board20,
  Quit,
  Player1First,
  Player2First,
  TwoPerson,
  BlackForPlayer1,
  Skill0,
  Skill1,
  Skill2,
  Skill3,
  Skill4,
  About,
  Pass,
};

inline constexpr int CommandCount = static_cast<int>(Command::Pass) + 1;

const char* CommandName(Command command);

// The board size a size command chooses, or 0 for any other command.
int BoardSizeOf(Command command);

// Whether the command starts a new game when the board is `currentSize` squares a side.
bool StartsNewGame(Command command, int currentSize);

// The settings as the user set them, the colour lock and the settings lock as the menus last
// applied it. Starts as the window is after start-up.
class MenuModel {
 public:
  // The Game or Options menu was opened: the lock is applied from the game as it stands.
  void GameMenuOpened(const engine::GameState& state);
  void OptionsMenuOpened(const engine::GameState& state);
  // A mouse button was released over the board: the colour can no longer be changed.
  void BoardReleased() { colourFree_ = false; }
  // The command was given; `after` is the game once it ran.
  void CommandGiven(Command command, bool startedNewGame, const engine::GameState& after);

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
