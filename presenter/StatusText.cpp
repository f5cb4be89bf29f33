// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel, the strip and the result box say: the turn, the score, the result.
#include "StatusText.h"

#include <cstdlib>

#include "text/TextCatalog.h"

namespace engine {

std::string PrintedNumber(int value) {
  std::string printed(1, value < 0 ? '-' : ' ');
  printed += std::to_string(std::abs(value));
  printed += ' ';
  return printed;
}

std::string ColourText(const Match& match, Player player) {
  const char disc = match.Disc(player);
  //: The colour a player plays, as the status panel and the screen reader name it
  //: ("Your move for Black"); "White" is the other.
  if (disc == BlackMark) return Translated("engine::Colours", "Black");
  if (disc == WhiteMark) return Translated("engine::Colours", "White");
  return "";
}

std::vector<std::string> TurnLines(const Match& match) {
  //: The status panel's first line; %1 is the number with a space before and after it.
  std::vector<std::string> lines{
      Filled(Translated("engine::StatusText", "Turn # %1"), {PrintedNumber(match.TurnNumber())}),
      ""};
  if (match.ToMove() == Player1) {
    //: %1 is the colour ("Black" or "White"). The leading space is the panel's margin.
    lines.push_back(Filled(Translated("engine::StatusText", " Your move for %1"),
                           {ColourText(match, Player1)}));
    lines.push_back(Translated("engine::StatusText", " (point and click on desired square)"));
  } else {
    //: %1 is the colour ("Black" or "White"); also shown for the second person's turn.
    lines.push_back(Filled(Translated("engine::StatusText", " Computer's move for %1"),
                           {ColourText(match, Player2)}));
  }
  return lines;
}

std::vector<std::string> ScoreDifferenceLines(const Match& match) {
  const int difference = std::abs(match.Score(Player1) - match.Score(Player2));
  //: After the game: how many discs more the winner has; %1 is the number with a space
  //: before and after it.
  return {"", "",
          Filled(Translated("engine::StatusText", " Score Difference = %1"),
                 {PrintedNumber(difference)})};
}

std::string EndTitle(const EndOfGame& end) {
  //: The result box's title when no square is left empty.
  if (end.reason == EndReason::BoardFull) return Translated("engine::ResultBox", "Board Full");
  //: The result box's title when neither side could move, one pass after the other.
  return Translated("engine::ResultBox", "Double Forfeit");
}

std::string ResultText(const EndOfGame& end) {
  switch (end.outcome) {
    case Outcome::Player1Won:
      //: "Player1 Won!": two people played; "You Won!": the person beat the computer.
      return end.secondPerson ? Translated("engine::ResultBox", "Player1 Won!")
                              : Translated("engine::ResultBox", "You Won!");
    case Outcome::Tie:
    case Outcome::Unfinished:  // never so at the end
      //: Both sides have as many discs.
      return Translated("engine::ResultBox", "Tie Game");
    case Outcome::Player2Won:
      break;
  }
  return end.secondPerson ? Translated("engine::ResultBox", "Player2 Won!")
                          : Translated("engine::ResultBox", "The Computer is the Winner");
}

std::string NoticeText(Notice notice) {
  switch (notice) {
    case Notice::Cleared:
      return "";
    case Notice::IllegalSquare:
      //: The strip after a click on a square where no disc can be placed.
      return Translated("engine::Strip", "Invalid move!\nTry another square");
    case Notice::ClickAfterEnd:
      //: A click on the board after the end. "Game" and "New Game" are the menu captions, without
      //: their &.
      return Translated("engine::Strip", "Game Already Over\nSelect Game, New Game");
    case Notice::PassAfterEnd:
      //: "< Pass >" chosen after the end. "Game" and "New Game" are the menu captions, without
      //: their &.
      return Translated("engine::Strip", "Game Already Over\n Select Game, New Game");
    case Notice::Player2ToMove:
      //: Two people play: the second is to move.
      return Translated("engine::Strip", "Player2's Move");
    case Notice::Player1ToMove:
      //: Two people play: the first is to move.
      return Translated("engine::Strip", "It's Player1 turn");
    case Notice::PersonPassed:
      //: The person had no square to play, and passes.
      return Translated("engine::Strip", "Pass !\nYou have no legal move");
    case Notice::Player2Passes:
      //: Two people play: the second had no square and passes; the first moves again.
      return Translated("engine::Strip", "Player2 pass !\nMove again");
    case Notice::Player1Passes:
      //: Two people play: the first had no square and passes; the second moves again.
      return Translated("engine::Strip", "Player1 pass !\nPlayer2 move again");
    case Notice::ComputerPassed:
      //: The computer had no square and passes; the person moves again.
      return Translated("engine::Strip", "Player2 pass !\n Move again");
    case Notice::PersonHasMove:
      //: "< Pass >" chosen while the person has a square to play.
      return Translated("engine::Strip", "You have a valid move");
    case Notice::ComputerToMove:
      //: A click while the computer is thinking.
      return Translated("engine::Strip", "Computer's Move");
    case Notice::AlreadyOver:
      //: "< Pass >" or a click after the end, in the strip.
      return Translated("engine::Strip", "(Game already over)");
    case Notice::GameOver:
      break;
  }
  //: The strip at the end of a game.
  return Translated("engine::Strip", "Game Over");
}

}  // namespace engine
