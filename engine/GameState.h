// SPDX-License-Identifier: GPL-3.0-or-later
// Every piece of game state, including what the menus show.
#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "MenuItems.h"
#include "Types.h"

namespace engine {

// The fields of the game, named and sized as the rules speak of them. Owned by Game; views
// and tests read it through Game::State().
struct GameState {
  Player WhoseMove = Player2;
  bool UseModern = false;
  // The skill that plays Player 2: index 0..4 (Expert to Idiot) or MasterSkill.
  int16_t Skill = 0;
  // Whether Master, the searching skill, plays; else the five judging skills' noise
  // (index * 100), 0 for Master.
  bool Master() const { return Skill == MasterSkill; }
  int16_t SkillSpread() const { return static_cast<int16_t>(Master() ? 0 : Skill * 100); }
  Board Cells;
  PerPlayer<char> PlayerDisc;
  PerPlayer<std::string> PlayerColor;
  PerPlayer<int16_t> Score;
  int16_t TurnNo = 0;
  int16_t DiscsOnBoard = 0;
  int16_t PassCount = 0;
  bool GameOver = false;
  // The board's measures, all from the board itself: its size, the index of the frame's
  // far row and column, the upper of the two middle rows, and its number of squares.
  int16_t BoardSize() const { return Cells.Size(); }
  int16_t BoardEdge() const { return static_cast<int16_t>(Cells.Size() + 1); }
  int16_t BoardMid() const { return static_cast<int16_t>(Cells.Size() / 2); }
  int16_t BoardSquares() const { return static_cast<int16_t>(Cells.Size() * Cells.Size()); }

  // Turn control: the computer's 100 ms timer, the ticks it has counted towards the
  // computer's move, and the square the second person last released on. The release's row
  // and column are whole numbers from the start (a release is turned into a square at once),
  // so the row needs no reading back from text.
  uint8_t Ticks = 0;
  int16_t PendingRow = 0;
  int16_t PendingCol = 0;
  bool TimerEnabled = false;

  // The square of the disc placed last, by either side; (0, 0) before a game's first move.
  Square LastMove;
  // What the feedback strip shows now, "" while it is hidden.
  std::string FeedbackText;

  MenuState Menus;

  // Two-person mode is the check mark of "Player 2 = Human", read each time it matters.
  bool TwoPersonMode() const { return Menus[MenuId::TwoPerson].Checked; }
  // Whether the side to move is a person: Player 1 always, Player 2 in two-person mode.
  bool PersonToMove() const { return WhoseMove == Player1 || TwoPersonMode(); }

  bool operator==(const GameState&) const = default;
};

}  // namespace engine
