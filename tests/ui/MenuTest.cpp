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

// One expected menu entry: the action's object name and the text it shows, mnemonic marker
// included.
struct Item {
  const char* name;
  const char* caption;  // "-" for a separator
};

// Compares a menu's actions with the expected ones position by position, so a missing, extra or
// swapped entry fails. The size check is fatal because the loop indexes both lists. A fatal
// failure leaves only this function, and the calling test goes on to its next menu.
void ExpectItems(const QList<QAction*>& actions, const std::vector<Item>& expected) {
  ASSERT_EQ(static_cast<size_t>(actions.size()), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Adds the expected name to a failure message, which would otherwise show only a line in this
    // shared helper.
    SCOPED_TRACE(expected[i].name);
    const QAction* action = actions[static_cast<qsizetype>(i)];
    EXPECT_EQ(action->objectName().toStdString(), expected[i].name);
    // A separator is compared as "-" whatever text it carries, since its kind matters here and not
    // its caption.
    EXPECT_EQ(action->isSeparator() ? std::string("-") : action->text().toStdString(),
              expected[i].caption);
  }
}

TEST(MenuTree, HasEveryItemWithItsCaptionInOrder) {
  WindowHarness h;
  ExpectItems(h.Window().menuBar()->actions(), {{"menuGame", "&Game"},
                                                {"menuOptions", "&Options"},
                                                {"menuAbout", "&About"},
                                                {"menuPass", "< Pass >"},
                                                {"menuHelp", "&Help"}});
  // text() keeps the & marker, so the access keys are pinned too. They have to differ within one
  // menu: "&Random Opening" holds R, which leaves D for "Re&do Move" and V for "Re&view Game", and
  // "&10 x 10 Board" holds 1, which leaves 6 for "1&6 x 16 Board".
  ExpectItems(h.Menu("menuGame")->actions(), {{"menuNewGame", "&New Game"},
                                              {"menuUndoMove", "&Undo Move"},
                                              {"menuRedoMove", "Re&do Move"},
                                              {"menuHint", "&Hint"},
                                              {"separatorBeforeSavedGames", "-"},
                                              {"menuSaveGame", "&Save Game…"},
                                              {"menuOpenGame", "&Open Game…"},
                                              {"menuReviewGame", "Re&view Game"},
                                              {"menuStatistics", "S&tatistics…"},
                                              {"separatorBeforeOpenings", "-"},
                                              {"menuModernOpening", "&Modern Opening"},
                                              {"menuRandomOpening", "&Random Opening"},
                                              {"separatorBeforeSizes", "-"},
                                              {"menuBoard8x8", "&8 x 8 Board"},
                                              {"menuBoard10x10", "&10 x 10 Board"},
                                              {"menuBoard16x16", "1&6 x 16 Board"},
                                              {"menuBoard20x20", "&20 x 20 Board"},
                                              {"separatorBeforeQuit", "-"},
                                              {"menuQuit", "&Quit"}});
  // A submenu counts here as a single action that bears the submenu's name, such as menuSkill. Its
  // own items are compared by a separate call below.
  ExpectItems(h.Menu("menuOptions")->actions(), {{"menuPlayer1First", "Player1 1st"},
                                                 {"menuPlayer2First", "Player2 1st"},
                                                 {"separatorBeforeTwoPerson", "-"},
                                                 {"menuTwoPerson", "Player 2 = Human"},
                                                 {"separatorBeforeColour", "-"},
                                                 {"menuBlackForPlayer1", "Black for Player 1"},
                                                 {"menuSkill", "Skill"},
                                                 {"separatorBeforeAids", "-"},
                                                 {"menuShowLegalMoves", "Show &Legal Moves"},
                                                 {"menuMarkLastMove", "Mark Last &Move"},
                                                 {"menuShowMoveValues", "Show Move &Values"},
                                                 {"menuPassAutomatically", "&Pass Automatically"},
                                                 {"menuSound", "&Sound"},
                                                 {"menuAnimateMoves", "&Animate Moves"},
                                                 {"menuShowMoveList", "Show Move Lis&t"},
                                                 {"menuAnnounceMoves", "Annou&nce Moves"},
                                                 {"menuWindowSize", "&Window Size"},
                                                 {"menuBoardLook", "&Board Look"},
                                                 {"separatorBeforeRemember", "-"},
                                                 {"menuRememberSettings", "&Remember Settings"}});
  ExpectItems(h.Menu("menuWindowSize")->actions(), {{"menuWindowNormal", "&Normal"},
                                                    {"menuWindowLarge", "&Large"},
                                                    {"menuWindowLargest", "Lar&gest"},
                                                    {"menuFitToWindow", "&Fit to Window"}});
  ExpectItems(h.Menu("menuBoardLook")->actions(), {{"menuLookStandard", "&Stone"},
                                                   {"menuLookClassicGreen", "&Classic Green"},
                                                   {"menuLookHighContrast", "&High Contrast"}});
  ExpectItems(h.Menu("menuHelp")->actions(), {{"menuHowToPlay", "How to &Play"}});
  ExpectItems(h.Menu("menuSkill")->actions(), {{"menuSkillMaster", "&Master Computer"},
                                               {"menuSkillExpert", "&Expert Computer"},
                                               {"menuSkillGood", "&Good Computer"},
                                               {"menuSkillFair", "&Fair Computer"},
                                               {"menuSkillPoor", "&Poor Computer"},
                                               {"menuSkillIdiot", "&Idiot Computer"}});
  // Only New Game, undo, redo, the aids, Normal (the zoom keys' Ctrl+0), Quit, How to Play and
  // the saved games have keys; every other item keeps none.
  const std::map<QString, QString> keys{
      {"menuNewGame", "Ctrl+N"},        {"menuUndoMove", "Ctrl+Z"},
      {"menuRedoMove", "Ctrl+Shift+Z"}, {"menuHint", "Ctrl+H"},
      {"menuShowLegalMoves", "Ctrl+L"}, {"menuMarkLastMove", "Ctrl+M"},
      {"menuWindowNormal", "Ctrl+0"},   {"menuQuit", "Ctrl+Q"},
      {"menuHowToPlay", "F1"},          {"menuSaveGame", "Ctrl+S"},
      {"menuOpenGame", "Ctrl+O"}};
  // findChildren searches recursively, so this reaches the actions inside submenus and the
  // separators as well as those on the bar. A new action that has a shortcut but no entry in the
  // map fails here.
  for (QAction* action : h.Window().findChildren<QAction*>()) {
    SCOPED_TRACE(action->objectName().toStdString());
    const auto key = keys.find(action->objectName());
    // An action without an entry in the map must have no shortcut, whose text equals an empty
    // QString.
    EXPECT_EQ(action->shortcut().toString(), key == keys.end() ? QString() : key->second);
  }
}

