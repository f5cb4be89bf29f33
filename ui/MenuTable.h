// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu table: every menu, item and separator, in the order the menu bar shows them.
#pragma once

#include <optional>
#include <vector>

#include "presenter/MenuItems.h"

class QWidget;

namespace engine {
class Match;
class Presenter;
}  // namespace engine

namespace ui {

// One row of the menu table. The rows list the tree depth first: a menu's row comes before
// its items, which name it as their parent. Which items are checked or enabled is the game's
// presenter's to say (engine::Presenter::Menus, by the same ids); the table says what each one is.
struct MenuRow {
  enum class Kind {
    Menu,       // a menu of the menu bar, or a submenu; its command runs as it opens
    Item,       // a command
    Separator,  // a line between items; it has no id of its own
  };

  Kind kind = Kind::Item;
  engine::MenuId id{};                   // for a separator, the id of the row before it
  std::optional<engine::MenuId> parent;  // the menu it belongs to; none: the menu bar itself
  const char* caption = "";
  // The Qt object name: stable identifiers that tests and tools find the items by.
  const char* objectName = "";
  bool checkable = false;
  const char* shortcut = "";  // a key sequence in QKeySequence's portable text; "" for none
  // What choosing the item does, or what opening the menu does; none for a separator or a
  // menu with nothing to do: the settings and moves are the match's, the settings lock the
  // presenter's. The window refreshes the menus from the presenter afterwards.
  void (*command)(engine::Match& match, engine::Presenter& presenter, QWidget& window) = nullptr;
  // For a checkable item whose mark shows the window's own state rather than the game's:
  // reads the mark from the window at every refresh, in place of engine::MenuState. The
  // window-size items use it. Their mark is the size the window has, which only the window
  // knows and which also changes by the zoom keys; reading it there leaves one place that
  // holds the size, so the mark cannot drift from it, and keeps the game, which has no
  // window, from holding a copy that undo, the position loader and the game's own tests
  // would all have to leave aside. None: the game's MenuState gives the mark.
  bool (*checkedIn)(const QWidget& window) = nullptr;
  // For an item the window greys by its own state (a window size that cannot fit the
  // screen): reads the enabled state from the window at every refresh, in place of
  // engine::MenuState. None: the game's MenuState says.
  bool (*enabledIn)(const QWidget& window) = nullptr;
};

// The table of the game window's menus.
const std::vector<MenuRow>& GameMenuTable();

}  // namespace ui
