// SPDX-License-Identifier: GPL-3.0-or-later
// Does to the real game window what a user can do with the mouse and the menus.
#include "WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "ui/MenuTable.h"

namespace window_driving {

namespace {

using engine::MenuId;

// Long enough that computerReplyTimer never runs out by itself during a run.
constexpr int NeverMs = 24 * 60 * 60 * 1000;

// Master's budget here: a search of this many nodes takes well under a millisecond, far
// less than the 100 ms of one tick, so each tick waits for it (see Tick).
constexpr uint64_t MasterNodes = 3000;

template <class T>
T* Named(const QObject& root, const char* name) {
  T* found = root.findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) throw std::runtime_error(std::string("the window has no ") + name);
  return found;
}

}  // namespace

WindowDriver::WindowDriver(ui::GameWindow& window)
    : window_(window),
      board_(Named<ui::BoardView>(window, "Board")),
      computerReplyTimer_(Named<QTimer>(window, "computerReplyTimer")),
      menuGame_(window.Menus().Menu(MenuId::GameMenu)),
      menuOptions_(window.Menus().Menu(MenuId::OptionsMenu)),
      menuSkill_(window.Menus().Menu(MenuId::SkillMenu)),
      menuWindowSize_(window.Menus().Menu(MenuId::WindowSizeMenu)) {
  computerReplyTimer_->setInterval(NeverMs);
  search::Limits master;
  master.nodes = MasterNodes;
  master.tableMegabytes = 1;
  window_.SetMasterLimits(master);
  labels_ = {Named<QLabel>(window, "player1Score"), Named<QLabel>(window, "player2Score"),
             Named<QLabel>(window, "player2Caption"), Named<QLabel>(window, "feedbackStrip")};
}

invariants::GameSeen WindowDriver::Seen() const {
  engine::PerPlayer<std::string> captions;
  captions[engine::Player1] = labels_.humanScore->text().toStdString();
  captions[engine::Player2] = labels_.computerScore->text().toStdString();
  return invariants::See(Match(), Presenter(), captions);
}

const std::vector<QPoint>& WindowDriver::BareSurface() const {
  std::vector<QPoint>& bare =
      bareSurface_[static_cast<size_t>(window_.Sizing().CurrentWindowSize())];
  if (!bare.empty()) return bare;
  QWidget* surface = window_.centralWidget();
  for (int y = 0; y < surface->height(); ++y) {
    for (int x = 0; x < surface->width(); ++x) {
      if (surface->childAt(x, y) == nullptr) bare.push_back(surface->mapTo(&window_, QPoint(x, y)));
    }
  }
  return bare;
}

QAction* WindowDriver::Action(MenuId command) const {
  return window_.Menus().Action(command);
}

QRect WindowDriver::BoardInside() const {
  const QRect inside = board_->contentsRect();
  return {board_->mapTo(&window_, inside.topLeft()), inside.size()};
}

QRect WindowDriver::BoardControl() const {
  return {board_->mapTo(&window_, QPoint(0, 0)), board_->size()};
}

QRect WindowDriver::Client() const {
  QWidget* surface = window_.centralWidget();
  return {surface->mapTo(&window_, QPoint(0, 0)), surface->size()};
}

QPoint WindowDriver::SquareCentre(int row, int col) const {
  const QPointF pixel = board_->ToPixels(engine::SquareCentre(row, col, Match().BoardSize()));
  const QPoint inBoard(static_cast<int>(std::floor(pixel.x())),
                       static_cast<int>(std::floor(pixel.y())));
  return board_->mapTo(&window_, inBoard);
}

bool WindowDriver::OnBoard(QPoint point) const {
  return window_.childAt(point) == board_;
}

void WindowDriver::PressAndRelease(QPoint press, QPoint release, Qt::MouseButton button,
                                   Qt::KeyboardModifiers modifiers) {
  QWindow* handle = window_.windowHandle();
  QTest::mousePress(handle, button, modifiers, press);
  if (release != press) QTest::mouseMove(handle, release);
  QTest::mouseRelease(handle, button, modifiers, release);
}

void WindowDriver::ClickBoard(QPoint point) {
  const QPoint local = board_->mapFrom(&window_, point);
  QTest::mousePress(board_, Qt::LeftButton, Qt::NoModifier, local);
  QTest::mouseRelease(board_, Qt::LeftButton, Qt::NoModifier, local);
}

bool WindowDriver::Tick() {
  if (!computerReplyTimer_->isActive()) return false;
  // A tick stands for 100 ms, by which time Master's small search has long finished.
  while (window_.SearchRunning()) std::this_thread::sleep_for(std::chrono::microseconds(50));
  QTimerEvent tick(computerReplyTimer_->timerId());
  QCoreApplication::sendEvent(computerReplyTimer_, &tick);
  return true;
}

void WindowDriver::Popup(QMenu* menu) {
  menu->popup(window_.mapToGlobal(Client().topLeft()));
  open_.push_back(menu);
}

void WindowDriver::CloseMenus() {
  for (auto menu = open_.rbegin(); menu != open_.rend(); ++menu) (*menu)->hide();
  open_.clear();
}

void WindowDriver::OpenMenu(QMenu* menu) {
  Popup(menu);
  CloseMenus();
}

QMenu* WindowDriver::MenuOf(MenuId command) const {
  for (const ui::MenuRow& row : ui::GameMenuTable()) {
    if (row.kind != ui::MenuRow::Kind::Separator && row.id == command) {
      return row.parent ? window_.Menus().Menu(*row.parent) : nullptr;
    }
  }
  throw std::logic_error(std::string("no menu row for ") + engine::MenuIdName(command));
}

bool WindowDriver::OpenMenusFor(MenuId command, invariants::MenuModel& model) {
  if (command == MenuId::Quit) throw std::logic_error("Quit ends the event loop; run one for it");
  QMenu* menu = MenuOf(command);
  if (menu == menuGame_) {
    Popup(menuGame_);
    model.GameMenuOpened(Seen());
  } else if (menu == menuOptions_ || menu == menuSkill_ || menu == menuWindowSize_) {
    Popup(menuOptions_);
    model.OptionsMenuOpened(Seen());
    if (menu != menuOptions_) {
      // A greyed submenu does not open: its items are out of reach.
      if (!menu->menuAction()->isEnabled()) {
        CloseMenus();
        return false;
      }
      Popup(menu);
    }
  }
  return true;
}

bool WindowDriver::ChooseOpened(MenuId command) {
  // As a menu does, it closes before the command behind the item runs.
  CloseMenus();
  QAction* action = Action(command);
  if (!action->isEnabled()) return false;
  action->trigger();
  return true;
}

void WindowDriver::Repaint() {
  // As when the window is uncovered: every control paints itself again, not only the frame.
  for (QWidget* control : window_.findChildren<QWidget*>()) control->repaint();
  window_.repaint();
}

void WindowDriver::Settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

}  // namespace window_driving
