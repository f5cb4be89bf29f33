// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept at quit: written while Remember Settings is on, offered at next start.
#include "ui/KeptGame.h"

#include <cstdio>

#include "match/Match.h"
#include "match/record/SavedGameFormat.h"
#include "ui/SavedGameCommands.h"
#include "ui/SavedGames.h"
#include "ui/settings/GameInProgressFile.h"

namespace ui {

namespace {

void Complain(const QString& problem) {
  std::fputs(("tavolen: " + problem + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

}  // namespace

KeptGame::KeptGame(const engine::Match& match, SavedGameCommands& savedGames,
                   std::function<bool()> remembering)
    : match_(match), savedGames_(savedGames), remembering_(std::move(remembering)) {}

void KeptGame::Keep() const {
  if (path_.isEmpty() || !remembering_()) return;
  const settings::GameInProgressFile file(path_);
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

bool KeptGame::Resume(const AskToResume& ask) {
  if (path_.isEmpty() || !remembering_()) return false;
  const settings::GameInProgressFile file(path_);
  QString problem;
  const std::optional<QByteArray> text = file.Read(problem);
  if (!problem.isEmpty()) Complain(problem);
  if (!text) return false;
  // Checked whole, as an opened file is; a kept game at fault is dropped with one line.
  const record::Checked<record::GameRecord> game = record::ReadGame(text->toStdString());
  bool resumed = false;
  if (!game) {
    Complain(path_ + QStringLiteral(": ") + QString::fromStdString(game.Error().Text()));
  } else if (ask()) {
    savedGames_.PlayRecord(game.Value());
    resumed = true;
  }
  file.Discard();
  return resumed;
}

}  // namespace ui
