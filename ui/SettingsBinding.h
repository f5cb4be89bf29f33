// SPDX-License-Identifier: GPL-3.0-or-later
// "Remember Settings": the window's settings read at start, applied through the game's setters,
// and kept as they change.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "ui/settings/GameSettings.h"

class QWidget;

namespace engine {
class Match;
}
namespace settings {
class SettingsKeeper;
class SettingsStore;
}  // namespace settings

namespace ui {

class BoardView;
class MoveAnnouncer;
class MoveValuesCoach;
class StatisticsRecorder;
class WindowSizing;

// Binds the remembered settings to one window: the match's settings, the window's size,
// mode and place (`sizing`, `window`), "Animate Moves" (`board`) and "Announce Moves"
// (`announcer`); the statistics are kept while the settings are (`statistics`). All are borrowed
// and must outlive it; `menusChanged` is called when a setting it applied is shown in the menus.
//
// Without a store, as in tests and tools that make windows of their own, the switch is only
// a mark and nothing is read or kept. UseSettingsStore reads the store once: with its switch
// on, every setting it holds is applied through the game's own setters and the window's
// size, mode and place; its one line about a bad file, if any, goes to standard error and
// is returned. From then on, while the switch is on, every change of a setting
// (SaveIfChanged) and the window's place at quit are kept in it (a save that failed is
// tried again at the next change and at quit; settings::SettingsKeeper); switching it off
// makes the next start use the defaults. A maximized Fit to Window window is kept as
// maximized, with the place it had before.
class SettingsBinding {
 public:
  SettingsBinding(engine::Match& match, QWidget& window, WindowSizing& sizing, BoardView& board,
                  MoveAnnouncer& announcer, StatisticsRecorder& statistics,
                  MoveValuesCoach& moveValues, std::function<void()> menusChanged);
  ~SettingsBinding();
  SettingsBinding(const SettingsBinding&) = delete;
  SettingsBinding& operator=(const SettingsBinding&) = delete;

  QString UseSettingsStore(std::unique_ptr<settings::SettingsStore> store);
  void SetRememberSettings(bool remember);
  bool RememberSettings() const { return remember_; }
  // The settings as the menus and the window show them now; the place only once shown.
  settings::Settings CurrentSettings() const;
  void ApplySettings(const settings::Settings& s);

  // A setting may have changed: kept while remembering.
  void SaveIfChanged();
  // The window moved or was resized: the place restoring it goes back to.
  void NoteNormalPlace();
  // The settings as the next start takes them up, at quit (a save that failed before is
  // tried once more here).
  void Quitting();

 private:
  // What the file should hold now: every setting while remembering, else only the switch off.
  settings::Settings ToKeep() const;

  engine::Match& match_;
  QWidget& window_;
  WindowSizing& sizing_;
  BoardView& board_;
  MoveAnnouncer& announcer_;
  StatisticsRecorder& statistics_;
  MoveValuesCoach& moveValues_;
  std::function<void()> menusChanged_;
  std::unique_ptr<settings::SettingsKeeper> keeper_;
  bool remember_ = false;
  bool applyingSettings_ = false;
  // The window's place and size as last seen shown in its normal state (neither maximized
  // nor minimized), or as remembered before it was shown.
  std::optional<QRect> place_;
};

}  // namespace ui
