// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the settings file in step with the game, a save that failed tried again.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ui/settings/GameSettings.h"
#include "ui/settings/SettingsStore.h"

namespace settings {

// Between the game and its SettingsStore. The game hands it the settings at every change
// (or what may be one) and at quit; it saves them when they differ from what it last
// saved. A save that failed (a full disk, a folder that cannot be written) is not taken for
// done: the next change saves again, and so does quit, until a save succeeds. Each failure
// is said once, through `say` (by default on standard error), until the saves succeed
// again or fail for another reason.
class SettingsKeeper {
 public:
  using Say = std::function<void(const QString& line)>;
  explicit SettingsKeeper(std::unique_ptr<SettingsStore> store, Say say = {});

  const SettingsStore& Store() const { return *store_; }

  // What the file holds as the game starts, as applied: nothing is saved until it changes.
  void StartFrom(const Settings& inFile);
  // A change: saves `s` unless it is what was last saved, or last tried and failed (tried
  // again at the next change instead of at every call).
  void SaveIfChanged(const Settings& s);
  // Quitting: saves `s` unless the file is known to hold it, so a save that failed before is
  // tried once more.
  void Quitting(const Settings& s);

  // True while the file is not known to hold the settings last handed over.
  bool SavePending() const { return pending_; }

 private:
  void Save(const Settings& s);

  std::unique_ptr<SettingsStore> store_;
  Say say_;
  Settings saved_;  // what the file holds, as far as this run knows
  Settings tried_;  // what the last save tried to write
  bool pending_ = false;
  QString lastSaid_;
};

}  // namespace settings
