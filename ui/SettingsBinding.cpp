// SPDX-License-Identifier: GPL-3.0-or-later
// The window's remembered settings: read at start, applied through the game's setters, kept.
#include "ui/SettingsBinding.h"

#include <QWidget>
#include <cstdio>

#include "match/Match.h"
#include "ui/BoardView.h"
#include "ui/MoveAnnouncer.h"
#include "ui/MoveValuesCoach.h"
#include "ui/StatisticsRecorder.h"
#include "ui/WindowSizing.h"
#include "ui/settings/SettingsKeeper.h"

namespace ui {

namespace {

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

constexpr Qt::WindowStates NotNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

SettingsBinding::SettingsBinding(engine::Match& match, QWidget& window, WindowSizing& sizing,
                                 BoardView& board, MoveAnnouncer& announcer,
                                 StatisticsRecorder& statistics, MoveValuesCoach& moveValues,
                                 std::function<void()> menusChanged)
    : match_(match),
      window_(window),
      sizing_(sizing),
      board_(board),
      announcer_(announcer),
      statistics_(statistics),
      moveValues_(moveValues),
      menusChanged_(std::move(menusChanged)) {}

SettingsBinding::~SettingsBinding() = default;

settings::Settings SettingsBinding::ToKeep() const {
  return remember_ ? CurrentSettings() : settings::Settings{};
}

QString SettingsBinding::UseSettingsStore(std::unique_ptr<settings::SettingsStore> store) {
  const settings::LoadedSettings loaded = store->Load();
  const QString line = loaded.StderrLine();
  if (!line.isEmpty()) std::fputs(line.toLocal8Bit().constData(), stderr);
  if (loaded.settings.remember) ApplySettings(loaded.settings);
  remember_ = loaded.settings.remember;
  statistics_.SetKeeping(remember_);
  keeper_ = std::make_unique<settings::SettingsKeeper>(std::move(store));
  keeper_->StartFrom(ToKeep());
  menusChanged_();
  return line;
}

void SettingsBinding::SetRememberSettings(bool remember) {
  if (remember == remember_) return;
  remember_ = remember;
  statistics_.SetKeeping(remember_);
  // Switched off, the store replaces a file that still remembers by one that says so.
  SaveIfChanged();
}

settings::Settings SettingsBinding::CurrentSettings() const {
  const engine::MatchSettings& m = match_.Settings();
  settings::Settings s;
  s.skill = m.skill;
  s.boardSize = BoardSizeOf(m);
  s.modernOpening = m.modernOpening;
  s.player1First = m.firstPlayer == engine::Player1;
  s.blackForPlayer1 = m.player1Colour == engine::Colour::Black;
  s.twoPerson = m.twoPerson;
  s.showLegalMoves = m.showLegalMoves;
  s.markLastMove = m.markLastMove;
  s.showMoveValues = moveValues_.On();
  s.passAutomatically = m.passAutomatically;
  s.sound = m.sound;
  s.animateMoves = board_.AnimateMoves();
  s.announceMoves = announcer_.Choice();
  const bool fit = sizing_.FitToWindow();
  s.windowSize = StoredSize(sizing_.CurrentWindowSize(), fit);
  s.boardLook = board_.Look();
  // The state stays with a window hidden or not yet shown, so it is read as it is; only a
  // Fit to Window window can stay maximized.
  s.maximized = fit && window_.windowState().testFlag(Qt::WindowMaximized);
  // The frame's corner, where move() puts it back, and the client's size; for a window
  // maximized or minimized, the place it goes back to.
  const bool normal = window_.isVisible() && !(window_.windowState() & NotNormal);
  s.geometry = normal ? std::optional<QRect>(QRect(window_.pos(), window_.size())) : place_;
  s.remember = remember_;
  return s;
}

void SettingsBinding::ApplySettings(const settings::Settings& s) {
  applyingSettings_ = true;
  place_ = s.geometry;
  match_.SetBoardSize(static_cast<int16_t>(s.boardSize));
  match_.SetModernOpening(s.modernOpening);
  // Before the first move the colour decides which side opens, so the first player follows.
  const engine::MatchSettings& m = match_.Settings();
  if ((m.player1Colour == engine::Colour::Black) != s.blackForPlayer1) match_.TogglePlayer1Colour();
  match_.SetFirstPlayer(s.player1First ? engine::Player1 : engine::Player2);
  match_.SetSkill(s.skill);
  if (m.twoPerson != s.twoPerson) match_.ToggleTwoPersonMode();
  if (m.showLegalMoves != s.showLegalMoves) match_.ToggleShowLegalMoves();
  if (m.markLastMove != s.markLastMove) match_.ToggleMarkLastMove();
  moveValues_.SetOn(s.showMoveValues);
  if (m.passAutomatically != s.passAutomatically) match_.TogglePassAutomatically();
  if (m.sound != s.sound) match_.ToggleSound();
  board_.SetAnimateMoves(s.animateMoves);
  board_.SetBoardLook(s.boardLook);
  announcer_.SetChoice(s.announceMoves);
  menusChanged_();
  if (s.windowSize == settings::WindowSize::FitToWindow) {
    sizing_.SetFitToWindow(true);
    if (s.geometry) window_.resize(s.geometry->size());
  } else {
    sizing_.SetWindowSize(ShownSize(s.windowSize));
  }
  // Put on its screen as it is shown (KeepOnScreen), should the desktop have changed.
  if (s.geometry) window_.move(s.geometry->topLeft());
  // Shown maximized, the size and place above are where restoring it goes.
  if (sizing_.FitToWindow() && s.maximized) {
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
  }
  applyingSettings_ = false;
}

void SettingsBinding::NoteNormalPlace() {
  // Only a window in its normal state shows the place that restoring it goes back to.
  if (window_.isVisible() && !(window_.windowState() & NotNormal)) {
    place_ = QRect(window_.pos(), window_.size());
  }
}

void SettingsBinding::SaveIfChanged() {
  if (keeper_ == nullptr || applyingSettings_) return;
  NoteNormalPlace();  // kept for a save after the window is closed, at quit
  keeper_->SaveIfChanged(ToKeep());
}

void SettingsBinding::Quitting() {
  if (keeper_ == nullptr || applyingSettings_) return;
  NoteNormalPlace();
  keeper_->Quitting(ToKeep());
}

}  // namespace ui
