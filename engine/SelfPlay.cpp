// Plays the computer's choice for whichever side is to move, through the game's own turn flow.
#include "SelfPlay.h"

namespace engine {

bool SelfPlay::PlayTurn() {
  const GameState& s = game_.State();
  if (s.GameOver) return false;
  if (!s.TwoPersonMode()) game_.mnuPlayerHuman_Click();
  // The choice judges squares for the side to move, so it serves either player.
  game_.SetSkill(skills_[s.WhoseMove]);
  const ComputerChoice choice = game_.ChooseComputerMove();
  const float size = game_.CellSize();
  const int16_t row = choice.found ? choice.row : 1;
  const int16_t col = choice.found ? choice.col : 1;
  game_.Board_MouseUp(1, 0, (static_cast<float>(col) - 0.5f) * size,
                      (static_cast<float>(row) - 0.5f) * size);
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
