// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu table: every menu, item and separator, in the order the menu bar shows them.
#include "ui/MenuTable.h"

#include <QCoreApplication>

#include "match/Match.h"
#include "presenter/Presenter.h"
#include "ui/MoveListWiring.h"
#include "ui/SavedGameCommands.h"
#include "ui/SettingsBinding.h"
#include "ui/WindowParts.h"
#include "ui/WindowSizing.h"
#include "ui/about/AboutBox.h"
#include "ui/help/HowToPlay.h"

namespace ui {

namespace {

using engine::Match;
using engine::MenuId;
using engine::Presenter;
using Kind = MenuRow::Kind;

// A menu with no parent stands on the bar, as Game, Options and Help do; Skill and Window Size
// name OptionsMenu and so open from inside it. The function for opening takes the same last place
// in the row as an item's command. Skill and Help leave it null, while Window Size passes an empty
// function, so the two cases stay distinct to whoever reads the table.
MenuRow Menu(MenuId id, std::optional<MenuId> parent, const char* caption, const char* name,
             void (*onOpen)(Match&, Presenter&, QWidget&) = nullptr) {
  // The values are matched to the row's members by position, so a change in the order of MenuRow's
  // members has to be carried into each helper here. The checkedIn and enabledIn members are not
  // listed and keep their defaults.
  return {Kind::Menu, id, parent, caption, name, false, "", onOpen};
}

// The parent is not optional here, so an item made this way belongs to a menu. The command is a
// plain function pointer: a lambda passed for it can capture nothing and must reach all it needs
// through the match, the presenter and the widget it is handed.
MenuRow Item(MenuId id, MenuId parent, const char* caption, const char* name,
             void (*command)(Match&, Presenter&, QWidget&)) {
  return {Kind::Item, id, parent, caption, name, false, "", command};
}

// The kind is still Item; the one difference from a plain item is the true in the row. Nothing
// here says when the mark is on: the two window templates below add a checkedIn for that, while
// the rows for the match's settings carry none.
MenuRow Check(MenuId id, MenuId parent, const char* caption, const char* name,
              void (*command)(Match&, Presenter&, QWidget&)) {
  return {Kind::Item, id, parent, caption, name, true, "", command};
}

// An item with no parent sits on the bar itself and runs its command directly, with no menu to
// open first. About and < Pass > are made this way.
MenuRow BarItem(MenuId id, const char* caption, const char* name,
                void (*command)(Match&, Presenter&, QWidget&)) {
  return {Kind::Item, id, std::nullopt, caption, name, false, "", command};
}

// The row comes in by value and goes back changed, so this wraps the result of any other helper,
// as Normal's row does around WindowSizeItem with "Ctrl+0". Rows that are not wrapped keep the
// empty shortcut.
MenuRow WithShortcut(MenuRow row, const char* keys) {
  row.shortcut = keys;
  return row;
}

// The window a menu's command runs in; none for a widget that is no game window.
WindowParts* WindowOf(QWidget& w) {
  return dynamic_cast<WindowParts*>(&w);
}
const WindowParts* WindowOf(const QWidget& w) {
  return dynamic_cast<const WindowParts*>(&w);
}

// An item of the Window Size menu: choosing it sets that size, and its mark is on exactly
// when the window has that size and is not fitted, so the four marks behave as radio items.
// A size whose window would not lie wholly on the screen at the present desktop scale is
// greyed.
template <WindowSize size>
MenuRow WindowSizeItem(MenuId id, const char* caption, const char* name) {
  MenuRow row =
      Check(id, MenuId::WindowSizeMenu, caption, name, [](Match&, Presenter&, QWidget& w) {
        if (auto* window = WindowOf(w)) window->Sizing().SetWindowSize(size);
      });
  row.checkedIn = [](const QWidget& w) {
    const auto* window = WindowOf(w);
    return window != nullptr && !window->Sizing().FitToWindow() &&
           window->Sizing().CurrentWindowSize() == size;
  };
  row.enabledIn = [](const QWidget& w) {
    const auto* window = WindowOf(w);
    return window == nullptr || window->Sizing().SizeFitsScreen(size);
  };
  return row;
}

// The switches the window holds itself, each in the part of it that owns it.
enum class Switch : uint8_t {
  AnimateMoves,
  ShowMoveList,
  AnnounceMoves,
  FitToWindow,
  Remember,
  ShowMoveValues
};

bool SwitchOn(const WindowParts& window, Switch which) {
  switch (which) {
    case Switch::AnimateMoves:
      return window.AnimateMoves();
    case Switch::ShowMoveList:
      return window.MoveListSide().ShowMoveList();
    case Switch::AnnounceMoves:
      return window.AnnounceMoves();
    case Switch::FitToWindow:
      return window.Sizing().FitToWindow();
    case Switch::Remember:
      return window.Remembered().RememberSettings();
    case Switch::ShowMoveValues:
      return window.ShowMoveValues();
  }
  return false;
}

void SetSwitch(WindowParts& window, Switch which, bool on) {
  switch (which) {
    case Switch::AnimateMoves:
      window.SetAnimateMoves(on);
      return;
    case Switch::ShowMoveList:
      window.MoveListSide().SetShowMoveList(on);
      return;
    case Switch::AnnounceMoves:
      window.SetAnnounceMoves(on);
      return;
    case Switch::FitToWindow:
      window.Sizing().SetFitToWindow(on);
      return;
    case Switch::Remember:
      window.Remembered().SetRememberSettings(on);
      return;
    case Switch::ShowMoveValues:
      window.SetShowMoveValues(on);
      return;
  }
}

// An item of the Board Look menu: choosing it takes that look, and its mark is on exactly
// when the board has it, so the three behave as radio items.
template <BoardLook look>
MenuRow BoardLookItem(MenuId id, const char* caption, const char* name) {
  MenuRow row = Check(id, MenuId::BoardLookMenu, caption, name, [](Match&, Presenter&, QWidget& w) {
    if (auto* window = WindowOf(w)) window->SetBoardLook(look);
  });
  row.checkedIn = [](const QWidget& w) {
    const auto* window = WindowOf(w);
    return window != nullptr && window->Look() == look;
  };
  return row;
}

// A switch the window holds itself: choosing the item flips it, and its mark reads it.
template <Switch which>
MenuRow WindowSwitch(MenuId id, MenuId parent, const char* caption, const char* name) {
  MenuRow row = Check(id, parent, caption, name, [](Match&, Presenter&, QWidget& w) {
    if (auto* window = WindowOf(w)) SetSwitch(*window, which, !SwitchOn(*window, which));
  });
  row.checkedIn = [](const QWidget& w) {
    const auto* window = WindowOf(w);
    return window != nullptr && SwitchOn(*window, which);
  };
  return row;
}

// The id is borrowed from another row, so an id alone does not pick out one row: Hint is carried
// by both the item and a separator, and the kind or the name tells them apart. The parent is given
// separately because the borrowed row may lie in another menu, as SkillIdiot does for a separator
// of Options.
MenuRow Separator(MenuId after, MenuId parent, const char* name) {
  return {Kind::Separator, after, parent, "-", name, false, "", nullptr};
}

}  // namespace

const std::vector<MenuRow>& GameMenuTable() {
  static const std::vector<MenuRow> table{
      Menu(MenuId::GameMenu, std::nullopt,
           //: The first menu: the game in play, saved games, openings, boards.
           QT_TRANSLATE_NOOP("ui::Menu", "&Game"), "menuGame",
           [](Match&, Presenter& p, QWidget&) { p.LockGameMenuSettings(); }),
      WithShortcut(
          Item(MenuId::NewGame, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "&New Game"),
               "menuNewGame", [](Match& m, Presenter&, QWidget&) { m.NewGame(); }),
          "Ctrl+N"),
      WithShortcut(
          Item(MenuId::UndoMove, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "&Undo Move"),
               "menuUndoMove", [](Match& m, Presenter&, QWidget&) { m.UndoMove(); }),
          "Ctrl+Z"),
      WithShortcut(
          Item(MenuId::RedoMove, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "Re&do Move"),
               "menuRedoMove", [](Match& m, Presenter&, QWidget&) { m.RedoMove(); }),
          "Ctrl+Shift+Z"),
      WithShortcut(
          Item(MenuId::Hint, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "&Hint"), "menuHint",
               [](Match&, Presenter&, QWidget& w) {
                 if (auto* window = WindowOf(w)) window->ShowHint();
               }),
          "Ctrl+H"),
      Separator(MenuId::Hint, MenuId::GameMenu, "separatorBeforeSavedGames"),
      WithShortcut(Item(MenuId::SaveGame, MenuId::GameMenu,
                        QT_TRANSLATE_NOOP("ui::Menu", "&Save Game…"), "menuSaveGame",
                        [](Match&, Presenter&, QWidget& w) {
                          if (auto* window = WindowOf(w)) window->SavedGames().ChooseFileAndSave();
                        }),
                   "Ctrl+S"),
      WithShortcut(Item(MenuId::OpenGame, MenuId::GameMenu,
                        QT_TRANSLATE_NOOP("ui::Menu", "&Open Game…"), "menuOpenGame",
                        [](Match&, Presenter&, QWidget& w) {
                          if (auto* window = WindowOf(w)) window->SavedGames().ChooseFileAndOpen();
                        }),
                   "Ctrl+O"),
      Item(MenuId::ReviewGame, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "Re&view Game"),
           "menuReviewGame",
           [](Match&, Presenter&, QWidget& w) {
             if (auto* window = WindowOf(w)) window->ReviewGame();
           }),
      Item(MenuId::Statistics, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "S&tatistics…"),
           "menuStatistics",
           [](Match&, Presenter&, QWidget& w) {
             if (auto* window = WindowOf(w)) window->ShowStatistics();
           }),
      Separator(MenuId::NewGame, MenuId::GameMenu, "separatorBeforeOpenings"),
      Check(MenuId::ModernOpening, MenuId::GameMenu,
            QT_TRANSLATE_NOOP("ui::Menu", "&Modern Opening"), "menuModernOpening",
            [](Match& m, Presenter&, QWidget&) { m.SetModernOpening(true); }),
      Check(MenuId::RandomOpening, MenuId::GameMenu,
            QT_TRANSLATE_NOOP("ui::Menu", "&Random Opening"), "menuRandomOpening",
            [](Match& m, Presenter&, QWidget&) { m.SetModernOpening(false); }),
      Separator(MenuId::RandomOpening, MenuId::GameMenu, "separatorBeforeSizes"),
      Check(MenuId::Board8x8, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "&8 x 8 Board"),
            "menuBoard8x8", [](Match& m, Presenter&, QWidget&) { m.SetBoardSize(8); }),
      Check(MenuId::Board10x10, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "&10 x 10 Board"),
            "menuBoard10x10", [](Match& m, Presenter&, QWidget&) { m.SetBoardSize(10); }),
      Check(MenuId::Board16x16, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "1&6 x 16 Board"),
            "menuBoard16x16", [](Match& m, Presenter&, QWidget&) { m.SetBoardSize(16); }),
      Check(MenuId::Board20x20, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "&20 x 20 Board"),
            "menuBoard20x20", [](Match& m, Presenter&, QWidget&) { m.SetBoardSize(20); }),
      Separator(MenuId::Board20x20, MenuId::GameMenu, "separatorBeforeQuit"),
      WithShortcut(Item(MenuId::Quit, MenuId::GameMenu, QT_TRANSLATE_NOOP("ui::Menu", "&Quit"),
                        "menuQuit", [](Match&, Presenter&, QWidget&) { QCoreApplication::quit(); }),
                   "Ctrl+Q"),

      Menu(MenuId::OptionsMenu, std::nullopt, QT_TRANSLATE_NOOP("ui::Menu", "&Options"),
           "menuOptions", [](Match&, Presenter& p, QWidget&) { p.LockOptionsMenuSettings(); }),
      Check(MenuId::Player1First, MenuId::OptionsMenu,
            //: Player 1 moves first in a new game.
            QT_TRANSLATE_NOOP("ui::Menu", "Player1 1st"), "menuPlayer1First",
            [](Match& m, Presenter&, QWidget&) { m.SetFirstPlayer(engine::Player1); }),
      Check(MenuId::Player2First, MenuId::OptionsMenu,
            //: Player 2 (the computer, or the second person) moves first in a new game.
            QT_TRANSLATE_NOOP("ui::Menu", "Player2 1st"), "menuPlayer2First",
            [](Match& m, Presenter&, QWidget&) { m.SetFirstPlayer(engine::Player2); }),
      Separator(MenuId::Player2First, MenuId::OptionsMenu, "separatorBeforeTwoPerson"),
      Check(MenuId::TwoPerson, MenuId::OptionsMenu,
            //: Two people play each other: Player 2 is a person, not the computer.
            QT_TRANSLATE_NOOP("ui::Menu", "Player 2 = Human"), "menuTwoPerson",
            [](Match& m, Presenter&, QWidget&) { m.ToggleTwoPersonMode(); }),
      Separator(MenuId::TwoPerson, MenuId::OptionsMenu, "separatorBeforeColour"),
      Check(MenuId::BlackForPlayer1, MenuId::OptionsMenu,
            QT_TRANSLATE_NOOP("ui::Menu", "Black for Player 1"), "menuBlackForPlayer1",
            [](Match& m, Presenter&, QWidget&) { m.TogglePlayer1Colour(); }),
      Menu(MenuId::SkillMenu, MenuId::OptionsMenu,
           //: The submenu of the computer's playing strength.
           QT_TRANSLATE_NOOP("ui::Menu", "Skill"), "menuSkill"),
      Check(MenuId::SkillMaster, MenuId::SkillMenu,
            QT_TRANSLATE_NOOP("ui::Menu", "&Master Computer"), "menuSkillMaster",
            [](Match& m, Presenter&, QWidget&) { m.SetSkill(engine::Skill::Master); }),
      Check(MenuId::SkillExpert, MenuId::SkillMenu,
            QT_TRANSLATE_NOOP("ui::Menu", "&Expert Computer"), "menuSkillExpert",
            [](Match& m, Presenter&, QWidget&) { m.SetSkill(engine::Skill::Expert); }),
      Check(MenuId::SkillGood, MenuId::SkillMenu, QT_TRANSLATE_NOOP("ui::Menu", "&Good Computer"),
            "menuSkillGood",
            [](Match& m, Presenter&, QWidget&) { m.SetSkill(engine::Skill::Good); }),
      Check(MenuId::SkillFair, MenuId::SkillMenu, QT_TRANSLATE_NOOP("ui::Menu", "&Fair Computer"),
            "menuSkillFair",
            [](Match& m, Presenter&, QWidget&) { m.SetSkill(engine::Skill::Fair); }),
      Check(MenuId::SkillPoor, MenuId::SkillMenu, QT_TRANSLATE_NOOP("ui::Menu", "&Poor Computer"),
            "menuSkillPoor",
            [](Match& m, Presenter&, QWidget&) { m.SetSkill(engine::Skill::Poor); }),
      Check(MenuId::SkillIdiot, MenuId::SkillMenu,
            //: The weakest skill: it plays at random.
            QT_TRANSLATE_NOOP("ui::Menu", "&Idiot Computer"), "menuSkillIdiot",
            [](Match& m, Presenter&, QWidget&) { m.SetSkill(engine::Skill::Idiot); }),
      // The aids. Sound has no key: Ctrl+S means saving everywhere else.
      Separator(MenuId::SkillIdiot, MenuId::OptionsMenu, "separatorBeforeAids"),
      WithShortcut(Check(MenuId::ShowLegalMoves, MenuId::OptionsMenu,
                         QT_TRANSLATE_NOOP("ui::Menu", "Show &Legal Moves"), "menuShowLegalMoves",
                         [](Match& m, Presenter&, QWidget&) { m.ToggleShowLegalMoves(); }),
                   "Ctrl+L"),
      WithShortcut(Check(MenuId::MarkLastMove, MenuId::OptionsMenu,
                         QT_TRANSLATE_NOOP("ui::Menu", "Mark Last &Move"), "menuMarkLastMove",
                         [](Match& m, Presenter&, QWidget&) { m.ToggleMarkLastMove(); }),
                   "Ctrl+M"),
      // Master's value of each legal square, from a search of the window's own.
      WindowSwitch<Switch::ShowMoveValues>(MenuId::ShowMoveValues, MenuId::OptionsMenu,
                                           QT_TRANSLATE_NOOP("ui::Menu", "Show Move &Values"),
                                           "menuShowMoveValues"),
      Check(MenuId::PassAutomatically, MenuId::OptionsMenu,
            QT_TRANSLATE_NOOP("ui::Menu", "&Pass Automatically"), "menuPassAutomatically",
            [](Match& m, Presenter&, QWidget&) { m.TogglePassAutomatically(); }),
      Check(MenuId::Sound, MenuId::OptionsMenu,
            //: Sound on or off (the clicks and the result's tune).
            QT_TRANSLATE_NOOP("ui::Menu", "&Sound"), "menuSound",
            [](Match& m, Presenter&, QWidget&) { m.ToggleSound(); }),
      WindowSwitch<Switch::AnimateMoves>(MenuId::AnimateMoves, MenuId::OptionsMenu,
                                         QT_TRANSLATE_NOOP("ui::Menu", "&Animate Moves"),
                                         "menuAnimateMoves"),
      WindowSwitch<Switch::ShowMoveList>(MenuId::ShowMoveList, MenuId::OptionsMenu,
                                         QT_TRANSLATE_NOOP("ui::Menu", "Show Move Lis&t"),
                                         "menuShowMoveList"),
      // For a screen reader; on by default only while one listens (ui/MoveAnnouncer.h).
      WindowSwitch<Switch::AnnounceMoves>(MenuId::AnnounceMoves, MenuId::OptionsMenu,
                                          QT_TRANSLATE_NOOP("ui::Menu", "Annou&nce Moves"),
                                          "menuAnnounceMoves"),
      // Ctrl+0 always means Normal, so Normal shows it; Ctrl++ and Ctrl+- step from the size
      // there is, and belong to no one item (ui/WindowSizeShortcuts.h).
      // Opening it refreshes the greying of the sizes, for the screen the window is on now.
      Menu(MenuId::WindowSizeMenu, MenuId::OptionsMenu,
           QT_TRANSLATE_NOOP("ui::Menu", "&Window Size"), "menuWindowSize",
           [](Match&, Presenter&, QWidget&) {}),
      WithShortcut(WindowSizeItem<WindowSize::Normal>(MenuId::WindowNormal,
                                                      //: A window size.
                                                      QT_TRANSLATE_NOOP("ui::Menu", "&Normal"),
                                                      "menuWindowNormal"),
                   "Ctrl+0"),
      WindowSizeItem<WindowSize::Large>(MenuId::WindowLarge,
                                        //: A window size.
                                        QT_TRANSLATE_NOOP("ui::Menu", "&Large"), "menuWindowLarge"),
      WindowSizeItem<WindowSize::Largest>(MenuId::WindowLargest,
                                          //: A window size, the largest of the three.
                                          QT_TRANSLATE_NOOP("ui::Menu", "Lar&gest"),
                                          "menuWindowLargest"),
      WindowSwitch<Switch::FitToWindow>(MenuId::FitToWindow, MenuId::WindowSizeMenu,
                                        QT_TRANSLATE_NOOP("ui::Menu", "&Fit to Window"),
                                        "menuFitToWindow"),
      Menu(MenuId::BoardLookMenu, MenuId::OptionsMenu, QT_TRANSLATE_NOOP("ui::Menu", "&Board Look"),
           "menuBoardLook"),
      BoardLookItem<BoardLook::Stone>(MenuId::LookStone, QT_TRANSLATE_NOOP("ui::Menu", "&Stone"),
                                      "menuLookStandard"),
      BoardLookItem<BoardLook::ClassicGreen>(MenuId::LookClassicGreen,
                                             QT_TRANSLATE_NOOP("ui::Menu", "&Classic Green"),
                                             "menuLookClassicGreen"),
      BoardLookItem<BoardLook::HighContrast>(MenuId::LookHighContrast,
                                             QT_TRANSLATE_NOOP("ui::Menu", "&High Contrast"),
                                             "menuLookHighContrast"),
      Separator(MenuId::BoardLookMenu, MenuId::OptionsMenu, "separatorBeforeRemember"),
      WindowSwitch<Switch::Remember>(MenuId::RememberSettings, MenuId::OptionsMenu,
                                     QT_TRANSLATE_NOOP("ui::Menu", "&Remember Settings"),
                                     "menuRememberSettings"),

      BarItem(MenuId::About,
              //: An item on the menu bar itself: opens the About box.
              QT_TRANSLATE_NOOP("ui::Menu", "&About"), "menuAbout",
              [](Match&, Presenter&, QWidget& w) { ShowAboutBox(&w); }),
      BarItem(MenuId::Pass,
              //: An item on the menu bar itself: the person passes (has no square to play).
              QT_TRANSLATE_NOOP("ui::Menu", "< Pass >"), "menuPass",
              [](Match& m, Presenter&, QWidget&) { m.Pass(); }),

      // Rightmost, as on every desktop.
      Menu(MenuId::HelpMenu, std::nullopt, QT_TRANSLATE_NOOP("ui::Menu", "&Help"), "menuHelp"),
      WithShortcut(
          Item(MenuId::HowToPlay, MenuId::HelpMenu, QT_TRANSLATE_NOOP("ui::Menu", "How to &Play"),
               "menuHowToPlay", [](Match&, Presenter&, QWidget& w) { help::ShowHowToPlay(&w); }),
          "F1"),
  };
  return table;
}

}  // namespace ui
