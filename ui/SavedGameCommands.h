// SPDX-License-Identifier: GPL-3.0-or-later
// The window's saved games: the game written to a file, a file checked whole and taken up.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace engine {
class Match;
}
namespace record {
struct GameRecord;
}

namespace ui {

class GameReviews;

// The forms in which a game is saved: Tavolen's own file, or an 8x8 game's move list.
enum class SavedGameForm : uint8_t { GameFile, MoveList };

// "Save Game…" and "Open Game…" for one match: they ask for a file with the desktop's dialog
// (over `window`), then save or open it. The match and the window are borrowed;
// `gameTaken` is called once a game was offered to the match, taken or not: the menus then
// show its settings, and the statistics whether it holds a game's end.
class SavedGameCommands {
 public:
  SavedGameCommands(engine::Match& match, QWidget& window, std::function<void()> gameTaken);

  // Writes the game on the board, every turn since its start, to `path` in the saved-game
  // format or, for an 8x8 game whose start the form knows, as a move list ("f5d6c3...";
  // docs/SAVED-GAMES.md), replacing the file whole. False with `problem` set when it could
  // not be written; a game the move-list form cannot hold leaves no file.
  bool SaveGameTo(const QString& path, QString& problem,
                  SavedGameForm form = SavedGameForm::GameFile) const;
  // Reads `path`, a saved game or a move list (told apart by their text), and checks it
  // whole against the rules; a file at fault gets a message box naming the problem, and the
  // game on the board is kept. A good saved game is played onto a new game with its
  // settings and seats; a move list onto a new 8x8 game of the modern opening, with the
  // colours, first player and seats of the game it replaces. True when the game was opened.
  bool OpenGameFrom(const QString& path);
  // Makes a checked record the game on the board, its turns the match's history
  // (engine::Match::LoadGame); false, and nothing changed, if the match refuses it.
  bool PlayRecord(const record::GameRecord& game);
  // The folder the Save and Open dialogs start in: the last one chosen in this run, else the
  // documents folder, else home.
  QString SavedGamesFolder() const;
  void ChooseFileAndSave();
  void ChooseFileAndOpen();

  // The reviews kept with the games (Review Game): saved with a game and opened with it.
  // None, as by default, saves and opens games without them.
  void SetReviews(GameReviews* reviews) { reviews_ = reviews; }

 private:
  engine::Match& match_;
  QWidget& window_;
  std::function<void()> gameTaken_;
  QString savedGamesFolder_;
  GameReviews* reviews_ = nullptr;
};

}  // namespace ui
