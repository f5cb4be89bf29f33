// SPDX-License-Identifier: GPL-3.0-or-later
// The file that keeps the player's statistics from one run to the next.
#pragma once

#include <QString>

#include "match/ResultTally.h"

namespace settings {

// The tally of finished games, kept beside the game in progress while Remember Settings is
// on. Written whole through a save file (WriteWholeFile), so a write cut short leaves the
// older file; read at most MaxBytes, and refused whole when any line is damaged.
class StatisticsFile {
 public:
  explicit StatisticsFile(QString path);

  // The application's data folder (on Linux $XDG_DATA_HOME or ~/.local/share, then the
  // organisation and application names) and a file name there.
  static QString StandardPath();

  const QString& Path() const { return path_; }

  // The kept tally: empty when there is no file yet (no `problem`), and empty with
  // `problem` set (one line, naming the file) when it cannot be read or is damaged.
  engine::ResultTally Read(QString& problem) const;

  // Keeps `tally`. False, with `problem` set, when it could not be written.
  bool Write(const engine::ResultTally& tally, QString& problem) const;

  static constexpr qint64 MaxBytes = qint64{1} << 20;

 private:
  QString path_;
};

}  // namespace settings
