// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the board as a saved game's record, and the record's settings in the game's terms.
#include "ui/SavedGames.h"

#include <array>

namespace ui {

using engine::ColourOfMark;
using engine::MarkOf;

// Converts both ways between a running match and a saved game's record. Going out, the settings
// are partly worked out from the starting board and the turns made; coming back, the start is
// rebuilt as rows of text and each turn's disc is worked out again. Both directions must agree on
// the order of the four centre squares: upper left, upper right, lower left, lower right.
record::GameRecord RecordOf(const engine::Match& match) {
  const std::vector<engine::TurnMade> turns = match.TurnsMade();
  record::GameRecord r;
  record::GameSettings& g = r.settings;
  g.boardSize = match.BoardSize();
  const engine::Board& start = match.StartingBoard();
  const int low = match.BoardSize() / 2;  // the upper-left centre square, 1-based
  // On an 8x8 board low is 4, giving squares (4,4), (4,5), (5,4) and (5,5).
  const std::array<char, 4> centre{start(low, low), start(low, low + 1), start(low + 1, low),
                                   start(low + 1, low + 1)};
  for (size_t i = 0; i < centre.size(); ++i) g.centre[i] = ColourOfMark(centre[i]);
  // Judged by the discs alone, so a random start that falls on the modern centre is recorded as
  // Modern.
  g.opening = g.centre == record::ModernCentre ? record::Opening::Modern : record::Opening::Random;
  g.player1Colour = match.ColourOf(engine::Player1).value_or(engine::Colour::White);
  // Once turns exist, the side to move now need not be the one that opened, so the first turn's
  // disc decides.
  const char opener = turns.empty() ? match.Now().Mover() : turns.front().disc;
  g.firstPlayer = opener == match.Disc(engine::Player1) ? engine::Player1 : engine::Player2;
  g.player1 = record::Person;
  g.player2 = match.Settings().twoPerson ? record::Person : record::Seat{match.Settings().skill};
  for (const engine::TurnMade& turn : turns) {
    // Passes are recorded too, because GameToLoadOf finds each turn's side by counting.
    r.moves.push_back(turn.pass ? record::Move::Pass() : record::Move::At(turn.row, turn.col));
  }
  return r;
}

std::vector<std::string> StartRows(const record::GameSettings& settings) {
  const int size = settings.boardSize;
  std::vector<std::string> rows(static_cast<size_t>(size), std::string(size, engine::EmptyMark));
  // For size 8 this is 3, the same square as RecordOf's 1-based 4.
  const int low = size / 2 - 1;  // 0-based
  rows[low][low] = MarkOf(settings.centre[0]);
  rows[low][low + 1] = MarkOf(settings.centre[1]);
  rows[low + 1][low] = MarkOf(settings.centre[2]);
  rows[low + 1][low + 1] = MarkOf(settings.centre[3]);
  return rows;
}

engine::Match::GameToLoad GameToLoadOf(const record::GameRecord& game) {
  const record::GameSettings& s = game.settings;
  engine::Match::GameToLoad load;
  load.start = engine::Board::FromRows(StartRows(s));
  load.modernOpening = s.opening == record::Opening::Modern;
  load.firstPlayer = s.firstPlayer;
  load.player1Colour = s.player1Colour;
  load.twoPerson = s.player2 == record::Person;
  // With a person in the second seat there is no skill to read, and load.skill keeps its initial
  // value.
  if (s.player2) load.skill = *s.player2;
  // The sides take turns, a pass being a turn.
  engine::Player side = s.firstPlayer;
  for (const record::Move& move : game.moves) {
    // If player 1 opens, turns 1 and 3 get player 1's disc and turn 2 player 2's, even when turn 2
    // is a pass.
    load.turns.push_back({move.pass, static_cast<int16_t>(move.row), static_cast<int16_t>(move.col),
                          MarkOf(s.ColourOf(side))});
    side = engine::Other(side);
  }
  return load;
}

}  // namespace ui
