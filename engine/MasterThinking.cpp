// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's players: Master's search started, kept to the present position, taken or
// cancelled, and the noise skills' answers.
#include "Game.h"

namespace engine {

void Game::SetComputerMoveSource(ComputerMoveSource* source) {
  StopThinking();
  moveSource_ = source;
}

bool Game::MasterToMove() const {
  return s_.Master() && moveSource_ != nullptr && !s_.GameOver && s_.WhoseMove == Player2 &&
         !s_.TwoPersonMode();
}

void Game::UpdateThinking() {
  if (!MasterToMove()) {
    StopThinking();
    return;
  }
  const char mover = s_.PlayerDisc[s_.WhoseMove];
  if (thinking_ && thinkingMover_ == mover && thinkingBoard_ == s_.Cells) return;
  StopThinking();
  thinkingBoard_ = s_.Cells;
  thinkingMover_ = mover;
  moveSource_->Start(CurrentPosition());
  thinking_ = true;
}

void Game::StopThinking() {
  if (!thinking_) return;
  thinking_ = false;
  moveSource_->Cancel();
}

Position Game::CurrentPosition() const {
  return Position(s_.Cells, s_.PlayerDisc[s_.WhoseMove], s_.PassCount);
}

ComputerMoveSource* Game::PlayerFor(Player p) {
  if (p == Player1 || s_.TwoPersonMode()) return nullptr;
  if (s_.Master() && moveSource_ != nullptr) return moveSource_;
  return &noiseSkill_;
}

ComputerChoice Game::ComputerReply() {
  // The noise skill answers at once (with no noise, as Expert, for Master without a source).
  if (PlayerFor(s_.WhoseMove) == &noiseSkill_) return NoiseSkillReply();
  // Normally the search has run since the turn began; a position it was not started on
  // gets one now, and Take waits for it.
  UpdateThinking();
  thinking_ = false;
  const ComputerChoice choice = moveSource_->Take();
  // The move is made through the same code as every other computer move, which takes the
  // square for legal: a square the source got wrong is not played.
  const char mover = s_.PlayerDisc[s_.WhoseMove];
  const bool sound = choice.found ? WithinBoardArray(choice.row, choice.col) &&
                                        s_.Cells.IsLegal(choice.row, choice.col, mover)
                                  : !s_.Cells.HasLegalMove(mover);
  return sound ? choice : NoiseSkillReply();
}

ComputerChoice Game::NoiseSkillReply() {
  noiseSkill_.Start(CurrentPosition());
  return noiseSkill_.Take();
}

}  // namespace engine
