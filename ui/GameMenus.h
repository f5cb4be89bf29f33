// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menus, built from the menu table: the actions by id, and their refresh.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "presenter/MenuItems.h"
#include "ui/MenuTable.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

// Builds every row of a menu table on a menu bar, each with its caption, object name, check
// box and shortcut, and calls `run` with the row when its item is chosen or its menu opens.
// The menus and actions are owned by the menu bar. One Escape in a menu of the bar closes it
// and gives the keys back to the widget that had them before the menu opened.
class GameMenus {
 public:
  using Run = std::function<void(const MenuRow& row)>;

  GameMenus(QMenuBar& bar, const std::vector<MenuRow>& table, const Run& run);

  // The item's action; for a menu, the action that opens it from its parent.
  QAction* Action(engine::MenuId id) const { return actions_[static_cast<size_t>(id)]; }
  // The menu itself, or nullptr for an item.
  QMenu* Menu(engine::MenuId id) const { return menus_[static_cast<size_t>(id)]; }

  // Sets every check mark and enabled state as the game has them, but the marks and states
  // of the rows that read theirs from `window` (MenuRow::checkedIn, MenuRow::enabledIn).
  void Refresh(const engine::MenuState& state, const QWidget& window) const;

 private:
  const std::vector<MenuRow>& table_;
  std::array<QAction*, engine::MenuIdCount> actions_{};
  std::array<QMenu*, engine::MenuIdCount> menus_{};
};

}  // namespace ui
