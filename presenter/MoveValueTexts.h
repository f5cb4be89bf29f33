// SPDX-License-Identifier: GPL-3.0-or-later
// The words and numbers that show the coach's value of a move.
#pragma once

#include <string>

namespace engine {

// A value in discs as the board shows it: "+4", "−12" (a true minus sign, U+2212), "0".
std::string MoveValueText(int discs);

// What a screen reader hears after a square's name and contents: "value +4", then ", best"
// for a move no other beats and ", exact" once solved to the end.
std::string MoveValueSpoken(int discs, bool best, bool exact);

// The tip of a valued square, after its name: "+4 discs, exact, best" or "−2 discs,
// searched 9 moves ahead". `depth` is in plies; a single disc and a single ply are singular.
std::string MoveValueTip(int discs, bool best, bool exact, int depth);

}  // namespace engine
