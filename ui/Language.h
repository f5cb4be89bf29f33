// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: the desktop's, where the game is translated into it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// The languages the game's translations are built for, as their files name them ("de",
// "pt_BR"); English, the texts' own language, is not among them.
QStringList TranslatedLanguages();

// The languages the desktop asks for, in order, read as gettext reads them: LANGUAGE (a
// list split at ':') first, unless the locale is exactly "C" or "POSIX" (or unset), then the first
// of LC_ALL, LC_MESSAGES and LANG that is set. Each entry as it stands ("de_AT.UTF-8", "C").
QStringList DesktopLanguages(const std::function<QString(const char*)>& environment);

// The first of `wanted` the game is translated into, as its file names it: the whole name
// first ("pt_BR"), then the language alone ("de_AT" finds "de"; "pt" and "zh" find the
// only Portuguese and Chinese there are). "" (English) when an English or C entry comes
// first, or when none is translated.
QString ChosenLanguage(const QStringList& wanted, const QStringList& translated);

// Makes `language` ("de"; "" for English) the game's: its translations and Qt's own for its
// dialogs are installed, the default locale is set to it (How to Play follows), the layout
// runs right to left where the translation says so, and the presenter's texts are asked of
// the translations. Called before the window is built; once again puts the new one in place
// of the last. Returns false when `language` has no translation (the game stays English).
bool UseLanguage(const QString& language);

// UseLanguage with the translation in `file` (a .qm file), for `language`'s locale and Qt's
// own translations: for a translation that is not built in, as the pseudo-translation the
// layout tests use. "" puts English back.
bool UseTranslationFile(const QString& file, const QString& language);

// UseLanguage of the desktop's language (DesktopLanguages of the process's environment).
// Returns the language chosen, "" for English.
QString UseDesktopLanguage();

}  // namespace ui
