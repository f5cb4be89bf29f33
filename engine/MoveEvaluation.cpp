// SPDX-License-Identifier: GPL-3.0-or-later
// Move evaluation for the side to move: judging a square, making the move, and the pass test.
#include "Game.h"

namespace engine {

MoveEvaluation Game::EvaluateMove(int16_t row, int16_t col) const {
  return s_.Cells.Evaluate(row, col, s_.PlayerDisc[s_.WhoseMove]);
}

int32_t Game::MoveValue(int16_t row, int16_t col, bool makingMove) {
  const MoveEvaluation evaluation = EvaluateMove(row, col);
  if (!evaluation.linesJudged || !makingMove) return evaluation.value;
  const char mine = s_.PlayerDisc[s_.WhoseMove];
  for (const Square& square : s_.Cells.TurnDiscs(row, col, mine, evaluation)) {
    view_.DrawDisc(mine, square.row, square.col);
  }
  // A square that gets past the first tests is booked as a move even when it turns nothing;
  // the turn flow only makes moves it has found legal.
  AdjustScores(s_.WhoseMove, evaluation.flips);
  s_.PassCount = 0;
  ++s_.TurnNo;
  ForgetRedo();
  return evaluation.value;
}

bool Game::ForfeitAllowed() const {
  return !s_.Cells.HasLegalMove(s_.PlayerDisc[s_.WhoseMove]);
}

ComputerChoice Game::ChooseComputerMove() const {
  return engine::ChooseComputerMove(s_.Cells, s_.PlayerDisc[s_.WhoseMove], s_.SkillSpread(),
                                    random_);
}

}  // namespace engine
