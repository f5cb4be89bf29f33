// SPDX-License-Identifier: GPL-3.0-or-later
// Games of random legal moves, played by the second writing of the rules, to check records by.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ReferenceRules.h"
#include "match/record/GameRecord.h"
#include "match/record/Replay.h"

namespace record_test {

// A game and every position it passed through, as the reference rules see them.
struct PlayedGame {
  record::GameRecord game;
  std::vector<record::Snapshot> positions;  // the start, then one after each turn
};

inline char Mark(record::Colour c) {
  return c == record::Colour::Black ? 'B' : 'W';
}

inline std::vector<std::string> RowsOf(const reference::Position& p) {
  std::vector<std::string> rows;
  for (int r = 1; r <= p.size; ++r) {
    std::string row;
    for (int c = 1; c <= p.size; ++c) row += p.At(r, c);
    rows.push_back(row);
  }
  return rows;
}

// Random settings of `size`: the opener, the colours, the opening (a random one with any of
// the six centres) and who plays each side.
inline record::GameSettings RandomSettings(int size, std::mt19937& random) {
  using record::Colour;
  record::GameSettings s;
  s.boardSize = size;
  s.firstPlayer = random() % 2 == 0 ? engine::Player1 : engine::Player2;
  s.player1Colour = random() % 2 == 0 ? Colour::Black : Colour::White;
  // A person or one of the six skills, one draw as the seat's seven choices.
  const auto seat = random() % 7;
  s.player2 = seat == 0 ? record::Person : record::Seat{engine::AllSkills[seat - 1]};
  if (random() % 2 == 0) {
    static const std::vector<record::Centre> centres{
        {Colour::Black, Colour::Black, Colour::White, Colour::White},
        {Colour::White, Colour::White, Colour::Black, Colour::Black},
        {Colour::Black, Colour::White, Colour::Black, Colour::White},
        {Colour::White, Colour::Black, Colour::White, Colour::Black},
        {Colour::Black, Colour::White, Colour::White, Colour::Black},
        {Colour::White, Colour::Black, Colour::Black, Colour::White},
    };
    s.opening = record::Opening::Random;
    s.centre = centres[random() % centres.size()];
  }
  return s;
}

// Plays random legal moves from the start of `settings`, passing where the side to move has
// no square, until the game ends (two passes in a row or a full board) or `maxTurns` turns.
inline PlayedGame PlayRandomGame(const record::GameSettings& settings, std::mt19937& random,
                                 int maxTurns = 1 << 30) {
  const int n = settings.boardSize;
  reference::Position p;
  p.size = n;
  p.marks.assign(static_cast<size_t>(n) * static_cast<size_t>(n), '.');
  const int m = n / 2;
  p.Set(m, m, Mark(settings.centre[0]));
  p.Set(m, m + 1, Mark(settings.centre[1]));
  p.Set(m + 1, m, Mark(settings.centre[2]));
  p.Set(m + 1, m + 1, Mark(settings.centre[3]));

  PlayedGame played{{settings, {}}, {}};
  record::Colour toMove = settings.ColourOf(settings.firstPlayer);
  played.positions.push_back({RowsOf(p), toMove});
  int passes = 0;
  for (int turn = 0; turn < maxTurns && passes < 2 && !p.Full(); ++turn) {
    const auto legal = reference::LegalSquares(p, Mark(toMove));
    if (legal.empty()) {
      played.game.moves.push_back(record::Move::Pass());
      ++passes;
    } else {
      const auto [row, col] = legal[random() % legal.size()];
      p = reference::Play(p, Mark(toMove), row, col);
      played.game.moves.push_back(record::Move::At(row, col));
      passes = 0;
    }
    toMove = record::OtherColour(toMove);
    played.positions.push_back({RowsOf(p), toMove});
  }
  return played;
}

}  // namespace record_test
