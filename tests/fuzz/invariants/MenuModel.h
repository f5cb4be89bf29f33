// SPDX-License-Identifier: GPL-3.0-or-later
// What the menus must show, worked out from the commands a user gave and the menus opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameSeen.h"
#include "presenter/MenuItems.h"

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
  void GameMenuOpened(const GameSeen& state);
  void OptionsMenuOpened(const GameSeen& state);
  // A mouse button was released over the board: the colour can no longer be changed.
  void BoardReleased() { colourFree_ = false; }
  // The item was chosen; `after` is the game once its command ran.
  void CommandGiven(engine::MenuId item, bool startedNewGame, const GameSeen& after);

  // A person moved or passed from `before`; Undo Move must bring it back, and nothing is
  // left to redo.
  void PersonMoved(const GameSeen& before) {
    recorded_.push_back(before);
    undone_.clear();
  }
  // Undo Move was chosen from `before`: the game as it was before the latest person's move,
  // if any. Redo Move must then bring `before` back.
  std::optional<GameSeen> UndoGiven(const GameSeen& before);
  // Redo Move was chosen from `before`: the game as it was before the latest undo, if any.
  // Undo Move must then bring `before` back.
  std::optional<GameSeen> RedoGiven(const GameSeen& before);
  // The game as it stands after any event: a move or pass made since the last event (the
  // turn number or the pass count changed), other than by undo or redo, leaves nothing to
  // redo.
  void EventSeen(const GameSeen& state);

  // The check marks and enabled states the items must have, and the Player 2 label. The
  // Hint item's enabled state depends on the position; Compare works it out.
  engine::MenuState Expected() const;

  // Compares what is shown and what the match holds with the model; one line per difference.
  std::vector<std::string> Compare(const engine::MenuState& shown, const GameSeen& state) const;

 private:
  // The colour item, the colours and the lock as a state brought back by undo or redo left
  // them.
  void TakeBack(const GameSeen& before);

  bool modern_ = true;
  int size_ = 8;
  bool player1First_ = true;
  bool twoPerson_ = false;
  bool black_ = false;
  bool colourFree_ = true;
  engine::MenuId skillItem_ = engine::MenuId::SkillPoor;  // the Skill item chosen last
  bool sound_ = true;
  bool legalMoves_ = false;
  bool lastMove_ = false;
  int windowSize_ = 0;    // 0 Normal, 1 Large, 2 Largest: the item chosen last
  bool fitted_ = false;   // "Fit to Window"
  bool animate_ = false;  // "Animate Moves"
  engine::MenuId look_ = engine::MenuId::LookStone;  // "Board Look"
  bool remember_ = false;                            // "Remember Settings"
  std::vector<GameSeen> recorded_;                   // before each person's move, the latest last
  std::vector<GameSeen> undone_;  // before each undo still to redo, the latest last
  int turnSeen_ = 1;              // the turn number and pass count after the last
  int passesSeen_ = 0;            // event
  bool gameMenuOpen_ = true;      // the lock's verdict when the Game menu last opened
  bool optionsMenuOpen_ = true;   // the same for the Options menu
};

}  // namespace invariants
