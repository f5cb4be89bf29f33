// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the menus: the tree, the commands behind the settings items, the settings lock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "WindowTestSupport.h"
#include "ui/GameMenus.h"

namespace {

using window_tests::ModalCloser;
using window_tests::WindowHarness;

struct Item {
  const char* name;
  const char* caption;  // "-" for a separator
};

void ExpectItems(const QList<QAction*>& actions, const std::vector<Item>& expected) {
  ASSERT_EQ(static_cast<size_t>(actions.size()), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    const QAction* action = actions[static_cast<qsizetype>(i)];
    EXPECT_EQ(action->objectName().toStdString(), expected[i].name);
    EXPECT_EQ(action->isSeparator() ? std::string("-") : action->text().toStdString(),
              expected[i].caption);
  }
}

TEST(MenuTree, HasEveryItemWithItsCaptionInOrder) {
  WindowHarness h;
  ExpectItems(h.Window().menuBar()->actions(), {{"menuGame", "&Game"},
                                                {"menuOptions", "&Options"},
                                                {"mnuAbout", "&About"},
                                                {"mnuPass", "< Pass >"}});
  ExpectItems(h.Menu("menuGame")->actions(), {{"menubarNewGame", "&New Game"},
                                              {"menubarUndo", "&Undo Move"},
                                              {"menubarHint", "&Hint"},
                                              {"menusepG1", "-"},
                                              {"menubarModern", "&Modern Opening"},
                                              {"menubarRandom", "&Random Opening"},
                                              {"menusepG2", "-"},
                                              {"menubar8x8", "&8 x 8 Board"},
                                              {"menubar10x10", "&10 x 10 Board"},
                                              {"menubar16x16", "1&6 x 16 Board"},
                                              {"menubar20x20", "&20 x 20 Board"},
                                              {"menusepG3", "-"},
                                              {"menubarQuit", "&Quit"}});
  ExpectItems(h.Menu("menuOptions")->actions(), {{"menubarHuman", "Player1 1st"},
                                                 {"menubarComputer", "Player2 1st"},
                                                 {"mnu001", "-"},
                                                 {"mnuPlayerHuman", "Player 2 = Human"},
                                                 {"mnu0002", "-"},
                                                 {"mnuCor", "Black for Player 1"},
                                                 {"menuSkill", "Skill"},
                                                 {"menusepAids", "-"},
                                                 {"mnuShowLegalMoves", "Show &Legal Moves"},
                                                 {"mnuMarkLastMove", "Mark Last &Move"},
                                                 {"mnuSound", "&Sound"},
                                                 {"menuWindowSize", "&Window Size"}});
  ExpectItems(h.Menu("menuWindowSize")->actions(), {{"mnuWindowNormal", "&Normal"},
                                                    {"mnuWindowLarge", "&Large"},
                                                    {"mnuWindowLargest", "Lar&gest"}});
  ExpectItems(h.Menu("menuSkill")->actions(), {{"menubarSkillMaster", "&Master Computer"},
                                               {"menubarSkill0", "&Expert Computer"},
                                               {"menubarSkill1", "&Good Computer"},
                                               {"menubarSkill2", "&Fair Computer"},
                                               {"menubarSkill3", "&Poor Computer"},
                                               {"menubarSkill4", "&Idiot Computer"}});
  // Only the aids and Normal (the zoom keys' Ctrl+0) have keys; every other item keeps none.
  const std::map<QString, QString> keys{{"menubarUndo", "Ctrl+Z"},
                                        {"menubarHint", "Ctrl+H"},
                                        {"mnuShowLegalMoves", "Ctrl+L"},
                                        {"mnuMarkLastMove", "Ctrl+M"},
                                        {"mnuWindowNormal", "Ctrl+0"}};
  for (QAction* action : h.Window().findChildren<QAction*>()) {
    SCOPED_TRACE(action->objectName().toStdString());
    const auto key = keys.find(action->objectName());
    EXPECT_EQ(action->shortcut().toString(), key == keys.end() ? QString() : key->second);
  }
}

// Which items of each group carry a check mark, as "name name ...".
std::string Checked(const WindowHarness& h, const std::vector<const char*>& names) {
  std::string checked;
  for (const char* name : names) {
    if (h.Action(name)->isChecked()) checked += std::string(checked.empty() ? "" : " ") + name;
  }
  return checked;
}

const std::vector<const char*> Openings{"menubarModern", "menubarRandom"};
const std::vector<const char*> Sizes{"menubar8x8", "menubar10x10", "menubar16x16", "menubar20x20"};
const std::vector<const char*> FirstPlayers{"menubarHuman", "menubarComputer"};
const std::vector<const char*> Skills{"menubarSkillMaster", "menubarSkill0", "menubarSkill1",
                                      "menubarSkill2",      "menubarSkill3", "menubarSkill4"};
const std::vector<const char*> WindowSizes{"mnuWindowNormal", "mnuWindowLarge", "mnuWindowLargest"};

TEST(MenuCommands, StartUpChecksTheDefaults) {
  WindowHarness h;
  EXPECT_EQ(Checked(h, Openings), "menubarModern");
  EXPECT_EQ(Checked(h, Sizes), "menubar8x8");
  EXPECT_EQ(Checked(h, FirstPlayers), "menubarHuman");
  EXPECT_EQ(Checked(h, Skills), "menubarSkill3");
  EXPECT_EQ(Checked(h, WindowSizes), "mnuWindowNormal");
  EXPECT_FALSE(h.Action("mnuPlayerHuman")->isChecked());
  EXPECT_FALSE(h.Action("mnuCor")->isChecked());
  EXPECT_TRUE(h.Action("mnuCor")->isEnabled());
  EXPECT_TRUE(h.Menu("menuSkill")->menuAction()->isEnabled());
}

TEST(MenuCommands, EachSettingsItemSetsItsSettingAndItsCheckMarks) {
  struct Case {
    const char* item;
    std::vector<const char*> group;
    const char* checked;  // the group's check marks afterwards
    std::function<bool(const engine::GameState&)> setting;
  };
  const std::vector<Case> cases{
      {"menubarRandom", Openings, "menubarRandom", [](auto& s) { return !s.UseModern; }},
      {"menubarModern", Openings, "menubarModern", [](auto& s) { return s.UseModern; }},
      {"menubar10x10", Sizes, "menubar10x10", [](auto& s) { return s.BoardSize == 10; }},
      {"menubar16x16", Sizes, "menubar16x16", [](auto& s) { return s.BoardSize == 16; }},
      {"menubar20x20", Sizes, "menubar20x20", [](auto& s) { return s.BoardSize == 20; }},
      {"menubar8x8", Sizes, "menubar8x8", [](auto& s) { return s.BoardSize == 8; }},
      {"menubarComputer", FirstPlayers, "menubarComputer",
       [](auto& s) { return s.WhoseMove == engine::Player2 && s.TimerEnabled; }},
      {"menubarHuman", FirstPlayers, "menubarHuman",
       [](auto& s) { return s.WhoseMove == engine::Player1; }},
      {"menubarSkillMaster", Skills, "menubarSkillMaster",
       [](auto& s) { return s.Master && s.SkillSpread == 0; }},
      {"menubarSkill0", Skills, "menubarSkill0",
       [](auto& s) { return !s.Master && s.SkillSpread == 0; }},
      {"menubarSkill1", Skills, "menubarSkill1", [](auto& s) { return s.SkillSpread == 100; }},
      {"menubarSkill2", Skills, "menubarSkill2", [](auto& s) { return s.SkillSpread == 200; }},
      {"menubarSkill4", Skills, "menubarSkill4", [](auto& s) { return s.SkillSpread == 400; }},
      {"menubarSkill3", Skills, "menubarSkill3", [](auto& s) { return s.SkillSpread == 300; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    WindowHarness h;
    h.Trigger(c.item);
    EXPECT_EQ(Checked(h, c.group), c.checked);
    EXPECT_TRUE(c.setting(h.State()));
    // Choosing the item that is already checked keeps its mark: the item does not toggle.
    h.Trigger(c.item);
    EXPECT_EQ(Checked(h, c.group), c.checked);
  }
}

TEST(MenuCommands, ColourItemGivesPlayerOneBlackUntilTheFirstClick) {
  WindowHarness h;
  h.Show();
  h.Trigger("mnuCor");
  EXPECT_TRUE(h.Action("mnuCor")->isChecked());
  EXPECT_EQ(h.State().PlayerPc[engine::Player1], engine::BlackMark);
  // White keeps the move, and White is now the computer's.
  EXPECT_EQ(h.State().WhoseMove, engine::Player2);
  EXPECT_EQ(Checked(h, FirstPlayers), "menubarComputer");
  EXPECT_TRUE(h.Timer1()->isActive());
  h.Trigger("mnuCor");
  EXPECT_FALSE(h.Action("mnuCor")->isChecked());
  EXPECT_EQ(h.State().PlayerPc[engine::Player1], engine::WhiteMark);
  EXPECT_EQ(h.State().WhoseMove, engine::Player1);

  h.ClickSquare(1, 1);  // any click on the board fixes the colour for this game
  EXPECT_FALSE(h.Action("mnuCor")->isEnabled());
  h.Trigger("menubarNewGame");
  EXPECT_TRUE(h.Action("mnuCor")->isEnabled());
}

TEST(MenuCommands, TwoPersonModeGreysTheSkillsAndNamesPlayerTwoHuman) {
  WindowHarness h;
  QLabel* label = h.Label("Label4_1");
  h.Trigger("mnuPlayerHuman");
  EXPECT_TRUE(h.Action("mnuPlayerHuman")->isChecked());
  EXPECT_FALSE(h.Menu("menuSkill")->menuAction()->isEnabled());
  EXPECT_EQ(label->text(), QStringLiteral("(Human)"));
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_TRUE(h.State().TwoPersonMode());
  // The window's size is no setting of the computer's: it stays at hand.
  EXPECT_TRUE(h.Menu("menuWindowSize")->menuAction()->isEnabled());
  for (const char* name : WindowSizes) EXPECT_TRUE(h.Action(name)->isEnabled()) << name;

  h.Trigger("mnuPlayerHuman");
  EXPECT_FALSE(h.Action("mnuPlayerHuman")->isChecked());
  EXPECT_TRUE(h.Menu("menuSkill")->menuAction()->isEnabled());
  EXPECT_EQ(label->text(), QStringLiteral("(Computer)"));
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_FALSE(h.State().TwoPersonMode());
}

// The items the lock greys once a game is under way.
const std::vector<const char*> LockedByGameMenu{"menubarModern", "menubarRandom", "menubar8x8",
                                                "menubar10x10",  "menubar16x16",  "menubar20x20"};

void ExpectLock(WindowHarness& h, bool open) {
  h.OpenMenu("menuGame");
  for (const char* name : LockedByGameMenu) {
    SCOPED_TRACE(name);
    EXPECT_EQ(h.Action(name)->isEnabled(), open);
  }
  EXPECT_TRUE(h.Action("menubarNewGame")->isEnabled());
  EXPECT_TRUE(h.Action("menubarQuit")->isEnabled());
  h.OpenMenu("menuOptions");
  EXPECT_EQ(h.Action("menubarHuman")->isEnabled(), open);
  EXPECT_EQ(h.Action("menubarComputer")->isEnabled(), open);
  // The window's size may change at any time.
  EXPECT_TRUE(h.Menu("menuWindowSize")->menuAction()->isEnabled());
  for (const char* name : WindowSizes) EXPECT_TRUE(h.Action(name)->isEnabled()) << name;
}

TEST(SettingsLock, OpensBeforeTheFirstMoveAndLocksAfterIt) {
  WindowHarness h;
  h.Show();
  ExpectLock(h, true);
  h.ClickSquare(3, 4);  // a legal first move for White
  ASSERT_EQ(h.State().TurnNo, 2);
  // Nothing greys until a menu is opened.
  EXPECT_TRUE(h.Action("menubar8x8")->isEnabled());
  ExpectLock(h, false);
  h.Trigger("menubarNewGame");
  ExpectLock(h, true);
}

TEST(MenuCommands, QuitEndsTheProgramAtOnce) {
  WindowHarness h;
  h.Show();
  QTimer::singleShot(0, [&h] { h.Trigger("menubarQuit"); });
  // Should the command not end the loop, this ends it with another code after a while.
  QTimer fallback;
  fallback.setSingleShot(true);
  QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  fallback.start(10000);
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(MenuCommands, AboutOpensTheAboutBoxAndChangesNoGameState) {
  WindowHarness h;
  h.Show();
  const int turn = h.State().TurnNo;
  ModalCloser closer;
  h.Trigger("mnuAbout");
  ASSERT_EQ(closer.OtherModals().size(), 1u);
  EXPECT_EQ(closer.OtherModals().front(), QStringLiteral("frmAbout"));
  EXPECT_EQ(h.State().TurnNo, turn);
  EXPECT_EQ(h.State().WhoseMove, engine::Player1);
}

TEST(MenuTable, HoldsSubmenusSeparatorsShortcutsAndBarItems) {
  // A table of its own, built on a bare menu bar: what the next items need of it.
  using engine::MenuId;
  using Kind = ui::MenuRow::Kind;
  static const std::vector<ui::MenuRow> table{
      {Kind::Menu, MenuId::GameMenu, std::nullopt, "&Game", "game", false, "", nullptr},
      {Kind::Item, MenuId::NewGame, MenuId::GameMenu, "&New", "new", false, "Ctrl+N", nullptr},
      {Kind::Separator, MenuId::NewGame, MenuId::GameMenu, "-", "line", false, "", nullptr},
      {Kind::Menu, MenuId::SkillMenu, MenuId::GameMenu, "Skill", "skill", false, "", nullptr},
      {Kind::Item, MenuId::SkillExpert, MenuId::SkillMenu, "&Expert", "expert", true, "", nullptr},
      // An item whose mark the window gives, not the state.
      {Kind::Item, MenuId::WindowLarge, MenuId::GameMenu, "&Large", "large", true, "", nullptr,
       [](const QWidget& window) { return window.objectName() == QStringLiteral("large window"); }},
      {Kind::Item, MenuId::Pass, std::nullopt, "< Pass >", "pass", false, "", nullptr},
  };
  QMenuBar bar;
  std::vector<MenuId> ran;
  const ui::GameMenus menus(bar, table, [&](const ui::MenuRow& row) { ran.push_back(row.id); });

  ExpectItems(bar.actions(), {{"game", "&Game"}, {"pass", "< Pass >"}});
  QMenu* game = menus.Menu(MenuId::GameMenu);
  ASSERT_NE(game, nullptr);
  ExpectItems(game->actions(),
              {{"new", "&New"}, {"line", "-"}, {"skill", "Skill"}, {"large", "&Large"}});
  EXPECT_EQ(menus.Action(MenuId::SkillMenu), menus.Menu(MenuId::SkillMenu)->menuAction());
  ExpectItems(menus.Menu(MenuId::SkillMenu)->actions(), {{"expert", "&Expert"}});
  EXPECT_EQ(menus.Action(MenuId::NewGame)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_TRUE(menus.Action(MenuId::SkillExpert)->isCheckable());

  menus.Action(MenuId::NewGame)->trigger();
  menus.Action(MenuId::Pass)->trigger();
  EXPECT_EQ(ran, (std::vector<MenuId>{MenuId::NewGame, MenuId::Pass}));

  // The state by id: a greyed submenu, a check mark, and the other items enabled.
  engine::MenuState state;
  state[MenuId::SkillMenu].Enabled = false;
  state[MenuId::SkillExpert].Checked = true;
  state[MenuId::WindowLarge].Checked = true;
  QWidget window;
  menus.Refresh(state, window);
  EXPECT_FALSE(menus.Action(MenuId::SkillMenu)->isEnabled());
  EXPECT_TRUE(menus.Action(MenuId::SkillExpert)->isChecked());
  EXPECT_TRUE(menus.Action(MenuId::NewGame)->isEnabled());
  // The window's mark wins over the state's, either way.
  EXPECT_FALSE(menus.Action(MenuId::WindowLarge)->isChecked());
  state[MenuId::WindowLarge].Checked = false;
  window.setObjectName(QStringLiteral("large window"));
  menus.Refresh(state, window);
  EXPECT_TRUE(menus.Action(MenuId::WindowLarge)->isChecked());
}

}  // namespace
