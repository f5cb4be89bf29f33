// SPDX-License-Identifier: GPL-3.0-or-later
// The How to Play window: the rules, the skills, the aids and the keys, beside the game.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace help {

// The window's title, as the Help menu's item names it (in English).
//: The How to Play window's title: the Help menu's item, without its &.
inline constexpr const char* HowToPlayTitle = QT_TRANSLATE_NOOP("help::HowToPlay", "How to Play");
// The title in the player's language.
QString HowToPlayWindowTitle();

// The languages How to Play is written in besides English, as the page files name them.
QStringList HowToPlayLanguages();

// The resource path of the page for the first of `uiLanguages` (as QLocale::uiLanguages
// gives them, "de-DE" or "pt_BR") that has one: the whole name first, then the language
// alone, so "pt-BR" finds pt_BR's page and "de-AT" the German one; English when none has.
QString HowToPlayPagePath(const QStringList& uiLanguages);

// The page the window shows, as HTML, in the language of the default locale (the game sets
// it to the language it shows its texts in); it links only to its own sections.
QString HowToPlayPage();

// Opens the How to Play window beside `parent`'s window, or brings the one already open
// for it to the front: there is at most one per game window. The window is not modal, so
// the game goes on while it is open (the computer still answers) and the keys it explains
// can be tried at once; Escape or its Close button closes it, and it is deleted when closed
// or with `parent`'s window. Returns the window.
QWidget* ShowHowToPlay(QWidget* parent);

}  // namespace help
