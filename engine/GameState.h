// Every piece of game state, including what the menus show.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "CellGrid.h"
#include "Types.h"

namespace engine {

// One menu item's check mark and enabled state.
struct MenuItem {
  bool Checked = false;
  bool Enabled = true;
};

// The menu items whose state the game keeps, named as in the window's menu tree, and the
// caption of the label under Player 2's score.
struct MenuState {
  MenuItem menubarModern, menubarRandom;
  MenuItem menubar8x8, menubar10x10, menubar16x16, menubar20x20;
  MenuItem menubarHuman, menubarComputer;
  MenuItem mnuPlayerHuman;  // checked: Player 2 is a second person
  MenuItem mnuCor;          // checked: Player 1 plays Black
  MenuItem menuSkill;       // the Skill submenu; disabled in two-person mode
  std::array<MenuItem, 5> menubarSkill;
  std::string Label4_1 = "(Computer)";
};

// The fields of the game, named and sized as the rules speak of them. Owned by Game; views
// and tests read it through Game::State().
struct GameState {
  Player WhoseMove = Player2;
  bool UseModern = false;
  int16_t SkillSpread = 0;
  CellGrid Cells;
  PerPlayer<char> PlayerPc;
  PerPlayer<std::string> PlayerColor;
  PerPlayer<int16_t> Score;
  int16_t TurnNo = 0;
  int16_t PcsOnBoard = 0;
  int16_t PassCount = 0;
  bool GameOver = false;
  int16_t BoardSize = 0;
  int16_t BoardEdge = 0;
  int16_t BoardMid = 0;
  int16_t BoardSquares = 0;

  // Turn control.
  uint8_t Ticks = 0;
  std::string PendingRow;
  int16_t PendingCol = 0;
  bool Timer1Enabled = false;

  MenuState Menus;

  // Two-person mode is the check mark of "Player 2 = Human", read each time it matters.
  bool TwoPersonMode() const { return Menus.mnuPlayerHuman.Checked; }
};

}  // namespace engine
