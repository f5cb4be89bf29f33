// SPDX-License-Identifier: GPL-3.0-or-later
// Remembering the settings between runs in the desktop's settings file, safely against bad files.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui/settings/GameSettings.h"

namespace settings {

// What a start finds: the settings to use, and what in the file could not be used.
struct LoadedSettings {
  Settings settings;
  // One entry a fault, such as `game/boardSize = "13" is not 8, 10, 16 or 20`; empty for a
  // good file or none at all.
  QStringList problems;
  // True when the file could not be used at all (not a readable UTF-8 settings file, or
  // its switch at fault), so every setting has its default; false when only the settings
  // that `problems` name have theirs.
  bool wholeFileRejected = false;
  QString filePath;

  // One line for standard error naming the file and every fault, and what the game does
  // instead (every default, or only those of the keys at fault), ending in a newline; empty
  // when there is nothing to say.
  QString StderrLine() const;
  // Records a fault that refuses the whole file.
  void Reject(const QString& problem);
};

enum class SaveStatus : uint8_t { Written, NothingToWrite, Failed };
struct SaveOutcome {
  SaveStatus status = SaveStatus::NothingToWrite;
  QString problem;  // why it failed, for standard error
};

// The settings file. Reading never fails: a file that is absent, unreadable, too large, not
// UTF-8 text, not a settings file or holds values of the wrong kind (serialized ones such as
// "@Variant(...)" among them) gives the defaults for whatever is wrong, and says what (an
// absent file is a first start and says nothing). The file is the store's alone: every
// write replaces it whole (keys it does not know are dropped) through a save file renamed
// over it (settings::ReplaceFileWhole), so an interrupted write leaves the older file as it
// was, and a file behind symbolic links is written where it lives.
class SettingsStore {
 public:
  // The desktop's standard place for the user's settings of `application` by
  // `organisation`: on Linux $XDG_CONFIG_HOME (or ~/.config)/organisation/application.conf.
  SettingsStore(const QString& organisation, const QString& application);
  // A file of its own choosing, in the same format (tests, a portable set-up).
  explicit SettingsStore(QString filePath);

  const QString& FilePath() const { return path_; }

  // The settings a start should use. With "Remember Settings" off in the file, or no file,
  // the defaults.
  LoadedSettings Load() const;

  // Stores `s` when its `remember` is on. When it is off nothing is written, except that a
  // file that still remembers is replaced by one that records the switch off and nothing
  // else, so that the next start uses the defaults.
  SaveOutcome Save(const Settings& s) const;

  // What a save killed part-way left beside the file (settings::RemoveInterruptedSaves),
  // removed at start; the names removed.
  QStringList RemoveInterruptedSaves() const;

  // A settings file larger than this is not read: it cannot be one of ours.
  static constexpr int64_t MaxFileBytes = int64_t{64} * 1024;

 private:
  SaveOutcome Write(const Settings& s, bool everything) const;

  QString path_;
};

}  // namespace settings
