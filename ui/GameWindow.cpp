// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window: the game, its controls, its menus and the computer's timer.
#include "ui/GameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <cstdio>

#include "search/MasterHint.h"
#include "ui/Accessibility.h"
#include "ui/AccessibleInterfaces.h"
#include "ui/BoardView.h"
#include "ui/FitToWindow.h"
#include "ui/FormSurface.h"
#include "ui/GameReviews.h"
#include "ui/MoveAnnouncer.h"
#include "ui/MoveValuesCoach.h"
#include "ui/Pictures.h"
#include "ui/ResultBox.h"
#include "ui/StatisticsDialog.h"
#include "ui/StatusPanel.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSizeShortcuts.h"
#include "ui/settings/SettingsKeeper.h"

namespace ui {

GameWindow::GameWindow(std::unique_ptr<sound::CuePlayer> cues, BeepFunction beep, QWidget* parent)
    : QMainWindow(parent),
      cues_(std::move(cues)),
      beep_(beep ? std::move(beep) : BeepFunction(&QApplication::beep)),
      match_(random_),
      presenter_(match_, *this),
      sizing_(
          *this, [this] { LayOutControls(); }, [this] { RefreshMenus(); }),
      savedGames_(match_, *this,
                  [this] {
                    statistics_.MomentShown(match_);
                    RefreshMenus();
                  }),
      keptGame_(match_, savedGames_,
                [this] { return remembered_ != nullptr && remembered_->RememberSettings(); }),
      moveList_(
          match_, *this, [this] { RefreshMenus(); },
          [this] {
            statistics_.MomentShown(match_);
            RefreshMenus();
          },
          [this] { return sizing_.Scale().Factor(); }) {
  // A fixed window: no maximize button and no sizing border.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Tavolen"));
  setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));

  InstallAccessibleInterfaces();
  BuildControls();
  SetUpReviews();
  remembered_ =
      std::make_unique<SettingsBinding>(match_, *this, sizing_, *board_, *announcer_, statistics_,
                                        *moveValues_, [this] { RefreshMenus(); });
  menus_ = std::make_unique<GameMenus>(*menuBar(), GameMenuTable(),
                                       [this](const MenuRow& row) { RunMenuCommand(row); });
  connect(surface_, &FormSurface::Clicked, this, [this] { presenter_.RedrawAll(); });
  AddWindowSizeShortcuts(*this, sizing_);

  sizing_.ApplyFixedSize();
  move(twips::Point(3795, 1800));

  match_.SetComputerMoveSource(&moveSource_);
  // The hint names the square of the strongest skill, Master, from a short search.
  match_.SetHintChooser(&search::MasterHint);
  match_.StartUp();
  // The board is the window's only control that takes keys, and it has them from the start.
  board_->setFocus();
}

GameWindow::~GameWindow() {
  KeepForNextStart();  // a quit from the menu or the keys closes no window first
  computerReplyTimer_->stop();
  // Quit while Master thinks: the search is stopped and its thread joined here.
  match_.SetComputerMoveSource(nullptr);
  // The views borrow the match, which as a member dies before the widgets the base class
  // deletes: take them down first.
  delete takeCentralWidget();
}

void GameWindow::RunMenuCommand(const MenuRow& row) {
  if (row.command != nullptr) row.command(match_, presenter_, *this);
  statistics_.MomentShown(match_);
  RefreshMenus();
}

void GameWindow::ComputerReplyTimerFired() {
  // A modal box (the result box, the About box, its "Web Access" box) runs its own event
  // loop, the result box's inside a game handler: no game event may run under one, so its
  // ticks are dropped and the count goes on once the box is closed.
  if (QApplication::activeModalWidget() != nullptr) return;
  match_.ComputerReplyTick();
}

void GameWindow::ShowFeedback(const std::string& text) {
  const QString caption = QString::fromStdString(text);
  feedbackStrip_->setText(caption);
  FitStripText();
  feedbackStrip_->setVisible(!text.empty());
  AnnounceValue(feedbackStrip_, caption);
  announcer_->StripShown(caption);
}

void GameWindow::Beep() {
  beep_();
}

void GameWindow::DrawDisc(char /*colour*/, int16_t row, int16_t col) {
  board_->ClearHint();  // the position it was for has changed
  board_->UpdateSquare(row, col);
}

void GameWindow::RepaintBoard() {
  board_->ClearHint();
  board_->Refresh();
  if (moveValues_) moveValues_->Follow();
  announcer_->GameChanged();  // a new game, an undo: where it now stands
}

