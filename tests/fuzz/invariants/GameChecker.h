// SPDX-License-Identifier: GPL-3.0-or-later
// Follows one game from outside and checks, after every event, that its state still adds up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameSeen.h"
#include "ReferenceRules.h"

namespace invariants {

// What one event did, as the driver saw it without asking the game.
struct EventReport {
  // The command starts a new game whatever the state (New Game, an opening, another size).
  bool newGameExpected = false;
  // "Player1 1st" or "Player2 1st" was chosen: the side to move may change without a pass.
  bool firstPlayerChosen = false;
  // Ticks of computerReplyTimer delivered during the event.
  int ticksDelivered = 0;
  // A click on the centre of this square, legal for the side to move, by a person whose turn
  // it was: the game must take it.
  std::optional<reference::Square> legalClick;
  // Result boxes shown during the event, and the last one's title and message.
  int resultBoxes = 0;
  std::string resultTitle;
  std::string resultText;
  // Undo Move took the game back; the session has compared it with the state recorded before
  // that move, and the checker takes its books over from it.
  bool undone = false;
  // Whether computerReplyTimer runs once the event is over.
  bool timerActive = false;
};

// Checks every state against the one before it and against a model kept from the events
// alone: the scores, their captions, the status lines and the board's marks match the board,
// every move and pass was allowed, the turn number counts the moves, a game ends only when it
// must, and the computer never stalls.
class GameChecker {
 public:
  // The game was just created by the window's start-up; checks the first position.
  std::vector<std::string> StartUp(const GameSeen& seen);

  // Checks the state after one event. Returns one line per broken rule.
  std::vector<std::string> AfterEvent(const GameSeen& seen, const EventReport& event);

  // Counts for the run's summary.
  long GamesFinished() const { return gamesFinished_; }
  long DoubleForfeits() const { return doubleForfeits_; }  // finished games not on a full board
  long GamesStarted() const { return gamesStarted_; }
  long MovesChecked() const { return movesChecked_; }
  long PassesChecked() const { return passesChecked_; }

 private:
  struct Snapshot {
    reference::Position position;
    engine::Player whoseMove = engine::Player1;
    char colourToMove = '.';
    bool gameOver = false;
    int turnNo = 0;
    engine::Square lastMove;
  };

  static Snapshot Take(const GameSeen& seen);
  void CheckStructure(const GameSeen& seen, std::vector<std::string>& failures) const;
  // What the presenter shows of the match: the status lines and the board's marks.
  static void CheckShown(const GameSeen& seen, std::vector<std::string>& failures);
  void CheckNewGame(const GameSeen& seen, const reference::Position& position,
                    std::vector<std::string>& failures);
  void CheckFlow(const GameSeen& seen, const Snapshot& after, const EventReport& event,
                 std::vector<std::string>& failures);
  void CheckEnd(const GameSeen& seen, const reference::Position& position, const EventReport& event,
                bool endedNow, std::vector<std::string>& failures);
  void CheckLiveness(const GameSeen& seen, const Snapshot& now, const EventReport& event,
                     std::vector<std::string>& failures);

  Snapshot before_;
  int moves_ = 0;          // moves made since the last new game
  int passes_ = 0;         // passes in a row since the last move
  int computerTicks_ = 0;  // ticks delivered while the computer waited on the same position
  long gamesFinished_ = 0;
  long doubleForfeits_ = 0;
  long gamesStarted_ = 0;
  long movesChecked_ = 0;
  long passesChecked_ = 0;
};

// The title and message the result box must show for a game that has just ended, and the
// status panel's lines for the match as it stands.
std::string ExpectedResultTitle(const GameSeen& seen);
std::string ExpectedResultText(const GameSeen& seen);
std::vector<std::string> ExpectedStatusLines(const GameSeen& seen);

}  // namespace invariants
