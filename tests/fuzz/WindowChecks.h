// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what the real window shows and compares it with the game it owns.
#pragma once

#include <string>
#include <vector>

#include "WindowDriver.h"

namespace window_driving {

// The check marks and enabled states of the window's menu items as its QActions show them,
// and the caption of the label under Player 2's score.
engine::MenuState ShownMenus(const WindowDriver& driver);

// The items that must always be available: New Game, Quit, Player 2 = Human, About,
// "< Pass >" and the skill items themselves. One line per greyed item.
std::vector<std::string> CheckAlwaysAvailable(const WindowDriver& driver);

// The feedback strip shows the presenter's text, is shown exactly when it has one, and says
// "Game Over" when `gameJustEnded`. (The score labels are the game checker's: it reads their
// captions.)
std::vector<std::string> CheckLabels(const WindowDriver& driver, bool gameJustEnded);

// The board as it stands on the (offscreen) screen after pending repaints: a black or white
// disc at the centre of each square holding one, none elsewhere. Returns "" or the first
// square that differs.
std::string CompareBoardOnScreen(const WindowDriver& driver);

}  // namespace window_driving
