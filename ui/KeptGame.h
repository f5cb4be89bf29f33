// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress kept at quit while Remember Settings is on, and offered at next start.
#pragma once

#include <QString>
#include <functional>

namespace engine {
class Match;
}

namespace ui {

class SavedGameCommands;

// The kept game's file for one match: `path` (settings::GameInProgressFile) is set by
// UseFile; none, as by default, keeps nothing. `remembering` says whether "Remember Settings"
// is on, without which nothing is kept or offered. A kept game is taken up through
// `savedGames`, as an opened one is. All three are borrowed.
class KeptGame {
 public:
  using AskToResume = std::function<bool()>;

  KeptGame(const engine::Match& match, SavedGameCommands& savedGames,
           std::function<bool()> remembering);

  void UseFile(const QString& path) { path_ = path; }
  // Called once at start after the settings: offers a kept game through `ask` (true: take
  // it up) and plays it back; either way the file is then forgotten.
  bool Resume(const AskToResume& ask);
  // Writes the game on the board to the file when it is under way, and forgets the file
  // otherwise.
  void Keep() const;

 private:
  const engine::Match& match_;
  SavedGameCommands& savedGames_;
  std::function<bool()> remembering_;
  QString path_;
};

}  // namespace ui
