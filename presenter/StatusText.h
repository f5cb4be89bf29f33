// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel, the strip and the result box say, as functions of the match.
#pragma once

#include <string>
#include <vector>

#include "match/Match.h"
#include "match/MatchListener.h"

namespace engine {

// A number as the status panel prints it: a space where a minus sign would stand, the
// digits, and a trailing space.
std::string PrintedNumber(int value);

// The colour `player` plays, named in the player's language ("Black", "White").
std::string ColourText(const Match& match, Player player);

// The status panel during a game: the turn number, and whose move it is for which colour.
std::vector<std::string> TurnLines(const Match& match);
// The status panel after a game: the score difference.
std::vector<std::string> ScoreDifferenceLines(const Match& match);

// The result box's title: "Board Full" on a full board (also when two passes came with it),
// "Double Forfeit" after two passes in a row.
std::string EndTitle(const EndOfGame& end);
// What the result box says of the game just ended: who won, or a tie. The second person
// is named as a player; the computer as the computer.
std::string ResultText(const EndOfGame& end);

// The strip's words for a notice; "" for Notice::Cleared.
std::string NoticeText(Notice notice);

}  // namespace engine
