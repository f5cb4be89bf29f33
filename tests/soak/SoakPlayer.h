// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one whole game through the real window: a scripted person against the computer.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "GameChecker.h"
#include "MenuModel.h"
#include "ModalAnswerer.h"
#include "WindowDriver.h"

namespace soak {

// How one game was set up.
struct GameSetup {
  engine::MenuId size;     // one of the board size commands
  engine::MenuId opening;  // ModernOpening or RandomOpening, chosen when it changes
  engine::MenuId skill;    // one of the skill commands
};

// Starts each game from the menus as a person would, plays it to the end, and checks every
// move and every turn of the computer with the game checker. The person clicks a square that
// is legal for it, chosen at random, or any square when it has none (which passes).
class SoakPlayer {
 public:
  SoakPlayer(window_driving::WindowDriver& driver, window_driving::ModalAnswerer& answerer,
             uint32_t seed);

  // Plays one game; the result holds one line per broken rule, empty when all was well.
  std::vector<std::string> PlayGame(const GameSetup& setup);

  long Clicks() const { return clicks_; }
  long Ticks() const { return ticks_; }
  const invariants::GameChecker& Checker() const { return checker_; }

 private:
  std::vector<std::string> Start(const GameSetup& setup);
  std::vector<std::string> Choose(engine::MenuId command);
  std::vector<std::string> HumanTurn();
  std::vector<std::string> ComputerTurn();
  std::vector<std::string> Checked(invariants::EventReport report, long boxesBefore);

  window_driving::WindowDriver& driver_;
  window_driving::ModalAnswerer& answerer_;
  std::mt19937 random_;
  invariants::MenuModel model_;
  invariants::GameChecker checker_;
  bool started_ = false;
  long clicks_ = 0;
  long ticks_ = 0;
};

}  // namespace soak
