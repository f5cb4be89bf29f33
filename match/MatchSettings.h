// SPDX-License-Identifier: GPL-3.0-or-later
// What a player chooses for a match: board, opening, who starts, colours, skill, the aids.
#pragma once

#include <cstdint>
#include <optional>

#include "Skill.h"
#include "rules/Squares.h"
#include "rules/Types.h"

namespace engine {

// Every choice the menus offer for the game, as values. The match keeps them and the window's
// check marks are read from them, so there is one place that says what is chosen.
struct MatchSettings {
  // The size chosen for new games. A loaded position may stand on another size for a while.
  int16_t boardSize = 0;
  // The fixed opening (true) or a random arrangement of the four middle discs.
  bool modernOpening = false;
  // Who opens a new game when the setting is made; the end of a game hands the first move of
  // the next one to its loser.
  Player firstPlayer = Player1;
  // Player 1's colour; Player 2 has the other. None until start-up has chosen.
  std::optional<Colour> player1Colour;
  // The skill that plays Player 2 (kept while the second person plays it).
  Skill skill = Skill::Expert;
  // "Player 2 = Human": the second person plays Player 2.
  bool twoPerson = false;
  // The aids; only the sound starts switched on.
  bool showLegalMoves = false;
  bool markLastMove = false;
  bool sound = true;
  // "Pass Automatically": a person to move with no legal square passes without a click.
  bool passAutomatically = false;

  // Whether Master, the searching skill, plays; else one of the five noise skills.
  bool Master() const { return skill == Skill::Master; }
  // The noise of the skill that plays: Expert 0 to Idiot 400, 0 for Master.
  int16_t SkillSpread() const { return NoiseSpread(skill); }
  // The mark of Player 1's discs on the board, EmptyMark before start-up.
  char Player1Mark() const { return player1Colour ? MarkOf(*player1Colour) : EmptyMark; }

  bool operator==(const MatchSettings&) const = default;
};

// Names one of the settings, for telling a listener which one changed.
enum class Setting : uint8_t {
  BoardSize,
  FirstPlayer,
  Opening,
  Skill,
  Colour,
  TwoPerson,
  ShowLegalMoves,
  MarkLastMove,
  Sound,
  PassAutomatically,
};

}  // namespace engine
