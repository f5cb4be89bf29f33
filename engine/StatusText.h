// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel and the result box say, as functions of the game's state.
#pragma once

#include <string>
#include <vector>

#include "GameState.h"

namespace engine {

// A number as the status panel prints it: a space where a minus sign would stand, the
// digits, and a trailing space.
std::string PrintedNumber(int value);

// The status panel during a game: the turn number, and whose move it is for which colour.
std::vector<std::string> TurnLines(const GameState& state);
// The status panel after a game: the score difference.
std::vector<std::string> ScoreDifferenceLines(const GameState& state);

// Why the game ends now, as the result box's title: "Double Forfeit" after two passes in a
// row, "Board Full" on a full board (the title when both hold); "" while it goes on.
std::string EndTitle(const GameState& state);
// What the result box says of the game just ended: who won, or a tie. The second person
// is named as a player; the computer as the computer.
std::string ResultText(const GameState& state);

}  // namespace engine
