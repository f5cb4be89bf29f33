// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window: the game, its controls, its menus and the computer's timer.
#include "ui/GameWindow.h"

#include <QAction>
#include <QApplication>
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

#include "search/MasterHint.h"
#include "ui/Accessibility.h"
#include "ui/BoardView.h"
#include "ui/FitToWindow.h"
#include "ui/FormSurface.h"
#include "ui/MoveAnnouncer.h"
#include "ui/Pictures.h"
#include "ui/ResultBox.h"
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
      presenter_(match_, *this) {
  // A fixed window: no maximize button and no sizing border.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Tavolen"));
  setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));

  InstallAccessibleInterfaces();
  BuildControls();
  menus_ = std::make_unique<GameMenus>(*menuBar(), GameMenuTable(),
                                       [this](const MenuRow& row) { RunMenuCommand(row); });
  connect(surface_, &FormSurface::Clicked, this, [this] { presenter_.RedrawAll(); });
  AddWindowSizeShortcuts(*this);

  ApplyFixedSize();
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
  SetAnnounceMovesChoice(announce);
}

bool GameWindow::AnnounceMoves() const {
  return announcer_->On();
}

std::optional<bool> GameWindow::AnnounceMovesChoice() const {
  return announcer_->Choice();
}

void GameWindow::SetAnnounceMovesChoice(std::optional<bool> choice) {
  announcer_->SetChoice(choice);
  RefreshMenus();
}

void GameWindow::ShowHint() {
  const engine::ComputerChoice hint = match_.Hint();
  if (hint.found) board_->ShowHint({hint.row, hint.col});
}

void GameWindow::RepaintStatus() {
  statusPanel_->update();
  announcer_->GameChanged();
  RefreshMoveList();  // every turn, undo and new game changes the status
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
  // Every change of a setting, the game's or the window's, ends in a refresh of the menus.
  SaveSettingsIfChanged();
  const QString player2 = QString::fromStdString(state.Player2Label);
  if (player2 != player2Caption_->text()) {
    player2Caption_->setText(player2);
    player2Caption_->adjustSize();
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

void GameWindow::SetWindowSize(WindowSize wanted) {
  const WindowSize size = LargestSizeThatFits(wanted);
  if (size == scale_.Which() && !fit_) return;
  if (fit_) LeaveFitToWindow();
  scale_ = WindowScale(size);
  panel_ = PanelPlace::Below;
  LayOutControls();
  ApplyFixedSize();
  KeepOnScreen();
  RefreshMenus();  // the Window Size marks follow the size, whichever way it was changed
}

void GameWindow::ApplyFixedSize() {
  const QSize client = scale_.Extent(3750, 5520);
  fixedSize_ = QSize(client.width(), client.height() + menuBar()->heightForWidth(client.width()));
  setFixedSize(fixedSize_);
}

void GameWindow::KeepOnScreen() {
  QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // A maximized window is the window manager's to place; a move would restore it.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  // The frame, caption included, is what must fit; move() places the frame's corner.
  const QRect frame = frameGeometry();
  const QPoint place = PlaceOnScreen(frame, screen->availableGeometry());
  if (place != frame.topLeft()) move(place);
}

void GameWindow::FollowFrame() {
  frame_ = FrameMarginsOf(*this);
  // A size chosen before the frame was known (remembered, or from the command line of a
  // tool) may not fit once the caption and borders are added.
  if (!fit_) SetWindowSize(scale_.Which());
  KeepOnScreen();
}

void GameWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window system adds the caption and borders as it maps the window; the frame is
  // measured once that has happened.
  if (!event->spontaneous()) {
    QMetaObject::invokeMethod(this, &GameWindow::FollowFrame, Qt::QueuedConnection);
  }
}

void GameWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  NoteNormalPlace();  // the place a maximized window goes back to
  // A window manager frames the window some time after it is shown, and the window moves
  // inside its new frame then; only a change of the frame is followed, never a move the
  // player made.
  if (isVisible() && FrameMarginsOf(*this) != frame_) {
    QMetaObject::invokeMethod(this, &GameWindow::FollowFrame, Qt::QueuedConnection);
  }
}

void GameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !fit_) HoldFixedSizeLater();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  NoteNormalPlace();  // the size a maximized window goes back to
  if (fit_) {
    FitToSurface();  // the main window's layout has already given the surface its size
    return;
  }
  if (event->size() != fixedSize_) HoldFixedSizeLater();
}

void GameWindow::HoldFixedSizeLater() {
  // Changing the state from inside the window system's own state change is not always
  // honoured; doing it once the event has been handled is.
  if (holdPending_) return;
  holdPending_ = true;
  QMetaObject::invokeMethod(this, &GameWindow::HoldFixedSize, Qt::QueuedConnection);
}

void GameWindow::HoldFixedSize() {
  holdPending_ = false;
  if (fit_) return;
  // The window has one size: a maximized or full-screen window would only sit in a corner of
  // a larger, empty frame, so either goes back to normal.
  const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (windowState() & enlarged) setWindowState(windowState() & ~enlarged);
  if (!(windowState() & Qt::WindowMinimized)) resize(fixedSize_);
}

}  // namespace ui
