// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's remembered settings: read at start, applied through the game's setters, kept.
#include <QCloseEvent>
#include <cstdio>

#include "ui/BoardView.h"
#include "ui/GameWindow.h"
#include "ui/settings/SettingsStore.h"

namespace ui {

namespace {

using engine::MenuId;

settings::WindowSize StoredSize(WindowSize size, bool fit) {
  if (fit) return settings::WindowSize::FitToWindow;
  switch (size) {
    case WindowSize::Large:
      return settings::WindowSize::Large;
    case WindowSize::Largest:
      return settings::WindowSize::Largest;
    case WindowSize::Normal:
      break;
  }
  return settings::WindowSize::Normal;
}

WindowSize ShownSize(settings::WindowSize size) {
  switch (size) {
    case settings::WindowSize::Large:
      return WindowSize::Large;
    case settings::WindowSize::Largest:
      return WindowSize::Largest;
    case settings::WindowSize::Normal:
    case settings::WindowSize::FitToWindow:
      break;
  }
  return WindowSize::Normal;
}

int BoardSizeOf(const engine::MatchSettings& m) {
  return engine::SizeSupported(m.boardSize) ? m.boardSize : 8;
}

settings::Skill SkillOf(const engine::MatchSettings& m) {
  if (m.skill < 0 || m.skill > engine::MasterSkill) return settings::Skill::Poor;
  return static_cast<settings::Skill>(m.skill);
}

}  // namespace

QString GameWindow::UseSettingsStore(std::unique_ptr<settings::SettingsStore> store) {
  store_ = std::move(store);
  const settings::LoadedSettings loaded = store_->Load();
  const QString line = loaded.StderrLine();
  if (!line.isEmpty()) std::fputs(line.toLocal8Bit().constData(), stderr);
  if (loaded.settings.remember) ApplySettings(loaded.settings);
  remember_ = loaded.settings.remember;
  lastSaved_ = CurrentSettings();
  RefreshMenus();
  return line;
}

void GameWindow::SetRememberSettings(bool remember) {
  if (remember == remember_) return;
  remember_ = remember;
  // Switched off, the store replaces a file that still remembers by one that says so.
  if (store_ != nullptr) SaveSettings(remember ? CurrentSettings() : settings::Settings{});
}

settings::Settings GameWindow::CurrentSettings() const {
  const engine::MatchSettings& m = match_.Settings();
  settings::Settings s;
  s.skill = SkillOf(m);
  s.boardSize = BoardSizeOf(m);
  s.modernOpening = m.modernOpening;
  s.player1First = m.firstPlayer == engine::Player1;
  s.blackForPlayer1 = m.player1Disc == engine::BlackMark;
  s.twoPerson = m.twoPerson;
  s.showLegalMoves = m.showLegalMoves;
  s.markLastMove = m.markLastMove;
  s.sound = m.sound;
  s.animateMoves = AnimateMoves();
  s.announceMoves = AnnounceMovesChoice();
  s.windowSize = StoredSize(CurrentWindowSize(), fit_);
  // The frame's corner, where move() puts it back, and the client's size.
  s.geometry = isVisible() ? std::optional<QRect>(QRect(pos(), size())) : place_;
  s.remember = remember_;
  return s;
}

void GameWindow::ApplySettings(const settings::Settings& s) {
  applyingSettings_ = true;
  place_ = s.geometry;
  match_.SetBoardSize(static_cast<int16_t>(s.boardSize));
  match_.SetModernOpening(s.modernOpening);
  // Before the first move the colour decides which side opens, so the first player follows.
  const engine::MatchSettings& m = match_.Settings();
  if ((m.player1Disc == engine::BlackMark) != s.blackForPlayer1) match_.TogglePlayer1Colour();
  match_.SetFirstPlayer(s.player1First ? engine::Player1 : engine::Player2);
  match_.SetSkill(static_cast<int16_t>(s.skill));
  if (m.twoPerson != s.twoPerson) match_.ToggleTwoPersonMode();
  if (m.showLegalMoves != s.showLegalMoves) match_.ToggleShowLegalMoves();
  if (m.markLastMove != s.markLastMove) match_.ToggleMarkLastMove();
  if (m.sound != s.sound) match_.ToggleSound();
  board_->SetAnimateMoves(s.animateMoves);
  SetAnnounceMovesChoice(s.announceMoves);
  if (s.windowSize == settings::WindowSize::FitToWindow) {
    SetFitToWindow(true);
    if (s.geometry) resize(s.geometry->size());
  } else {
    SetWindowSize(ShownSize(s.windowSize));
  }
  // Put on its screen as it is shown (KeepOnScreen), should the desktop have changed.
  if (s.geometry) move(s.geometry->topLeft());
  applyingSettings_ = false;
}

void GameWindow::SaveSettingsIfChanged() {
  if (store_ == nullptr || !remember_ || applyingSettings_) return;
  const settings::Settings now = CurrentSettings();
  place_ = now.geometry;  // kept for a save after the window is closed, at quit
  if (now != lastSaved_) SaveSettings(now);
}

void GameWindow::SaveSettings(const settings::Settings& s) {
  lastSaved_ = s;
  const settings::SaveOutcome outcome = store_->Save(s);
  if (outcome.status == settings::SaveStatus::Failed) {
    std::fputs((outcome.problem + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
  }
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // The place is kept while the window still has it.
  SaveSettingsIfChanged();
  KeepGameInProgress();
  QMainWindow::closeEvent(event);
}

}  // namespace ui
