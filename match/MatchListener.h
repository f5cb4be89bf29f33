// SPDX-License-Identifier: GPL-3.0-or-later
// What a match tells whoever shows it: each thing that happened, in the order it happened.
#pragma once

#include <cstdint>

#include "MatchSettings.h"
#include "rules/Squares.h"
#include "rules/Types.h"

namespace engine {

// Why the strip speaks. The match says what happened; the presenter words it.
enum class Notice : uint8_t {
  // The strip is cleared: a move was made, a game began, a person passed.
  Cleared,
  // A click that cannot be played.
  IllegalSquare,
  // A click or "< Pass >" after the end (the two are worded a little differently).
  ClickAfterEnd,
  PassAfterEnd,
  // Player 1 clicked while Player 2 is to move.
  Player2ToMove,
  // The second person clicked while Player 1 is to move.
  Player1ToMove,
  // A person with no legal square clicked: the click passes.
  PersonPassed,
  // Player 2 has no square after Player 1's move (the computer's or the second person's turn).
  Player2Passes,
  // Player 1 has no square after the second person's move.
  Player1Passes,
  // The computer had no square and passed.
  ComputerPassed,
  // "< Pass >" while the person has a square.
  PersonHasMove,
  // "< Pass >" while the computer is to move.
  ComputerToMove,
  // The end test ran again on a game already over.
  AlreadyOver,
  // The game has just ended and its result box was closed.
  GameOver,
};

// The sounds of the turn flow; the result's clips are named by ResultCue.
enum class Cue : uint8_t { Move, NoMove, Pass };

// How a game ended, for the result box.
enum class EndReason : uint8_t { BoardFull, DoubleForfeit };
struct EndOfGame {
  EndReason reason = EndReason::BoardFull;
  // Player1Won, Player2Won or Tie: an ended game is never Unfinished.
  Outcome outcome = Outcome::Tie;
  // Player 2 was the second person, not the computer.
  bool secondPerson = false;
};

// Which way through the history a moment was brought back.
enum class HistoryStep : uint8_t { Undo, Redo };

// Implemented by the presenter; the match calls it synchronously, on its own thread, and
// the listener reads the match's const queries to show what changed. Every call has an
// empty default, so a match may run with nobody listening (self-play, tools).
class MatchListener {
 public:
  virtual ~MatchListener() = default;

  virtual void Noticed(Notice /*notice*/) {}
  virtual void CuePlayed(Cue /*cue*/) {}
  // A result clip: "Vit" clips for a win (victory true), "Derr" clips for a defeat.
  virtual void ResultCuePlayed(bool /*victory*/, int /*clip*/) {}
  // One disc of the board now shows what the match's position holds there.
  virtual void DiscChanged(Square /*square*/) {}
  // The whole board changed (a new game, a loaded position, an undo).
  virtual void BoardChanged() {}
  virtual void ScoreChanged(Player /*p*/) {}
  // The turn, the side to move or the end changed: the status panel and what depends on it.
  virtual void StatusChanged() {}
  // The end test found that the game goes on.
  virtual void TurnGoesOn() {}
  // The game has ended: the status keeps what it showed until the result is closed.
  virtual void GameEnding() {}
  // The result box; returns once it is closed.
  virtual void GameEnded(const EndOfGame& /*end*/) {}
  // A setting changed (MatchSettings says to what).
  virtual void SettingChanged(Setting /*setting*/) {}
  // Whether the colours may still change (the first click of a game ends that).
  virtual void ColourLockChanged() {}
  // What undo, redo and the hint can do may have changed.
  virtual void CommandsChanged() {}
  // The computer's reply timer starts or stops.
  virtual void ReplyTimerChanged(bool /*running*/) {}
  // A person's click or pass begins; if it is booked, undoing it brings back the match as it
  // stands now.
  virtual void PersonsActionBegins() {}
  // The action that began was booked in the history as the latest undo step (a refused click
  // or pass is not).
  virtual void PersonsActionBooked() {}
  // Undo or redo has taken the history a step; the match has its moment's position and
  // settings back and reports the board, the scores and the status next.
  virtual void MomentRestoring(HistoryStep /*step*/) {}
  // A game was taken whole as the history (Match::LoadGame); its settings, board and status
  // are reported next.
  virtual void GameLoaded() {}
  // The moment brought back by undo or redo has been reported whole.
  virtual void MomentRestored() {}
};

}  // namespace engine
