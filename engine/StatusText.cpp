// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel and the result box say: the turn, the score difference, the result.
#include "StatusText.h"

#include <cstdlib>

namespace engine {

std::string PrintedNumber(int value) {
  // The sign is written separately, so the digits come from the absolute value: 7 gives " 7 " and
  // -7 gives "-7 ".
  std::string printed(1, value < 0 ? '-' : ' ');
  printed += std::to_string(std::abs(value));
  printed += ' ';
  return printed;
}

std::vector<std::string> TurnLines(const GameState& s) {
  // The number brings its own leading space, so turn 5 reads "Turn #  5 " with two spaces.
  std::vector<std::string> lines{"Turn # " + PrintedNumber(s.TurnNo), ""};
  if (s.WhoseMove == Player1) {
    lines.push_back(" Your move for " + s.PlayerColor[Player1]);
    lines.push_back(" (point and click on desired square)");
  } else {
    lines.push_back(" Computer's move for " + s.PlayerColor[Player2]);
  }
  return lines;
}

std::vector<std::string> ScoreDifferenceLines(const GameState& s) {
  // Taking the absolute value drops who leads: 30 to 34 and 34 to 30 both print 4.
  const int difference = std::abs(s.Score[Player1] - s.Score[Player2]);
  return {"", "", " Score Difference = " + PrintedNumber(difference)};
}

std::string EndTitle(const GameState& s) {
  // Tested before the passes so a full board takes precedence; Game::CheckGameOver gets the same
  // result by letting its later board test overwrite the title.
  if (s.DiscsOnBoard == s.BoardSquares()) return "Board Full";
  if (s.PassCount > 1) return "Double Forfeit";
  return "";
}

std::string ResultText(const GameState& s) {
  if (s.Score[Player1] > s.Score[Player2]) return s.TwoPersonMode() ? "Player1 Won!" : "You Won!";
  if (s.Score[Player1] == s.Score[Player2]) return "Tie Game";
  // Reached only when Player 2 is ahead, as the lead and the tie have returned above.
  return s.TwoPersonMode() ? "Player2 Won!" : "The Computer is the Winner";
}

}  // namespace engine
