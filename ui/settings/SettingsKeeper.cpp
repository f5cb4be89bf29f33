// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the settings file in step with the game, a save that failed tried again.
#include "ui/settings/SettingsKeeper.h"

#include <cstdio>
#include <utility>

namespace settings {

SettingsKeeper::SettingsKeeper(std::unique_ptr<SettingsStore> store, Say say)
    : store_(std::move(store)), say_(std::move(say)) {
  if (!say_) {
    say_ = [](const QString& line) { std::fputs(line.toLocal8Bit().constData(), stderr); };
  }
}

void SettingsKeeper::StartFrom(const Settings& inFile) {
  saved_ = inFile;
  tried_ = inFile;
  pending_ = false;
}

void SettingsKeeper::SaveIfChanged(const Settings& s) {
  if (s == tried_) return;
  if (s == saved_) {  // changed back to what the file holds: nothing left to save
    tried_ = s;
    pending_ = false;
    return;
  }
  Save(s);
}

void SettingsKeeper::Quitting(const Settings& s) {
  if (s == saved_) {
    tried_ = s;
    pending_ = false;
    return;
  }
  Save(s);
}

void SettingsKeeper::Save(const Settings& s) {
  tried_ = s;
  const SaveOutcome outcome = store_->Save(s);
  if (outcome.status == SaveStatus::Failed) {
    pending_ = true;
    if (outcome.problem != lastSaid_) say_(outcome.problem);
    lastSaid_ = outcome.problem;
    return;
  }
  saved_ = s;
  pending_ = false;
  lastSaid_.clear();
}

}  // namespace settings
