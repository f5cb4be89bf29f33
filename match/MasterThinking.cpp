// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's players: Master's search started, kept to the present position, taken or
// cancelled, and the noise skills' answers.
#include "Match.h"

namespace engine {

void Match::SetComputerMoveSource(ComputerMoveSource* source) {
  StopThinking();
  moveSource_ = source;
}

bool Match::MasterToMove() const {
  return settings_.Master() && moveSource_ != nullptr && !over_ && ToMove() == Player2 &&
         !settings_.twoPerson;
}

void Match::UpdateThinking() {
  if (!MasterToMove()) {
    StopThinking();
    return;
  }
  if (thinking_ && thinkingPosition_.Mover() == position_.Mover() &&
      thinkingPosition_.Cells() == position_.Cells()) {
    return;
  }
  StopThinking();
  thinkingPosition_ = position_;
  moveSource_->Start(position_);
  thinking_ = true;
}

void Match::StopThinking() {
  if (!thinking_) return;
  thinking_ = false;
  moveSource_->Cancel();
}

ComputerMoveSource* Match::PlayerFor(Player p) {
  if (p == Player1 || settings_.twoPerson) return nullptr;
  if (settings_.Master() && moveSource_ != nullptr) return moveSource_;
  return &noiseSkill_;
}

ComputerChoice Match::ComputerReply() {
  // The noise skill answers at once (with no noise, as Expert, for Master without a source).
  if (PlayerFor(ToMove()) == &noiseSkill_) return NoiseSkillReply();
  // Normally the search has run since the turn began; a position it was not started on
  // gets one now, and Take waits for it.
  UpdateThinking();
  thinking_ = false;
  const ComputerChoice choice = moveSource_->Take();
  // A square the source got wrong is not played.
  const bool sound = choice.found ? position_.IsLegal({choice.row, choice.col}) : MustPass();
  return sound ? choice : NoiseSkillReply();
}

ComputerChoice Match::NoiseSkillReply() {
  noiseSkill_.Start(position_);
  return noiseSkill_.Take();
}

}  // namespace engine
