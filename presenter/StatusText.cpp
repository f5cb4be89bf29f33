// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel, the strip and the result box say: the turn, the score, the result.
#include "StatusText.h"

#include <cstdlib>

namespace engine {

std::string PrintedNumber(int value) {
  std::string printed(1, value < 0 ? '-' : ' ');
  printed += std::to_string(std::abs(value));
  printed += ' ';
  return printed;
}

std::vector<std::string> TurnLines(const Match& match) {
  std::vector<std::string> lines{"Turn # " + PrintedNumber(match.TurnNumber()), ""};
  if (match.ToMove() == Player1) {
    lines.push_back(" Your move for " + match.ColourName(Player1));
    lines.push_back(" (point and click on desired square)");
  } else {
    lines.push_back(" Computer's move for " + match.ColourName(Player2));
  }
  return lines;
}

std::vector<std::string> ScoreDifferenceLines(const Match& match) {
  const int difference = std::abs(match.Score(Player1) - match.Score(Player2));
  return {"", "", " Score Difference = " + PrintedNumber(difference)};
}

std::string EndTitle(const EndOfGame& end) {
  return end.reason == EndReason::BoardFull ? "Board Full" : "Double Forfeit";
}

std::string ResultText(const EndOfGame& end) {
  switch (end.outcome) {
    case Outcome::Player1Won:
      return end.secondPerson ? "Player1 Won!" : "You Won!";
    case Outcome::Tie:
    case Outcome::Unfinished:  // never so at the end
      return "Tie Game";
    case Outcome::Player2Won:
      break;
  }
  return end.secondPerson ? "Player2 Won!" : "The Computer is the Winner";
}

std::string NoticeText(Notice notice) {
  switch (notice) {
    case Notice::Cleared:
      return "";
    case Notice::IllegalSquare:
      return "Invalid move!\nTry another square";
    case Notice::ClickAfterEnd:
      return "Game Already Over\nSelect Game, New Game";
    case Notice::PassAfterEnd:
      return "Game Already Over\n Select Game, New Game";
    case Notice::Player2ToMove:
      return "Player2's Move";
    case Notice::Player1ToMove:
      return "It's Player1 turn";
    case Notice::PersonPassed:
      return "Pass !\nYou have no legal move";
    case Notice::Player2Passes:
      return "Player2 pass !\nMove again";
    case Notice::Player1Passes:
      return "Player1 pass !\nPlayer2 move again";
    case Notice::ComputerPassed:
      return "Player2 pass !\n Move again";
    case Notice::PersonHasMove:
      return "You have a valid move";
    case Notice::ComputerToMove:
      return "Computer's Move";
    case Notice::AlreadyOver:
      return "(Game already over)";
    case Notice::GameOver:
      break;
  }
  return "Game Over";
}

}  // namespace engine
