// SPDX-License-Identifier: GPL-3.0-or-later
// The modal result box: the game's result, with its title, an information icon and OK.
#pragma once

#include <QString>

class QWidget;

namespace ui {

// Shows the box over `parent` and returns when it is closed. The box is at least as wide as
// a window manager's title bar needs to show `title` in full beside its icon and buttons.
// `spoken`, when not empty, is what a screen reader says of the box as it opens, in place of
// `text` alone (the last move and the final score with the result); it shows nowhere.
void ShowResultBox(QWidget* parent, const QString& text, const QString& title,
                   const QString& spoken = {});

// That width, in pixels: the title in the title-bar font, bold as window managers draw it,
// plus room for the icon, three buttons and padding, each about as wide as the bar is high.
int TitleBarWidth(const QString& title);

}  // namespace ui
