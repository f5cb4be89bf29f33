// The program's main window: the game, its controls, its menus and Timer1.
#include "ui/GameWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "ui/Accessibility.h"
#include "ui/BoardView.h"
#include "ui/FormSurface.h"
#include "ui/Pictures.h"
#include "ui/StatusPanel.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSizeShortcuts.h"
#include "ui/about/AboutBox.h"

namespace ui {

namespace {

// Sets a flag for as long as it lives, so it is cleared on every way out of a scope.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

void Apply(QAction* action, const engine::MenuItem& item) {
  action->setChecked(item.Checked);
  action->setEnabled(item.Enabled);
}

}  // namespace

GameWindow::GameWindow(std::unique_ptr<sound::CuePlayer> cues, BeepFunction beep, QWidget* parent)
    : QMainWindow(parent),
      cues_(std::move(cues)),
      beep_(beep ? std::move(beep) : BeepFunction(&QApplication::beep)),
      game_(*this, random_) {
  // A fixed window: no maximize button and no sizing border.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Tavolen"));
  setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));

  InstallAccessibleInterfaces();
  BuildControls();
  menus_ = BuildGameMenus(*menuBar());
  ConnectMenus();
  AddWindowSizeShortcuts(*this);

  ApplyFixedSize();
  move(twips::Point(3795, 1800));

  game_.Form_Load();
  // The board is the window's only control that takes keys, and it has them from the start.
  board_->setFocus();
}

GameWindow::~GameWindow() {
  timer1_->stop();
  // The views borrow the game, which as a member dies before the widgets the base class
  // deletes: take them down first.
  delete takeCentralWidget();
}

void GameWindow::ConnectCommand(QAction* action, std::function<void()> command) {
  connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
    command();
    RefreshMenus();
  });
}

void GameWindow::ConnectMenus() {
  GameMenus& m = menus_;
  connect(m.menuGame, &QMenu::aboutToShow, this, [this] { game_.menuGame_Click(); });
  connect(m.menuOptions, &QMenu::aboutToShow, this, [this] { game_.menuOptions_Click(); });

  ConnectCommand(m.menubarNewGame, [this] { game_.menubarNewGame_Click(); });
  ConnectCommand(m.menubarModern, [this] { game_.SetModernOpening(true); });
  ConnectCommand(m.menubarRandom, [this] { game_.SetModernOpening(false); });
  ConnectCommand(m.menubar8x8, [this] { game_.SetBoardSize(8); });
  ConnectCommand(m.menubar10x10, [this] { game_.SetBoardSize(10); });
  ConnectCommand(m.menubar16x16, [this] { game_.SetBoardSize(16); });
  ConnectCommand(m.menubar20x20, [this] { game_.SetBoardSize(20); });
  connect(m.menubarQuit, &QAction::triggered, qApp, &QCoreApplication::quit);

  ConnectCommand(m.menubarHuman, [this] { game_.SetFirstPlayer(engine::Player1); });
  ConnectCommand(m.menubarComputer, [this] { game_.SetFirstPlayer(engine::Player2); });
  ConnectCommand(m.mnuPlayerHuman, [this] { game_.mnuPlayerHuman_Click(); });
  ConnectCommand(m.mnuCor, [this] { game_.mnuCor_Click(); });
  for (size_t i = 0; i < m.menubarSkill.size(); ++i) {
    ConnectCommand(m.menubarSkill[i], [this, i] { game_.SetSkill(static_cast<int16_t>(i)); });
  }

  connect(m.mnuAbout, &QAction::triggered, this, &GameWindow::mnuAbout_Click);
  ConnectCommand(m.mnuPass, [this] { game_.mnuPass_Click(); });

  connect(surface_, &FormSurface::Clicked, this, [this] { game_.Form_Click(); });
}

void GameWindow::mnuAbout_Click() {
  ShowAboutBox(this);
}

void GameWindow::Timer1_Timer() {
  // The result box runs its own event loop inside a game handler; a tick delivered there
  // would start another handler in the middle of that one, so it is dropped and the count
  // goes on once the box is closed.
  if (resultBoxOpen_) return;
  game_.Timer1_Timer();
}

