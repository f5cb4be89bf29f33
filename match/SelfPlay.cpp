// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the computer's choice for whichever side is to move, through the game's own turn flow.
#include "SelfPlay.h"

#include <stdexcept>

namespace engine {

void SelfPlay::SetSkills(Skill player1Skill, Skill player2Skill) {
  if ((player1Skill == Skill::Master || player2Skill == Skill::Master) && master_ == nullptr) {
    throw std::invalid_argument("Master plays only with a move source");
  }
  skills_[Player1] = player1Skill;
  skills_[Player2] = player2Skill;
}

bool SelfPlay::PlayTurn() {
  if (match_.Over()) return false;
  if (!match_.Settings().twoPerson) match_.ToggleTwoPersonMode();
  // The choice judges squares for the side to move, so it serves either player.
  const Skill skill = skills_[match_.ToMove()];
  match_.SetSkill(skill);
  ComputerChoice choice;
  if (skill == Skill::Master) {
    master_->Start(match_.Now());
    choice = master_->Take();
  } else {
    choice = match_.ChooseComputerMove();
  }
  if (choice.found) {
    match_.PlaySquare(choice.row, choice.col);
  } else {
    match_.PlaySquare(1, 1);  // any square passes
  }
  return !match_.Over();
}

int SelfPlay::PlayToEnd() {
  int turns = 0;
  while (!match_.Over()) {
    PlayTurn();
    ++turns;
  }
  return turns;
}

}  // namespace engine
