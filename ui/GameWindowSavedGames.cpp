// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's saved games: the game written to a file, a file checked whole and replayed.
#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>

#include "engine/record/SavedGameFormat.h"
#include "ui/GameWindow.h"
#include "ui/SavedGames.h"
#include "ui/settings/WholeFile.h"

namespace ui {

namespace {

const QString GameFiles = QStringLiteral("Tavolen games (*.txt);;All files (*)");

}  // namespace

bool GameWindow::SaveGameTo(const QString& path, QString& problem) const {
  const record::Checked<std::string> text = record::WriteGame(RecordOf(game_));
  if (!text) {
    problem = QString::fromStdString(text.Error().Text());
    return false;
  }
  return settings::WriteWholeFile(path, QByteArray::fromStdString(text.Value()), problem);
}

bool GameWindow::OpenGameFrom(const QString& path) {
  // The whole file is read and every turn checked against the rules before the game on
  // the board is touched.
  const record::Checked<record::GameRecord> game =
      record::ReadGameFile(std::filesystem::path(path.toStdString()));
  if (!game) {
    QMessageBox::warning(this, QStringLiteral("Open Game"),
                         QStringLiteral("%1 is not a game Tavolen can open:\n%2")
                             .arg(path, QString::fromStdString(game.Error().Text())));
    return false;
  }
  PlayRecord(game.Value());
  return true;
}

void GameWindow::PlayRecord(const record::GameRecord& game) {
  const record::GameSettings& s = game.settings;
  // The turns are made as two people would make them, silently, through the game's own
  // entry points; then the seats are set as the file has them.
  const bool sound = game_.State().Menus[engine::MenuId::Sound].Checked;
  if (sound) game_.ToggleSound();
  game_.SetBoardSize(static_cast<int16_t>(s.boardSize));
  game_.SetModernOpening(s.opening == record::Opening::Modern);
  if (game_.State().Menus[engine::MenuId::BlackForPlayer1].Checked !=
      (s.player1Colour == record::Colour::Black)) {
    game_.TogglePlayer1Colour();
  }
  game_.SetFirstPlayer(s.firstPlayer == record::Side::Player1 ? engine::Player1 : engine::Player2);
  if (s.opening == record::Opening::Random) game_.LoadPosition(StartRows(s));
  if (!game_.State().TwoPersonMode()) game_.ToggleTwoPersonMode();
  for (size_t i = 0; i < game.moves.size(); ++i) {
    // A side left without a square after the other's move passes at once, by itself.
    if (game_.TurnsMade().size() > i) continue;
    const record::Move& move = game.moves[i];
    if (move.pass) {
      game_.PlaySquare(1, 1);  // a side with no legal square passes with any click
    } else {
      game_.PlaySquare(static_cast<int16_t>(move.row), static_cast<int16_t>(move.col));
    }
  }
  if (s.player2 != record::Seat::Person) {
    game_.ToggleTwoPersonMode();
    game_.SetSkill(SkillOf(s.player2));
  }
  if (sound) game_.ToggleSound();
  RefreshMenus();
}

void GameWindow::ChooseFileAndSave() {
  const QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Save Game"), QString(), GameFiles);
  if (path.isEmpty()) return;
  QString problem;
  if (!SaveGameTo(path, problem)) {
    QMessageBox::warning(this, QStringLiteral("Save Game"),
                         QStringLiteral("The game could not be saved:\n%1").arg(problem));
  }
}

void GameWindow::ChooseFileAndOpen() {
  const QString path =
      QFileDialog::getOpenFileName(this, QStringLiteral("Open Game"), QString(), GameFiles);
  if (!path.isEmpty()) OpenGameFrom(path);
}

}  // namespace ui
