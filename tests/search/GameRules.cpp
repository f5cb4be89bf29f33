// SPDX-License-Identifier: GPL-3.0-or-later
// The game engine's rules, asked about a position given as rows of text.
#include "GameRules.h"

#include "match/ComputerPlayer.h"
#include "match/RandomSource.h"
#include "rules/Board.h"

namespace searchtest {

namespace {

// The noiseless choice draws numbers it multiplies by zero; any constant does.
class FixedRandom final : public engine::RandomSource {
 public:
  void SeedFromClock() override {}
  float Draw() override { return 0.5f; }
};

}  // namespace

// Everything here asks the engine's board value type directly: the same rules the game
// plays by, with no game around them. Board::FromRows throws for a malformed position.

GameRules::Square GameRules::ExpertChoice(const std::vector<std::string>& rows, char toMove) {
  FixedRandom random;
  const engine::ComputerChoice choice =
      engine::ChooseComputerMove(engine::Board::FromRows(rows), toMove, 0, random);
  if (!choice.found) return {0, 0};
  return {choice.row, choice.col};
}

std::vector<GameRules::Square> GameRules::LegalSquares(const std::vector<std::string>& rows,
                                                       char toMove) {
  std::vector<Square> legal;
  for (const engine::Square& s : engine::Board::FromRows(rows).LegalSquares(toMove)) {
    legal.push_back({s.row, s.col});
  }
  return legal;
}

std::vector<std::string> GameRules::AfterMove(const std::vector<std::string>& rows, char toMove,
                                              Square square) {
  engine::Board board = engine::Board::FromRows(rows);
  board.Play(static_cast<int16_t>(square.row), static_cast<int16_t>(square.col), toMove);
  return board.Rows();
}

}  // namespace searchtest
