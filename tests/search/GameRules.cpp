// SPDX-License-Identifier: GPL-3.0-or-later
// The game engine's rules, asked about a position given as rows of text.
#include "GameRules.h"

#include <stdexcept>

#include "engine/Game.h"
#include "engine/RandomSource.h"
#include "engine/SilentView.h"

namespace searchtest {

namespace {

// The rules draw nothing at random; a constant source keeps the game quiet.
class FixedRandom final : public engine::RandomSource {
 public:
  void SeedFromClock() override {}
  float Draw() override { return 0.5f; }
};

// A started game holding `rows` with `toMove` to move.
struct LoadedGame {
  LoadedGame(const std::vector<std::string>& rows, char toMove) : game(view, random) {
    game.StartUp();
    game.LoadPosition(rows);
    for (engine::Player p : {engine::Player1, engine::Player2}) {
      if (game.State().PlayerPc[p] == toMove) game.SetFirstPlayer(p);
    }
    if (game.State().PlayerPc[game.State().WhoseMove] != toMove) {
      throw std::invalid_argument("the side to move is 'B' or 'W'");
    }
  }
  engine::SilentView view;
  FixedRandom random;
  engine::Game game;
};

}  // namespace

GameRules::Square GameRules::ExpertChoice(const std::vector<std::string>& rows, char toMove) {
  LoadedGame g(rows, toMove);
  // The computer is Player 2: give it the colour to move.
  if (g.game.State().PlayerPc[engine::Player2] != toMove) {
    g.game.SetHumanPc(g.game.State().PlayerPc[engine::Player2]);
  }
  g.game.LoadPosition(rows);
  g.game.SetFirstPlayer(engine::Player2);
  g.game.SetSkill(0);
  const engine::ComputerChoice choice = g.game.ChooseComputerMove();
  if (!choice.found) return {0, 0};
  return {choice.row, choice.col};
}

std::vector<GameRules::Square> GameRules::LegalSquares(const std::vector<std::string>& rows,
                                                       char toMove) {
  LoadedGame g(rows, toMove);
  std::vector<Square> legal;
  const int size = static_cast<int>(rows.size());
  for (int r = 1; r <= size; ++r) {
    for (int c = 1; c <= size; ++c) {
      if (g.game.MoveValue(static_cast<int16_t>(r), static_cast<int16_t>(c), false) >
          engine::NoMoveValue) {
        legal.push_back({r, c});
      }
    }
  }
  return legal;
}

std::vector<std::string> GameRules::AfterMove(const std::vector<std::string>& rows, char toMove,
                                              Square square) {
  LoadedGame g(rows, toMove);
  g.game.MoveValue(static_cast<int16_t>(square.row), static_cast<int16_t>(square.col), true);
  std::vector<std::string> after;
  const int size = static_cast<int>(rows.size());
  for (int r = 1; r <= size; ++r) {
    std::string row;
    for (int c = 1; c <= size; ++c) row += g.game.State().Cells(r, c);
    after.push_back(row);
  }
  // The engine leaves the new disc to its caller.
  after[static_cast<size_t>(square.row - 1)][static_cast<size_t>(square.col - 1)] = toMove;
  return after;
}

}  // namespace searchtest
