// SPDX-License-Identifier: GPL-3.0-or-later
// The turn flow: clicks, the computer's timed reply, passes, and the end of a game.
#include "Match.h"
#include "ResultClips.h"

namespace engine {

void Match::PlaySquare(int16_t row, int16_t col) {
  // Begun before the colours are locked, so that undoing the first move frees them again.
  BeginPersonsAction();
  if (colourChangeable_) {
    colourChangeable_ = false;
    listener_->ColourLockChanged();
  }
  if (ToMove() != Player2 || !settings_.twoPerson) {
    MoveForPerson(row, col);
  } else {
    MoveForSecondPerson(row, col);
  }
  // The person's move or pass may leave a person to move with nothing to play.
  PassForPersonWithoutASquare();
  EndPersonsAction();
}

void Match::PlaceDisc(Square square) {
  const Position before = position_;
  MoveMade made;
  const Player mover = ToMove();
  position_ = before.Play(square, &made);
  listener_->Noticed(Notice::Cleared);
  for (const Square& turned : made.turned) listener_->DiscChanged(turned);
  listener_->ScoreChanged(mover);
  listener_->ScoreChanged(Other(mover));
  ForgetRedo();
  listener_->DiscChanged(square);
  Record(before, std::move(made));
}

bool Match::PlayClickedSquare(Square square) {
  if (!position_.IsLegal(square)) {
    Refuse(Notice::IllegalSquare);
    return false;
  }
  PlaceDisc(square);
  StatusChanged();  // when Player 2 is next, this arms the timer
  listener_->CuePlayed(Cue::Move);
  CheckGameOver();
  return true;
}

void Match::Refuse(Notice notice) {
  listener_->Noticed(notice);
  listener_->CuePlayed(Cue::NoMove);
}

void Match::PassForSideToMove() {
  const Position before = position_;
  position_ = before.Pass();
  Record(before, {});
  ForgetRedo();
}

void Match::PassByClick(Notice notice) {
  listener_->Noticed(notice);
  listener_->CuePlayed(Cue::Pass);
  PassForSideToMove();
  StatusChanged();
  CheckGameOver();
}

void Match::PassForPersonWithoutASquare() {
  // Made as a click would make it, strip, cue and all. A second pass in a row ends the game,
  // so this passes twice at most (both people stranded in two-person mode).
  while (settings_.passAutomatically && !over_ && PersonToMove() && MustPass()) {
    PassByClick(Notice::PersonPassed);
  }
}

void Match::MoveForPerson(int16_t row, int16_t col) {
  if (over_) {
    Refuse(Notice::ClickAfterEnd);
    return;
  }
  if (ToMove() == Player2) {
    Refuse(Notice::Player2ToMove);
    ArmReplyTimer();
    return;
  }
  if (MustPass()) {
    PassByClick(Notice::PersonPassed);
    return;
  }
  if (!PlayClickedSquare({row, col})) return;
  if (over_ || !MustPass()) return;
  // Player 2 has no square. The timer armed above still fires, finds Player 1 to move and
  // says so.
  PassByClick(Notice::Player2Passes);
}

void Match::MoveForSecondPerson(int16_t row, int16_t col) {
  if (over_) {
    Refuse(Notice::ClickAfterEnd);
    return;
  }
  // Checked and made like Player 1's click.
  if (MustPass()) {
    PassByClick(Notice::PersonPassed);
    return;
  }
  if (!PlayClickedSquare({row, col})) return;
  if (over_) return;
  if (!MustPass()) {
    StatusChanged();
    CheckGameOver();
    return;
  }
  // Player 1 is left without a square: the pass is counted once and the second person
  // plays again.
  PassByClick(Notice::Player1Passes);
}

void Match::ComputerReplyDue() {
  // Answered as Player 2's click always was: after the end it is refused like one.
  if (over_) {
    Refuse(Notice::ClickAfterEnd);
    return;
  }
  // The timer armed for Player 2 outlived its turn (Player 2 was passed for): it only says
  // whose turn it is.
  if (ToMove() == Player1) {
    listener_->Noticed(Notice::Player1ToMove);
    return;
  }
  MakeComputerMove();
}

void Match::MakeComputerMove() {
  const ComputerChoice choice = ComputerReply();
  if (choice.found) {
    PlaceDisc({choice.row, choice.col});
    listener_->CuePlayed(Cue::Move);
  } else {
    listener_->Noticed(Notice::ComputerPassed);
    PassForSideToMove();
    listener_->CuePlayed(Cue::Pass);
  }
  StatusChanged();
  CheckGameOver();
  PassForPersonWithoutASquare();
}

void Match::Pass() {
  if (over_) {
    listener_->Noticed(Notice::PassAfterEnd);
    return;
  }
  if (ToMove() != Player2) {
    if (!MustPass()) {
      listener_->Noticed(Notice::PersonHasMove);
      return;
    }
    BeginPersonsAction();
    listener_->Noticed(Notice::Cleared);
    PassForSideToMove();
    StatusChanged();
    CheckGameOver();
    PassForPersonWithoutASquare();
    EndPersonsAction();
    return;
  }
  listener_->Noticed(Notice::ComputerToMove);
  ArmReplyTimer();
}

void Match::ComputerReplyTick() {
  if (settings_.twoPerson) return;  // the timer runs on idle; the second person clicks
  UpdateThinking();
  // Master's search runs on within its budget: the count waits at its last tick.
  if (!ReplyDueOnTick(reply_.ticks, thinking_, [this] { return moveSource_->Ready(); })) return;
  SetReplyTimer(false);
  ComputerReplyDue();
}

std::optional<EndReason> Match::EndNow() const {
  if (position_.Full()) return EndReason::BoardFull;
  if (position_.Passes() > 1) return EndReason::DoubleForfeit;
  return std::nullopt;
}

Outcome Match::Result() const {
  if (Score(Player1) > Score(Player2)) return Outcome::Player1Won;
  if (Score(Player1) == Score(Player2)) return Outcome::Tie;
  return Outcome::Player2Won;
}

void Match::CheckGameOver() {
  if (over_) {
    listener_->Noticed(Notice::AlreadyOver);
    return;
  }
  const std::optional<EndReason> reason = EndNow();
  if (!reason) {
    listener_->TurnGoesOn();
    return;
  }
  over_ = true;
  // The game is over: a timer armed by the move that ended it would otherwise find the game
  // over 1.5 s later and refuse a click nobody made.
  SetReplyTimer(false);
  reply_.ticks = 0;
  listener_->GameEnding();
  const EndOfGame end{*reason, Result(), settings_.twoPerson};
  // A tie plays no result cue. The loser opens the next game.
  if (end.outcome == Outcome::Player1Won) {
    SetSideToMove(Player2);
    PlayResultCue(true, VictoryClipCount);
  } else if (end.outcome == Outcome::Player2Won) {
    if (settings_.twoPerson) {
      listener_->ResultCuePlayed(true, SecondPersonVictoryClip);
    } else {
      PlayResultCue(false, DefeatClipCount);
      SetSideToMove(Player1);
    }
  }
  listener_->GameEnded(end);
  listener_->Noticed(Notice::GameOver);
  StatusChanged();
}

void Match::PlayResultCue(bool victory, int clipCount) {
  listener_->ResultCuePlayed(victory, ClipNumber(clipCount, random_.Draw()));
}

}  // namespace engine
