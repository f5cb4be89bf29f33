// Plays the computer's choice for whichever side is to move, through the game's own turn flow.
#include "SelfPlay.h"

namespace engine {

bool SelfPlay::PlayTurn() {
  const GameState& s = game_.State();
  if (s.GameOver) return false;
  if (!s.TwoPersonMode()) game_.ToggleTwoPersonMode();
  // The choice judges squares for the side to move, so it serves either player.
  game_.SetSkill(skills_[s.WhoseMove]);
  const ComputerChoice choice = game_.ChooseComputerMove();
  const BoardPoint centre = choice.found ? SquareCentre(choice.row, choice.col, s.BoardSize)
                                         : SquareCentre(1, 1, s.BoardSize);
  game_.ReleaseOnBoard(centre.x, centre.y);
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
