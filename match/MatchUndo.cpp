// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: what a person's move books in the history, and what a moment brings back.
#include "Match.h"

namespace engine {

void Match::UndoMove() {
  if (const auto moment = history_.Undo(Moment())) Restore(*moment, HistoryStep::Undo);
}

void Match::RedoMove() {
  if (const auto moment = history_.Redo(Moment())) Restore(*moment, HistoryStep::Redo);
}

void Match::ForgetRedo() {
  if (history_.ForgetRedo()) listener_->CommandsChanged();
}

TurnContext Match::Context() const {
  return {reply_.running, over_, settings_.player1Colour, colourChangeable_};
}

void Match::BeginPersonsAction() {
  personsContext_ = Context();
  personsAction_.clear();
  listener_->PersonsActionBegins();
}

void Match::Record(const Position& before, MoveMade move) {
  if (!personsContext_) {
    history_.Record({before, std::move(move), MoveBy::Game, std::nullopt});
    return;
  }
  // The first move or pass of a person's action is the person's; any that follows in it (a
  // side left without a square passing) is the game's.
  if (personsAction_.empty()) {
    personsAction_.push_back({before, std::move(move), MoveBy::Person, personsContext_});
  } else {
    personsAction_.push_back({before, std::move(move), MoveBy::Game, std::nullopt});
  }
}

void Match::EndPersonsAction() {
  personsContext_.reset();
  if (personsAction_.empty()) return;  // refused: nothing to take back
  for (MatchEntry& entry : personsAction_) history_.Record(std::move(entry));
  personsAction_.clear();
  listener_->PersonsActionBooked();
  history_.ForgetRedo();
  listener_->CommandsChanged();
}

void Match::Restore(const MatchMoment& moment, HistoryStep step) {
  // Master may be thinking about the position the undo or redo takes away.
  StopThinking();
  // The computer's reply to the move taken back must not come. In two-person mode the timer
  // only idles, and it is set back as it was.
  reply_.ticks = 0;
  const TurnContext& c = moment.context;
  SetReplyTimer(settings_.twoPerson && c.replyTimerRunning);
  settings_.player1Colour = c.player1Colour;
  SetPosition(moment.position);
  over_ = c.over;
  colourChangeable_ = c.colourChangeable;
  listener_->MomentRestoring(step);
  listener_->ScoreChanged(Player1);
  listener_->ScoreChanged(Player2);
  listener_->BoardChanged();
  StatusChanged();  // arms the timer again when Player 2 is to move
  listener_->MomentRestored();
}

}  // namespace engine
