// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the computer's choice for whichever side is to move, through the game's own turn flow.
#include "SelfPlay.h"

#include <stdexcept>

namespace engine {

void SelfPlay::SetSkills(int16_t player1Skill, int16_t player2Skill) {
  if ((player1Skill == MasterSkill || player2Skill == MasterSkill) && master_ == nullptr) {
    throw std::invalid_argument("Master plays only with a move source");
  }
  skills_[Player1] = player1Skill;
  skills_[Player2] = player2Skill;
}

bool SelfPlay::PlayTurn() {
  const GameState& s = game_.State();
  if (s.GameOver) return false;
  if (!s.TwoPersonMode()) game_.ToggleTwoPersonMode();
  // The choice judges squares for the side to move, so it serves either player.
  const int16_t skill = skills_[s.WhoseMove];
  game_.SetSkill(skill);
  ComputerChoice choice;
  if (skill == MasterSkill) {
    master_->Start(Position(s.Cells, s.PlayerDisc[s.WhoseMove], s.PassCount));
    choice = master_->Take();
  } else {
    choice = game_.ChooseComputerMove();
  }
  if (choice.found) {
    game_.PlaySquare(choice.row, choice.col);
  } else {
    game_.PlaySquare(1, 1);  // any square passes
  }
  return !s.GameOver;
}

int SelfPlay::PlayToEnd() {
  int turns = 0;
  while (!game_.State().GameOver) {
    PlayTurn();
    ++turns;
  }
  return turns;
}

}  // namespace engine
