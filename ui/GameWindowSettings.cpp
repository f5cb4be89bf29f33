// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's remembered settings: read at start, applied through the game's setters, kept.
#include <QCloseEvent>
#include <QMoveEvent>
#include <cstdio>

#include "ui/BoardView.h"
#include "ui/GameWindow.h"
#include "ui/StatisticsDialog.h"
#include "ui/settings/SettingsKeeper.h"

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

// What the file should hold now: every setting while remembering, else only the switch off.
settings::Settings ToKeep(const GameWindow& window) {
  return window.RememberSettings() ? window.CurrentSettings() : settings::Settings{};
}

constexpr Qt::WindowStates NotNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

QString GameWindow::UseSettingsStore(std::unique_ptr<settings::SettingsStore> store) {
  const settings::LoadedSettings loaded = store->Load();
  const QString line = loaded.StderrLine();
  if (!line.isEmpty()) std::fputs(line.toLocal8Bit().constData(), stderr);
  if (loaded.settings.remember) ApplySettings(loaded.settings);
  remember_ = loaded.settings.remember;
  statistics_.SetKeeping(remember_);
  keeper_ = std::make_unique<settings::SettingsKeeper>(std::move(store));
  keeper_->StartFrom(ToKeep(*this));
  RefreshMenus();
  return line;
}

void GameWindow::UseStatisticsFile(const QString& path) {
  const QString line = statistics_.UseFile(std::make_unique<settings::StatisticsFile>(path));
  if (!line.isEmpty()) std::fprintf(stderr, "tavolen: %s\n", line.toLocal8Bit().constData());
}

void GameWindow::ShowStatistics() {
  ui::ShowStatistics(statistics_, this);
}

void GameWindow::SetRememberSettings(bool remember) {
  if (remember == remember_) return;
  remember_ = remember;
  statistics_.SetKeeping(remember_);
  // Switched off, the store replaces a file that still remembers by one that says so.
  SaveSettingsIfChanged();
}

settings::Settings GameWindow::CurrentSettings() const {
  const engine::MatchSettings& m = match_.Settings();
  settings::Settings s;
  s.skill = m.skill;
  s.boardSize = BoardSizeOf(m);
  s.modernOpening = m.modernOpening;
  s.player1First = m.firstPlayer == engine::Player1;
  s.blackForPlayer1 = m.player1Disc == engine::BlackMark;
  s.twoPerson = m.twoPerson;
  s.showLegalMoves = m.showLegalMoves;
  s.markLastMove = m.markLastMove;
  s.passAutomatically = m.passAutomatically;
  s.sound = m.sound;
  s.animateMoves = AnimateMoves();
  s.announceMoves = AnnounceMovesChoice();
  s.windowSize = StoredSize(CurrentWindowSize(), fit_);
  s.boardLook = Look();
  // The state stays with a window hidden or not yet shown, so it is read as it is; only a
  // Fit to Window window can stay maximized.
  s.maximized = fit_ && windowState().testFlag(Qt::WindowMaximized);
  // The frame's corner, where move() puts it back, and the client's size; for a window
  // maximized or minimized, the place it goes back to.
  const bool normal = isVisible() && !(windowState() & NotNormal);
  s.geometry = normal ? std::optional<QRect>(QRect(pos(), size())) : place_;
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
  match_.SetSkill(s.skill);
  if (m.twoPerson != s.twoPerson) match_.ToggleTwoPersonMode();
  if (m.showLegalMoves != s.showLegalMoves) match_.ToggleShowLegalMoves();
  if (m.markLastMove != s.markLastMove) match_.ToggleMarkLastMove();
  if (m.passAutomatically != s.passAutomatically) match_.TogglePassAutomatically();
  if (m.sound != s.sound) match_.ToggleSound();
  board_->SetAnimateMoves(s.animateMoves);
  board_->SetBoardLook(s.boardLook);
  SetAnnounceMovesChoice(s.announceMoves);
  if (s.windowSize == settings::WindowSize::FitToWindow) {
    SetFitToWindow(true);
    if (s.geometry) resize(s.geometry->size());
  } else {
    SetWindowSize(ShownSize(s.windowSize));
  }
  // Put on its screen as it is shown (KeepOnScreen), should the desktop have changed.
  if (s.geometry) move(s.geometry->topLeft());
  // Shown maximized, the size and place above are where restoring it goes.
  if (fit_ && s.maximized) setWindowState(windowState() | Qt::WindowMaximized);
  applyingSettings_ = false;
}

void GameWindow::NoteNormalPlace() {
  // Only a window in its normal state shows the place that restoring it goes back to.
  if (isVisible() && !(windowState() & NotNormal)) place_ = QRect(pos(), size());
}

void GameWindow::SaveSettingsIfChanged() {
  if (keeper_ == nullptr || applyingSettings_) return;
  NoteNormalPlace();  // kept for a save after the window is closed, at quit
  keeper_->SaveIfChanged(ToKeep(*this));
}

void GameWindow::KeepForNextStart() {
  // A save that failed before is tried once more here.
  if (keeper_ != nullptr && !applyingSettings_) {
    NoteNormalPlace();
    keeper_->Quitting(ToKeep(*this));
  }
  KeepGameInProgress();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // The place is kept while the window still has it.
  KeepForNextStart();
  QMainWindow::closeEvent(event);
}

}  // namespace ui
