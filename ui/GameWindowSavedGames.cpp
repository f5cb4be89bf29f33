// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's saved games: the game written to a file, a file checked whole and replayed.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>

#include "engine/record/MoveList.h"
#include "engine/record/SavedGameFormat.h"
#include "ui/GameWindow.h"
#include "ui/SavedGames.h"
#include "ui/settings/WholeFile.h"

namespace ui {

namespace {

const QString GameFilter = QStringLiteral("Tavolen games (*.txt)");
const QString MoveListFilter = QStringLiteral("Move lists of 8x8 games (*.txt)");
const QString AllFilesFilter = QStringLiteral("All files (*)");

// A move list is one line of squares, a letter and its row's digits each, blanks allowed
// between them; a saved game's first line is words. A line of squares off the board is
// still taken for a move list, so that its reader names the square at fault.
bool LooksLikeMoveList(const QByteArray& bytes) {
  static const QRegularExpression squares(
      QStringLiteral("^[ \\t]*([A-Za-z][0-9]+[ \\t]*)+(\\r?\\n)?$"));
  return squares.match(QString::fromLatin1(bytes)).hasMatch();
}

// The start of the file at `path`, enough to hold any move list and one byte more; empty
// when it cannot be read (the saved game's reader then says why).
QByteArray FileStart(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  return file.read(static_cast<qint64>(record::MaxMoveListBytes) + 1);
}

}  // namespace

bool GameWindow::SaveGameTo(const QString& path, QString& problem, SavedGameForm form) const {
  const record::GameRecord game = RecordOf(match_);
  record::Checked<std::string> text =
      form == SavedGameForm::MoveList ? record::WriteMoveList(game) : record::WriteGame(game);
  if (!text) {
    problem = QString::fromStdString(text.Error().Text());
    return false;
  }
  QByteArray bytes = QByteArray::fromStdString(text.Value());
  if (form == SavedGameForm::MoveList) bytes += '\n';
  return settings::WriteWholeFile(path, bytes, problem);
}

bool GameWindow::OpenGameFrom(const QString& path) {
  // The whole file is read and every turn checked against the rules before the game on
  // the board is touched.
  const QByteArray start = FileStart(path);
  const bool moveList =
      start.size() <= static_cast<qsizetype>(record::MaxMoveListBytes) && LooksLikeMoveList(start);
  record::Checked<record::GameRecord> game = record::RecordError{};
  if (moveList) {
    record::GameSettings settings = RecordOf(match_).settings;
    settings.boardSize = 8;
    settings.opening = record::Opening::Modern;
    settings.centre = record::ModernCentre;
    game = record::ReadMoveList(start.toStdString(), settings);
  } else {
    game = record::ReadGameFile(std::filesystem::path(path.toStdString()));
  }
  if (!game) {
    QMessageBox::warning(
        this, QStringLiteral("Open Game"),
        QStringLiteral("%1 is not a %2 Tavolen can open:\n%3")
            .arg(path, moveList ? QStringLiteral("move list") : QStringLiteral("game"),
                 QString::fromStdString(game.Error().Text())));
    return false;
  }
  PlayRecord(game.Value());
  return true;
}

void GameWindow::PlayRecord(const record::GameRecord& game) {
  const record::GameSettings& s = game.settings;
  // The turns are made as two people would make them, silently, through the match's own
  // entry points; then the seats are set as the file has them.
  const engine::MatchSettings& settings = match_.Settings();
  const bool sound = settings.sound;
  if (sound) match_.ToggleSound();
  match_.SetBoardSize(static_cast<int16_t>(s.boardSize));
  match_.SetModernOpening(s.opening == record::Opening::Modern);
  if ((settings.player1Disc == engine::BlackMark) != (s.player1Colour == record::Colour::Black)) {
    match_.TogglePlayer1Colour();
  }
  match_.SetFirstPlayer(s.firstPlayer == record::Side::Player1 ? engine::Player1 : engine::Player2);
  if (s.opening == record::Opening::Random) match_.LoadPosition(StartRows(s));
  if (!settings.twoPerson) match_.ToggleTwoPersonMode();
  for (size_t i = 0; i < game.moves.size(); ++i) {
    // A side left without a square after the other's move passes at once, by itself.
    if (match_.TurnsMade().size() > i) continue;
    const record::Move& move = game.moves[i];
    if (move.pass) {
      match_.PlaySquare(1, 1);  // a side with no legal square passes with any click
    } else {
      match_.PlaySquare(static_cast<int16_t>(move.row), static_cast<int16_t>(move.col));
    }
  }
  if (s.player2 != record::Seat::Person) {
    match_.ToggleTwoPersonMode();
    match_.SetSkill(SkillOf(s.player2));
  }
  if (sound) match_.ToggleSound();
  RefreshMenus();
}

void GameWindow::ChooseFileAndSave() {
  // The move-list form is offered for the boards it knows.
  const bool eightByEight = RecordOf(match_).settings.boardSize == 8;
  const QString filters = (eightByEight ? QStringList{GameFilter, MoveListFilter, AllFilesFilter}
                                        : QStringList{GameFilter, AllFilesFilter})
                              .join(QStringLiteral(";;"));
  QString chosen = GameFilter;
  const QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Save Game"), QString(), filters, &chosen);
  if (path.isEmpty()) return;
  QString problem;
  const SavedGameForm form =
      chosen == MoveListFilter ? SavedGameForm::MoveList : SavedGameForm::GameFile;
  if (!SaveGameTo(path, problem, form)) {
    QMessageBox::warning(this, QStringLiteral("Save Game"),
                         QStringLiteral("The game could not be saved:\n%1").arg(problem));
  }
}

void GameWindow::ChooseFileAndOpen() {
  const QString filters =
      QStringList{GameFilter, MoveListFilter, AllFilesFilter}.join(QStringLiteral(";;"));
  const QString path =
      QFileDialog::getOpenFileName(this, QStringLiteral("Open Game"), QString(), filters);
  if (!path.isEmpty()) OpenGameFrom(path);
}

}  // namespace ui
