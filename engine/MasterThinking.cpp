// SPDX-License-Identifier: GPL-3.0-or-later
// Master's thinking: its search started, kept to the present position, taken or cancelled.
#include "Game.h"

namespace engine {

void Game::SetComputerMoveSource(ComputerMoveSource* source) {
  StopThinking();
  moveSource_ = source;
}

bool Game::MasterToMove() const {
  return s_.Master && moveSource_ != nullptr && !s_.GameOver && s_.WhoseMove == Player2 &&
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
  moveSource_->Start(Position(thinkingBoard_, mover, s_.PassCount));
  thinking_ = true;
}

void Game::StopThinking() {
  if (!thinking_) return;
  thinking_ = false;
  moveSource_->Cancel();
}

ComputerChoice Game::ComputerReply() {
  if (!MasterToMove()) return ChooseComputerMove();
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
  return sound ? choice : ChooseComputerMove();
}

}  // namespace engine
