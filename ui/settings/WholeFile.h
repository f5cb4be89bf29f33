// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file's whole new content so that a write cut short leaves the older file intact.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace settings {

// The file a write of `path` replaces: `path` itself, or, when it is a symbolic link, the
// end of its chain of links however long, which need not exist yet (a dangling link is
// followed to where its file would be). Empty when the links go round in a loop.
QString RealFilePath(const QString& path);

// Writes `bytes` as the new content of the file at `path` (RealFilePath: the links stay
// links), making its folder if need be. The bytes go into a hidden save file beside it
// (".NAME.XXXXXX", the pattern RemoveInterruptedSaves knows), written unbuffered and
// counted, flushed to the disk and only then renamed over the old file, which keeps its
// permissions; a write cut short (a full disk, a file-size limit) removes the save file and
// leaves the old one untouched. Every Tavolen writing into the same folder takes turns
// through its save lock (".NAME.lock"). False, with `cause` set (without the file's name),
// when the file could not be written.
bool ReplaceFileWhole(const QString& path, const QByteArray& bytes, QString& cause);

// ReplaceFileWhole with `problem` naming the file and the cause: "PATH cannot be written
// (CAUSE)".
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& problem);

// Removes what a save of the file at `path` interrupted for good (the program killed, the
// machine stopped) left beside it: the save files of ReplaceFileWhole, and the lock and
// save files earlier versions made there through QSettings. Only while no Tavolen is
// saving into that folder: when another one holds the save lock now, nothing is touched.
// Returns the names removed.
QStringList RemoveInterruptedSaves(const QString& path);

}  // namespace settings