void GameWindow::SetAnimateMoves(bool animate) {
  board_->SetAnimateMoves(animate);
  RefreshMenus();
}

bool GameWindow::AnimateMoves() const {
  return board_->AnimateMoves();
}

void GameWindow::SetBoardLook(BoardLook look) {
  board_->SetBoardLook(look);
  RefreshMenus();
}

BoardLook GameWindow::Look() const {
  return board_->Look();
}

void GameWindow::SetAnnounceMoves(bool announce) {
  announcer_->SetChoice(announce);
  RefreshMenus();
}

bool GameWindow::AnnounceMoves() const {
  return announcer_->On();
}

void GameWindow::UseStatisticsFile(const QString& path) {
  const QString line = statistics_.UseFile(std::make_unique<settings::StatisticsFile>(path));
  if (!line.isEmpty()) std::fprintf(stderr, "tavolen: %s\n", line.toLocal8Bit().constData());
}

void GameWindow::ShowStatistics() {
  ui::ShowStatistics(statistics_, this);
}

void GameWindow::KeepForNextStart() {
  remembered_->Quitting();
  keptGame_.Keep();
}

void GameWindow::SetShowMoveValues(bool show) {
  moveValues_->SetOn(show);
  RefreshMenus();
}

bool GameWindow::ShowMoveValues() const {
  return moveValues_->On();
}

void GameWindow::ShowHint() {
  const engine::ComputerChoice hint = match_.Hint();
  if (hint.found) board_->ShowHint({hint.row, hint.col});
}

void GameWindow::RefreshMoveList() {
  moveList_.Refresh();
  // The review's best-move ring follows the turn shown.
  if (reviews_ != nullptr && reviews_->Any()) board_->update();
}

void GameWindow::RepaintStatus() {
  statusPanel_->update();
  announcer_->GameChanged();
  // Every turn, undo and new game changes the status: another position to value, or none.
  if (moveValues_) moveValues_->Follow();
  RefreshMoveList();
}

void GameWindow::ShowScore(engine::Player p, const std::string& caption) {
  QLabel* label = p == engine::Player1 ? player1Score_ : player2Score_;
  ShowScoreInRoom(*label, QString::fromStdString(caption), ScoreFont(), ScoreRoomOf(p));
  AnnounceValue(label, label->text());
}

void GameWindow::RefreshMenus() {
  const engine::MenuState state = presenter_.Menus();
  menus_->Refresh(state, *this);
  RefreshMoveList();
  // A setting may end the person's turn (Player 2 = Human) or the values' switch.
  if (moveValues_) moveValues_->Follow();
  // Every change of a setting, the game's or the window's, ends in a refresh of the menus.
  remembered_->SaveIfChanged();
  const QString player2 = QString::fromStdString(state.Player2Label);
  if (player2 != player2Caption_->text()) {
    player2Caption_->setText(player2);
    player2Caption_->adjustSize();
    FitCaptions();
    // Player 2's score keeps clear of the caption under "Player 2:", whatever its length.
    AnnounceIfChanged(player2Caption_);
    ShowScoreInRoom(*player2Score_, player2Score_->text(), ScoreFont(),
                    ScoreRoomOf(engine::Player2));
  }
}

void GameWindow::SetTimerEnabled(bool enabled) {
  // Arming a running timer must not restart its count: the computer answers a fixed time
  // after the timer was first armed.
  if (!enabled) {
    computerReplyTimer_->stop();
  } else if (!computerReplyTimer_->isActive()) {
    computerReplyTimer_->start();
  }
}

void GameWindow::PlayCue(const std::string& name) {
  cues_->Play(name);
}

void GameWindow::ShowResult(const std::string& text, const std::string& title) {
  // The box shows only for a game ended in play, never for one opened finished.
  statistics_.GameEnded(match_);
  const QString result = QString::fromStdString(text);
  ShowResultBox(this, result, QString::fromStdString(title),
                announcer_->ResultAnnouncement(result));
}

void GameWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  sizing_.Shown(*event);
}

void GameWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (remembered_) remembered_->NoteNormalPlace();  // the place a maximized window goes back to
  sizing_.Moved();
}

void GameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) sizing_.StateChanged();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (remembered_) remembered_->NoteNormalPlace();  // the size a maximized window goes back to
  sizing_.Resized(*event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // The place is kept while the window still has it.
  KeepForNextStart();
  QMainWindow::closeEvent(event);
}

}  // namespace ui
