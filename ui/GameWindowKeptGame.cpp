// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's game kept at quit: written while Remember Settings is on, offered at next start.
#include <cstdio>

#include "match/record/SavedGameFormat.h"
#include "ui/GameWindow.h"
#include "ui/SavedGames.h"
#include "ui/settings/GameInProgressFile.h"

namespace ui {

namespace {

void Complain(const QString& problem) {
  std::fputs(("tavolen: " + problem + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

}  // namespace

void GameWindow::KeepGameInProgress() {
  if (keptGamePath_.isEmpty() || !remember_) return;
  const settings::GameInProgressFile file(keptGamePath_);
  if (match_.Over() || match_.TurnsMade().empty()) {
    file.Discard();  // nothing under way: a game kept before is not offered again
    return;
  }
  const record::Checked<std::string> text = record::WriteGame(RecordOf(match_));
  QString problem;
  if (!text) {
    Complain(QString::fromStdString(text.Error().Text()));
  } else if (!file.Write(QByteArray::fromStdString(text.Value()), problem)) {
    Complain(problem);
  }
}

bool GameWindow::ResumeKeptGame(const AskToResume& ask) {
  if (keptGamePath_.isEmpty() || !remember_) return false;
  const settings::GameInProgressFile file(keptGamePath_);
  QString problem;
  const std::optional<QByteArray> text = file.Read(problem);
  if (!problem.isEmpty()) Complain(problem);
  if (!text) return false;
  // Checked whole, as an opened file is; a kept game at fault is dropped with one line.
  const record::Checked<record::GameRecord> game = record::ReadGame(text->toStdString());
  bool resumed = false;
  if (!game) {
    Complain(keptGamePath_ + QStringLiteral(": ") + QString::fromStdString(game.Error().Text()));
  } else if (ask()) {
    PlayRecord(game.Value());
    resumed = true;
  }
  file.Discard();
  return resumed;
}

}  // namespace ui
