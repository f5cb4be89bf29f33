// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the board as a saved game's record, and the record's settings in the game's terms.
#include "ui/SavedGames.h"

#include <array>

namespace ui {

namespace {

using record::Colour;

record::Colour ColourOf(char disc) {
  return disc == engine::BlackMark ? Colour::Black : Colour::White;
}

char DiscOf(Colour colour) {
  return colour == Colour::Black ? engine::BlackMark : engine::WhiteMark;
}

}  // namespace

record::GameRecord RecordOf(const engine::Match& match) {
  const std::vector<engine::TurnMade> turns = match.TurnsMade();
  record::GameRecord r;
  record::GameSettings& g = r.settings;
  g.boardSize = match.BoardSize();
  const engine::Board& start = match.StartingBoard();
  const int low = match.BoardSize() / 2;  // the upper-left centre square, 1-based
  const std::array<char, 4> centre{start(low, low), start(low, low + 1), start(low + 1, low),
                                   start(low + 1, low + 1)};
  for (size_t i = 0; i < centre.size(); ++i) g.centre[i] = ColourOf(centre[i]);
  g.opening = g.centre == record::ModernCentre ? record::Opening::Modern : record::Opening::Random;
  g.player1Colour = ColourOf(match.Disc(engine::Player1));
  const char opener = turns.empty() ? match.Now().Mover() : turns.front().disc;
  g.firstPlayer =
      opener == match.Disc(engine::Player1) ? record::Side::Player1 : record::Side::Player2;
  g.player1 = record::Person;
  g.player2 = match.Settings().twoPerson ? record::Person : record::Seat{match.Settings().skill};
  for (const engine::TurnMade& turn : turns) {
    r.moves.push_back(turn.pass ? record::Move::Pass() : record::Move::At(turn.row, turn.col));
  }
  return r;
}

std::vector<std::string> StartRows(const record::GameSettings& settings) {
  const int size = settings.boardSize;
  std::vector<std::string> rows(static_cast<size_t>(size), std::string(size, engine::EmptyMark));
  const int low = size / 2 - 1;  // 0-based
  rows[low][low] = DiscOf(settings.centre[0]);
  rows[low][low + 1] = DiscOf(settings.centre[1]);
  rows[low + 1][low] = DiscOf(settings.centre[2]);
  rows[low + 1][low + 1] = DiscOf(settings.centre[3]);
  return rows;
}

engine::Match::GameToLoad GameToLoadOf(const record::GameRecord& game) {
  const record::GameSettings& s = game.settings;
  engine::Match::GameToLoad load;
  load.start = engine::Board::FromRows(StartRows(s));
  load.modernOpening = s.opening == record::Opening::Modern;
  load.firstPlayer = s.firstPlayer == record::Side::Player1 ? engine::Player1 : engine::Player2;
  load.player1Disc = DiscOf(s.player1Colour);
  load.twoPerson = s.player2 == record::Person;
  if (s.player2) load.skill = *s.player2;
  // The sides take turns, a pass being a turn.
  record::Side side = s.firstPlayer;
  for (const record::Move& move : game.moves) {
    load.turns.push_back({move.pass, static_cast<int16_t>(move.row), static_cast<int16_t>(move.col),
                          DiscOf(s.ColourOf(side))});
    side = record::OtherSide(side);
  }
  return load;
}

}  // namespace ui