void GameWindow::ShowFeedback(const std::string& text) {
  QString caption = QString::fromStdString(text);
  caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  feedbackMsg_->setText(caption);
  feedbackMsg_->setVisible(!text.empty());
  AnnounceValue(feedbackMsg_, caption);
}

void GameWindow::Beep() {
  beep_();
}

void GameWindow::DrawPc(char /*pc*/, int16_t row, int16_t col) {
  board_->UpdateSquare(row, col);
}

void GameWindow::RepaintBoard() {
  board_->Refresh();
}

void GameWindow::RepaintStatus() {
  moveMsg_->update();
}

void GameWindow::ShowScore(engine::Player p, const std::string& caption) {
  QLabel* label = p == engine::Player1 ? humanScore_ : computerScore_;
  ShowScoreInRoom(*label, QString::fromStdString(caption), ScoreFont(), ScoreRoomOf(p));
  AnnounceValue(label, label->text());
}

void GameWindow::RefreshMenus() {
  const engine::MenuState& state = game_.State().Menus;
  GameMenus& m = menus_;
  Apply(m.menubarModern, state.menubarModern);
  Apply(m.menubarRandom, state.menubarRandom);
  Apply(m.menubar8x8, state.menubar8x8);
  Apply(m.menubar10x10, state.menubar10x10);
  Apply(m.menubar16x16, state.menubar16x16);
  Apply(m.menubar20x20, state.menubar20x20);
  Apply(m.menubarHuman, state.menubarHuman);
  Apply(m.menubarComputer, state.menubarComputer);
  Apply(m.mnuPlayerHuman, state.mnuPlayerHuman);
  Apply(m.mnuCor, state.mnuCor);
  m.menuSkill->menuAction()->setEnabled(state.menuSkill.Enabled);
  for (size_t i = 0; i < m.menubarSkill.size(); ++i)
    Apply(m.menubarSkill[i], state.menubarSkill[i]);
  label4Computer_->setText(QString::fromStdString(state.Label4_1));
  label4Computer_->adjustSize();
}

void GameWindow::SetTimerEnabled(bool enabled) {
  // Arming a running timer must not restart its count: the computer answers a fixed time
  // after the timer was first armed.
  if (!enabled) {
    timer1_->stop();
  } else if (!timer1_->isActive()) {
    timer1_->start();
  }
}

void GameWindow::PlayCue(const std::string& name) {
  cues_->Play(name);
}

void GameWindow::ShowResult(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Information, QString::fromStdString(title),
                  QString::fromStdString(text), QMessageBox::Ok, this);
  const FlagScope open(resultBoxOpen_);
  box.exec();
}

void GameWindow::SetWindowSize(WindowSize size) {
  if (size == scale_.Which()) return;
  scale_ = WindowScale(size);
  LayOutControls();
  ApplyFixedSize();
  KeepOnScreen();
}

void GameWindow::ApplyFixedSize() {
  const QSize client = scale_.Extent(3750, 5520);
  fixedSize_ = QSize(client.width(), client.height() + menuBar()->heightForWidth(client.width()));
  setFixedSize(fixedSize_);
}

void GameWindow::KeepOnScreen() {
  QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // The frame, caption included, is what must fit; move() places the frame's corner.
  const QRect frame = frameGeometry();
  const QPoint place = PlaceOnScreen(frame, screen->availableGeometry());
  if (place != frame.topLeft()) move(place);
}

void GameWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window system adds the caption and borders as it maps the window; the frame is
  // measured once that has happened.
  if (!event->spontaneous()) {
    QMetaObject::invokeMethod(this, &GameWindow::KeepOnScreen, Qt::QueuedConnection);
  }
}

void GameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) HoldFixedSizeLater();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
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
  if (windowState() & Qt::WindowMaximized) setWindowState(windowState() & ~Qt::WindowMaximized);
  if (!(windowState() & (Qt::WindowMinimized | Qt::WindowFullScreen))) resize(fixedSize_);
}

}  // namespace ui
