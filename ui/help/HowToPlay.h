// SPDX-License-Identifier: GPL-3.0-or-later
// The How to Play window: the rules, the skills, the aids and the keys, beside the game.
#pragma once

#include <QString>

class QWidget;

namespace help {

// The window's title, as the Help menu's item names it.
inline constexpr const char* HowToPlayTitle = "How to Play";

// The page the window shows, as HTML; it links only to its own sections.
QString HowToPlayPage();

// Opens the How to Play window beside `parent`'s window, or brings the one already open
// for it to the front: there is at most one per game window. The window is not modal, so
// the game goes on while it is open (the computer still answers) and the keys it explains
// can be tried at once; Escape or its Close button closes it, and it is deleted when closed
// or with `parent`'s window. Returns the window.
QWidget* ShowHowToPlay(QWidget* parent);

}  // namespace help