// Which items of each group carry a check mark, as "name name ...".
std::string Checked(const WindowHarness& h, const std::vector<const char*>& names) {
  // The result follows the order of `names`, not the order of clicks, and stays empty when no item
  // is checked. Two marks in a group would give "menuBoard8x8 menuBoard10x10", so comparing with a
  // single name also proves that the other items are unchecked.
  std::string checked;
  for (const char* name : names) {
    if (h.Action(name)->isChecked()) checked += std::string(checked.empty() ? "" : " ") + name;
  }
  return checked;
}

// These lists are the groups in which the tests expect exactly one check mark at a time. An item
// added to such a group must be added here too, or a stray mark on it goes unnoticed.
const std::vector<const char*> Openings{"menuModernOpening", "menuRandomOpening"};
const std::vector<const char*> Sizes{"menuBoard8x8", "menuBoard10x10", "menuBoard16x16",
                                     "menuBoard20x20"};
const std::vector<const char*> FirstPlayers{"menuPlayer1First", "menuPlayer2First"};
const std::vector<const char*> Skills{"menuSkillMaster", "menuSkillExpert", "menuSkillGood",
                                      "menuSkillFair",   "menuSkillPoor",   "menuSkillIdiot"};
// menuFitToWindow sits in the same submenu but is left out, so its state is not covered by the
// checks that use this list.
const std::vector<const char*> WindowSizes{"menuWindowNormal", "menuWindowLarge",
                                           "menuWindowLargest"};

