// The window's menu tree: every item with its caption and its name, and nothing behind it.
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

// The menus and items the window connects to the game. Each carries its item's name as its
// object name; the skill items are menubarSkill0 to menubarSkill4 and the separators are
// named too (menusepG1, ...). Owned by the menu bar they were built on.
struct GameMenus {
  QMenu* menuGame = nullptr;
  QAction* menubarNewGame = nullptr;
  QAction* menubarModern = nullptr;
  QAction* menubarRandom = nullptr;
  QAction* menubar8x8 = nullptr;
  QAction* menubar10x10 = nullptr;
  QAction* menubar16x16 = nullptr;
  QAction* menubar20x20 = nullptr;
  QAction* menubarQuit = nullptr;

  QMenu* menuOptions = nullptr;
  QAction* menubarHuman = nullptr;
  QAction* menubarComputer = nullptr;
  QAction* mnuPlayerHuman = nullptr;
  QAction* mnuCor = nullptr;
  QMenu* menuSkill = nullptr;
  std::array<QAction*, 5> menubarSkill{};

  QAction* mnuAbout = nullptr;
  QAction* mnuPass = nullptr;
};

// Fills `bar` with the tree. Items that show a setting are checkable; which are checked, and
// which enabled, is the game's to say. No item has a shortcut key.
GameMenus BuildGameMenus(QMenuBar& bar);

}  // namespace ui
