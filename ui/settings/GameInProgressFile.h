// SPDX-License-Identifier: GPL-3.0-or-later
// The file that keeps a game in progress from one run to the next.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace settings {

// A game unfinished at quit, kept as the text of a saved game (the record library writes
// and checks it) for the next start to offer. Writes replace the file whole through a save
// file (WriteWholeFile), so a write cut short leaves the older one; reads take at most
// MaxBytes. A file reached through symbolic links is written, read and removed where it
// lives, the links left as they are.
class GameInProgressFile {
 public:
  // `path` is the file; StandardPath() gives the desktop's place for it.
  explicit GameInProgressFile(QString path);

  // The application's data folder (on Linux $XDG_DATA_HOME or ~/.local/share, then the
  // organisation and application names QCoreApplication was given) and a file name there.
  static QString StandardPath();

  const QString& Path() const { return path_; }

  // Keeps `text`, making the folder if need be. False, with `problem` set, when it could
  // not be written; the older file, if any, is then as it was.
  bool Write(const QByteArray& text, QString& problem) const;

  // The kept text; nothing when there is none (no `problem`), or when it cannot be read or
  // is larger than MaxBytes (`problem` says which).
  std::optional<QByteArray> Read(QString& problem) const;

  // Forgets the kept game (when it has been taken up again or declined). True when there is
  // none left.
  bool Discard() const;

  // What a write killed part-way left beside the file (settings::RemoveInterruptedSaves),
  // removed at start; the names removed.
  QStringList RemoveInterruptedSaves() const;

  static constexpr qint64 MaxBytes = qint64{1} << 20;

 private:
  QString path_;
};

}  // namespace settings
