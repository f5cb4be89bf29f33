// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a game record as a saved-game file.
#include <string>

#include "match/record/RecordText.h"
#include "match/record/Replay.h"
#include "match/record/SavedGameFormat.h"

namespace record {

namespace {

// Builds the text of a saved game: seven header lines, a blank line, one numbered line per turn, a
// blank line and the result. WriteGame replays the record before writing, so a faulty game returns
// its error with no text built, and the result line comes from the replayed board. A random
// opening carries its four centre discs as letters, e.g. "random WWBB".
std::string OpeningText(const GameSettings& settings) {
  if (settings.opening == Opening::Modern) return "modern";
  std::string text = "random ";
  for (const Colour c : settings.centre) text += c == Colour::Black ? 'B' : 'W';
  return text;
}

}  // namespace

Checked<std::string> WriteGame(const GameRecord& game) {
  const Checked<GameResult> result = ResultOf(game);
  if (!result) return result.Error();
  const GameSettings& s = game.settings;
  const std::string size = std::to_string(s.boardSize);
  std::string text;
  text += std::string(FirstLine) + "\n";
  text += "Board: " + size + "x" + size + "\n";
  text += "Opening: " + OpeningText(s) + "\n";
  text += "First: " + SideName(s.firstPlayer) + "\n";
  text += "Player 1 colour: " + ColourName(s.player1Colour) + "\n";
  text += "Player 1: " + SeatName(s.player1) + "\n";
  text += "Player 2: " + SeatName(s.player2) + "\n";
  text += "\n";
  // A Move does not hold its side, so the colour is worked out from the first player and switched
  // after each turn, passes included.
  Player side = s.firstPlayer;
  for (size_t i = 0; i < game.moves.size(); ++i) {
    const Move& move = game.moves[i];
    text += std::to_string(i + 1) + " " + ColourName(s.ColourOf(side)) + " " +
            (move.pass ? std::string("pass") : SquareName(move.row, move.col)) + "\n";
    side = engine::Other(side);
  }
  text += "\nResult: " + ResultName(result.Value()) + "\n";
  return text;
}

}  // namespace record