// The other tests start from these defaults, so a changed default may also alter what their first
// command does.
TEST(MenuCommands, StartUpChecksTheDefaults) {
  WindowHarness h;
  EXPECT_EQ(Checked(h, Openings), "menuModernOpening");
  EXPECT_EQ(Checked(h, Sizes), "menuBoard8x8");
  EXPECT_EQ(Checked(h, FirstPlayers), "menuPlayer1First");
  EXPECT_EQ(Checked(h, Skills), "menuSkillPoor");
  EXPECT_EQ(Checked(h, WindowSizes), "menuWindowNormal");
  EXPECT_FALSE(h.Action("menuTwoPerson")->isChecked());
  EXPECT_FALSE(h.Action("menuBlackForPlayer1")->isChecked());
  EXPECT_TRUE(h.Action("menuBlackForPlayer1")->isEnabled());
  EXPECT_TRUE(h.Menu("menuSkill")->menuAction()->isEnabled());
}

// Runs one command per case and looks at both sides of it: the marks in the menu and the value
// that the match holds afterwards.
TEST(MenuCommands, EachSettingsItemSetsItsSettingAndItsCheckMarks) {
  struct Case {
    const char* item;
    std::vector<const char*> group;
    const char* checked;  // the group's check marks afterwards
    // Asks the match itself, so a case fails when the mark moves but the setting does not. Master
    // and Expert both have a spread of 0, and only the Master() flag tells them apart.
    std::function<bool(const engine::Match&)> setting;
  };
  // The cases for Modern Opening, 8 x 8, Player1 1st and Poor choose what is already checked at
  // the start. They show that the command leaves the default in place, while the others show a
  // real change.
  const std::vector<Case> cases{
      {"menuRandomOpening", Openings, "menuRandomOpening",
       [](auto& m) { return !m.Settings().modernOpening; }},
      {"menuModernOpening", Openings, "menuModernOpening",
       [](auto& m) { return m.Settings().modernOpening; }},
      {"menuBoard10x10", Sizes, "menuBoard10x10", [](auto& m) { return m.BoardSize() == 10; }},
      {"menuBoard16x16", Sizes, "menuBoard16x16", [](auto& m) { return m.BoardSize() == 16; }},
      {"menuBoard20x20", Sizes, "menuBoard20x20", [](auto& m) { return m.BoardSize() == 20; }},
      {"menuBoard8x8", Sizes, "menuBoard8x8", [](auto& m) { return m.BoardSize() == 8; }},
      {"menuPlayer2First", FirstPlayers, "menuPlayer2First",
       [](auto& m) { return m.ToMove() == engine::Player2 && m.ReplyTimerRunning(); }},
      {"menuPlayer1First", FirstPlayers, "menuPlayer1First",
       [](auto& m) { return m.ToMove() == engine::Player1; }},
      {"menuSkillMaster", Skills, "menuSkillMaster",
       [](auto& m) { return m.Settings().Master() && m.Settings().SkillSpread() == 0; }},
      {"menuSkillExpert", Skills, "menuSkillExpert",
       [](auto& m) { return !m.Settings().Master() && m.Settings().SkillSpread() == 0; }},
      {"menuSkillGood", Skills, "menuSkillGood",
       [](auto& m) { return m.Settings().SkillSpread() == 100; }},
      {"menuSkillFair", Skills, "menuSkillFair",
       [](auto& m) { return m.Settings().SkillSpread() == 200; }},
      {"menuSkillIdiot", Skills, "menuSkillIdiot",
       [](auto& m) { return m.Settings().SkillSpread() == 400; }},
      {"menuSkillPoor", Skills, "menuSkillPoor",
       [](auto& m) { return m.Settings().SkillSpread() == 300; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // A fresh window for each case keeps settings from carrying over. For menuBoard10x10 the mark
    // starts on menuBoard8x8, and after the trigger Checked must return "menuBoard10x10" alone.
    WindowHarness h;
    h.Trigger(c.item);
    EXPECT_EQ(Checked(h, c.group), c.checked);
    EXPECT_TRUE(c.setting(h.Match()));
    // Choosing the item that is already checked keeps its mark: the item does not toggle.
    h.Trigger(c.item);
    EXPECT_EQ(Checked(h, c.group), c.checked);
  }
}

// Follows the colour item through a switch, a switch back, the click that greys it and the new
// game that frees it again.
TEST(MenuCommands, ColourItemGivesPlayerOneBlackUntilTheFirstClick) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuBlackForPlayer1");
  EXPECT_TRUE(h.Action("menuBlackForPlayer1")->isChecked());
  EXPECT_EQ(h.Match().Disc(engine::Player1), engine::BlackMark);
  // White keeps the move, and White is now the computer's.
  EXPECT_EQ(h.Match().ToMove(), engine::Player2);
  // The marks for who goes first follow the player to move: White still opens, but White now
  // belongs to Player2.
  EXPECT_EQ(Checked(h, FirstPlayers), "menuPlayer2First");
  EXPECT_TRUE(h.ComputerReplyTimer()->isActive());
  // Unlike the grouped items, this one is a toggle, and the second trigger gives Player1 White
  // again.
  h.Trigger("menuBlackForPlayer1");
  EXPECT_FALSE(h.Action("menuBlackForPlayer1")->isChecked());
  EXPECT_EQ(h.Match().Disc(engine::Player1), engine::WhiteMark);

  h.ClickSquare(1, 1);  // any click on the board fixes the colour for this game
  EXPECT_FALSE(h.Action("menuBlackForPlayer1")->isEnabled());
  // The colour is fixed per game, so a new game has to enable the item again.
  h.Trigger("menuNewGame");
  EXPECT_TRUE(h.Action("menuBlackForPlayer1")->isEnabled());
}

TEST(MenuCommands, TwoPersonModeGreysTheSkillsAndNamesPlayerTwoHuman) {
  WindowHarness h;
  // The pointer is kept through both switches, so the same label has to change its text in place.
  QLabel* label = h.Label("player2Caption");
  h.Trigger("menuTwoPerson");
  EXPECT_TRUE(h.Action("menuTwoPerson")->isChecked());
  // A submenu is greyed through its menuAction, the entry that opens it, and not through the items
  // inside.
  EXPECT_FALSE(h.Menu("menuSkill")->menuAction()->isEnabled());
  EXPECT_EQ(label->text(), QStringLiteral("(Human)"));
  // Setting a QLabel's text does not by itself resize the widget. "(Computer)" needs more room
  // than "(Human)", so the size has to be fitted after each change of text or the longer caption
  // would be cut off.
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_TRUE(h.Match().Settings().twoPerson);
  // The window's size is no setting of the computer's: it stays at hand.
  EXPECT_TRUE(h.Menu("menuWindowSize")->menuAction()->isEnabled());
  for (const char* name : WindowSizes) EXPECT_TRUE(h.Action(name)->isEnabled()) << name;

  // The second trigger must undo all effects of the first: the mark, the greyed submenu, the
  // caption with its size, and the setting.
  h.Trigger("menuTwoPerson");
  EXPECT_FALSE(h.Action("menuTwoPerson")->isChecked());
  EXPECT_TRUE(h.Menu("menuSkill")->menuAction()->isEnabled());
  EXPECT_EQ(label->text(), QStringLiteral("(Computer)"));
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_FALSE(h.Match().Settings().twoPerson);
}

// The items the lock greys once a game is under way.
const std::vector<const char*> LockedByGameMenu{"menuModernOpening", "menuRandomOpening",
                                                "menuBoard8x8",      "menuBoard10x10",
                                                "menuBoard16x16",    "menuBoard20x20"};

// Checks the lock in both menus, where `open` is true while the settings may still be changed.
// Each menu is opened before its items are read, because the enabled state is brought up to date
// on opening. Without that the check would see the state of the previous opening.
void ExpectLock(WindowHarness& h, bool open) {
  h.OpenMenu("menuGame");
  for (const char* name : LockedByGameMenu) {
    SCOPED_TRACE(name);
    EXPECT_EQ(h.Action(name)->isEnabled(), open);
  }
  // New Game must stay enabled while the lock is closed, since it is the command that opens the
  // lock again.
  EXPECT_TRUE(h.Action("menuNewGame")->isEnabled());
  EXPECT_TRUE(h.Action("menuQuit")->isEnabled());
  h.OpenMenu("menuOptions");
  EXPECT_EQ(h.Action("menuPlayer1First")->isEnabled(), open);
  EXPECT_EQ(h.Action("menuPlayer2First")->isEnabled(), open);
  // The window's size may change at any time.
  EXPECT_TRUE(h.Menu("menuWindowSize")->menuAction()->isEnabled());
  for (const char* name : WindowSizes) EXPECT_TRUE(h.Action(name)->isEnabled()) << name;
}

// Takes the lock through a whole cycle: open, closed by the first move, and open again after New
// Game.
TEST(SettingsLock, OpensBeforeTheFirstMoveAndLocksAfterIt) {
  WindowHarness h;
  h.Show();
  ExpectLock(h, true);
  h.ClickSquare(3, 4);  // a legal first move for White
  // Turn 2 proves that the click made a move. Had it been refused, the checks for a closed lock
  // would fail for a misleading reason.
  ASSERT_EQ(h.Match().TurnNumber(), 2);
  // Nothing greys until a menu is opened.
  EXPECT_TRUE(h.Action("menuBoard8x8")->isEnabled());
  ExpectLock(h, false);
  h.Trigger("menuNewGame");
  ExpectLock(h, true);
}

TEST(MenuCommands, CtrlNStartsANewGameFromTheBoard) {
  WindowHarness h;
  h.Show();
  h.Window().activateWindow();
  // Qt matches shortcuts only in the active window, so the key press below must wait until the
  // window system has activated this one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Window()));
  h.ClickSquare(3, 4);
  ASSERT_EQ(h.Match().TurnNumber(), 2);
  // The computer's reply is pending at this point, so the new game is started in the middle of a
  // turn.
  ASSERT_TRUE(h.ComputerReplyTimer()->isActive());
  // The key is sent to the board, not to the window, to show that the shortcut works from there.
  QTest::keyClick(h.Board(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(h.Match().TurnNumber(), 1);
  EXPECT_EQ(h.Match().Cells()(3, 4), engine::EmptyMark);
  EXPECT_FALSE(h.Board()->Cursor().Visible());  // the key went to the menu, not the board
}

TEST(MenuCommands, QuitEndsTheProgramAtOnce) {
  WindowHarness h;
  h.Show();
  // Quitting has an effect only while the event loop runs, so the command is queued here and
  // carried out once exec() has started.
  QTimer::singleShot(0, [&h] { h.Trigger("menuQuit"); });
  // Should the command not end the loop, this ends it with another code after a while.
  QTimer fallback;
  // It fires at most once, and as a local object it is destroyed with the test, so it cannot end a
  // later test's loop.
  fallback.setSingleShot(true);
  QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  fallback.start(10000);
  // Blocks until one of the two timers ends the loop. The result tells which: 0 for the menu
  // command, 99 for the fallback after ten seconds.
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(MenuCommands, AboutOpensTheAboutBoxAndChangesNothingOfTheMatch) {
  WindowHarness h;
  h.Show();
  const int turn = h.Match().TurnNumber();
  // The closer has to exist before the trigger, because a modal box that runs its own event loop
  // would keep Trigger from returning until it is closed.
  ModalCloser closer;
  h.Trigger("menuAbout");
  // Fatal, because front() on an empty list is undefined.
  ASSERT_EQ(closer.OtherModals().size(), 1u);
  EXPECT_EQ(closer.OtherModals().front(), QStringLiteral("aboutBox"));
  EXPECT_EQ(h.Match().TurnNumber(), turn);
}

TEST(MenuTable, HoldsSubmenusSeparatorsShortcutsAndBarItems) {
  // A table of its own, built on a bare menu bar: what the next items need of it.
  using engine::MenuId;
  using Kind = ui::MenuRow::Kind;
  // Static, so the rows outlive the bar and the menus built from them. A parent's row stands
  // before the rows that name it, and a row with no parent goes on the bar itself. The separator
  // shares the id NewGame with the item above it, and the lookups below must still find the item:
  // they read its shortcut and trigger it.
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
  // The callback receives the row of the chosen item, and recording its id shows which commands
  // ran and in what order.
  const ui::GameMenus menus(bar, table, [&](const ui::MenuRow& row) { ran.push_back(row.id); });

  ExpectItems(bar.actions(), {{"game", "&Game"}, {"pass", "< Pass >"}});
  QMenu* game = menus.Menu(MenuId::GameMenu);
  ASSERT_NE(game, nullptr);
  ExpectItems(game->actions(),
              {{"new", "&New"}, {"line", "-"}, {"skill", "Skill"}, {"large", "&Large"}});
  // For a submenu, Action gives the entry that opens it, so a submenu can be greyed by id like an
  // ordinary item.
  EXPECT_EQ(menus.Action(MenuId::SkillMenu), menus.Menu(MenuId::SkillMenu)->menuAction());
  ExpectItems(menus.Menu(MenuId::SkillMenu)->actions(), {{"expert", "&Expert"}});
  EXPECT_EQ(menus.Action(MenuId::NewGame)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_TRUE(menus.Action(MenuId::SkillExpert)->isCheckable());

  menus.Action(MenuId::NewGame)->trigger();
  menus.Action(MenuId::Pass)->trigger();
  // An exact match: each trigger ran its own row once, and building the menus ran none.
  EXPECT_EQ(ran, (std::vector<MenuId>{MenuId::NewGame, MenuId::Pass}));

  // The state by id: a greyed submenu, a check mark, and the other items enabled.
  engine::MenuState state;
  // Only three ids are set. NewGame is left alone and must come out enabled, so an untouched entry
  // in the state means enabled.
  state[MenuId::SkillMenu].Enabled = false;
  state[MenuId::SkillExpert].Checked = true;
  // Set against the window on purpose: the window does not yet bear the name the row's function
  // looks for, so that function returns false and the item must end up unchecked.
  state[MenuId::WindowLarge].Checked = true;
  QWidget window;
  menus.Refresh(state, window);
  EXPECT_FALSE(menus.Action(MenuId::SkillMenu)->isEnabled());
  EXPECT_TRUE(menus.Action(MenuId::SkillExpert)->isChecked());
  EXPECT_TRUE(menus.Action(MenuId::NewGame)->isEnabled());
  // The window's mark wins over the state's, either way.
  EXPECT_FALSE(menus.Action(MenuId::WindowLarge)->isChecked());
  // Now the other way round: the state says unchecked, the renamed window says checked, and the
  // second Refresh must set the mark.
  state[MenuId::WindowLarge].Checked = false;
  window.setObjectName(QStringLiteral("large window"));
  menus.Refresh(state, window);
  EXPECT_TRUE(menus.Action(MenuId::WindowLarge)->isChecked());
}

}  // namespace
