// SPDX-License-Identifier: GPL-3.0-or-later
// Does to the real game window what a user can do with the mouse and the menus.
#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

#include "GameSeen.h"
#include "MenuModel.h"
#include "ui/BoardView.h"
#include "ui/GameWindow.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace window_driving {

// The window's labels that show the game.
struct ShownLabels {
  QLabel* humanScore = nullptr;
  QLabel* computerScore = nullptr;
  QLabel* player2 = nullptr;  // the label object named player2Caption, "(Computer)" or "(Human)"
  QLabel* feedback = nullptr;
};

// Works on a shown window through the window system's own paths: mouse presses and releases
// go to the top-level window and find their widget as a real pointer's would, menus are
// opened (so their opening handlers run) before an item is chosen, and only enabled items
// that the user can reach are chosen. Ticks of computerReplyTimer are delivered one at a time, as
// its interval running out would deliver them; its own interval is made so long that no other tick
// comes.
class WindowDriver {
 public:
  explicit WindowDriver(ui::GameWindow& window);

  ui::GameWindow& Window() const { return window_; }
  const engine::Match& Match() const { return window_.match(); }
  const engine::Presenter& Presenter() const { return window_.presenter(); }
  // The match and what the window shows of it, as the checks read them: the score captions
  // are the score labels' texts.
  invariants::GameSeen Seen() const;
  QTimer* ComputerReplyTimer() const { return computerReplyTimer_; }
  QAction* Action(engine::MenuId command) const;
  ui::BoardView& Board() const { return *board_; }
  QMenu* GameMenu() const { return menuGame_; }
  QMenu* OptionsMenu() const { return menuOptions_; }
  QMenu* SkillMenu() const { return menuSkill_; }
  const ShownLabels& Labels() const { return labels_; }

  // Geometry, in the top-level window's coordinates.
  // The board's drawing area, inside its border.
  QRect BoardInside() const;
  // The whole board control, border included.
  QRect BoardControl() const;
  // The window's client area, below the menu bar.
  QRect Client() const;
  // The pixel under the centre of square (row, col) on the current board.
  QPoint SquareCentre(int row, int col) const;
  // Whether a press at `point` lands on the board control.
  bool OnBoard(QPoint point) const;
  // Points of the client area that lie on no control: a click there is a click on the window.
  // They are found once for each window size, when first asked for at that size.
  const std::vector<QPoint>& BareSurface() const;

  // Presses `button` at `press`, moves and releases it at `release`.
  void PressAndRelease(QPoint press, QPoint release, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers);
  // A left click at `point` (on the board) sent straight to the board control, as the
  // window system delivers it there, without running the event loop afterwards: for long runs
  // that let the window repaint once a game.
  void ClickBoard(QPoint point);
  // Delivers one tick of computerReplyTimer if it runs; returns whether it did.
  bool Tick();
  // Opens `menu` as the user would, so its opening handler runs, and closes it again.
  void OpenMenu(QMenu* menu);
  // Opens the menus that lead to the command's item, telling `model` which opened, and
  // leaves them open. False, with the menus closed again, when the way is greyed.
  bool OpenMenusFor(engine::MenuId command, invariants::MenuModel& model);
  // Chooses the item from the open menus, which close, when it is enabled: returns whether
  // it was chosen. Items of the menu bar itself need no menu open.
  bool ChooseOpened(engine::MenuId command);
  // Both at once. Quit is not given here (it ends the event loop; the caller runs one).
  bool Choose(engine::MenuId command, invariants::MenuModel& model) {
    return OpenMenusFor(command, model) && ChooseOpened(command);
  }
  void CloseMenus();
  // Repaints the whole window now, every control included.
  void Repaint();

  // Runs what is pending: posted events and repaints.
  static void Settle();

 private:
  QMenu* MenuOf(engine::MenuId command) const;
  void Popup(QMenu* menu);

  ui::GameWindow& window_;
  ui::BoardView* board_ = nullptr;
  QTimer* computerReplyTimer_ = nullptr;
  QMenu* menuGame_ = nullptr;
  QMenu* menuOptions_ = nullptr;
  QMenu* menuSkill_ = nullptr;
  QMenu* menuWindowSize_ = nullptr;
  ShownLabels labels_;
  mutable std::array<std::vector<QPoint>, 3> bareSurface_;  // by ui::WindowSize
  std::vector<QMenu*> open_;                                // the menus popped up, outermost first
};

}  // namespace window_driving
