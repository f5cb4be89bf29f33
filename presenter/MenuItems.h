// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items the game knows of: one id per item, and the check mark and enabled state of each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "match/Skill.h"

namespace engine {

// Every item of the window's menus, submenus included, in the order the menus show them.
// The window's menu table gives each id its caption, its place and its command; the game
// keeps the state of each, except the marks and greying of the window's own items (the
// window sizes, Fit to Window, Animate Moves, Remember Settings; see ui::MenuRow::checkedIn
// and enabledIn): the game leaves their entries as they start. Adding an item: an id here (and its
// name below), a row in the window's table, and its command.
enum class MenuId : uint8_t {
  GameMenu,
  NewGame,
  UndoMove,
  RedoMove,
  Hint,
  SaveGame,
  OpenGame,
  ReviewGame,
  // The record of finished games; a window's own box.
  Statistics,
  ModernOpening,
  RandomOpening,
  Board8x8,
  Board10x10,
  Board16x16,
  Board20x20,
  Quit,
  OptionsMenu,
  Player1First,
  Player2First,
  TwoPerson,
  BlackForPlayer1,
  SkillMenu,
  SkillMaster,
  SkillExpert,
  SkillGood,
  SkillFair,
  SkillPoor,
  SkillIdiot,
  ShowLegalMoves,
  MarkLastMove,
  // Master's value on every legal square while a person is to move; the window's own switch.
  ShowMoveValues,
  PassAutomatically,
  Sound,
  AnimateMoves,
  ShowMoveList,
  // Spoken to a screen reader after each turn; the window's own switch.
  AnnounceMoves,
  WindowSizeMenu,
  WindowNormal,
  WindowLarge,
  WindowLargest,
  FitToWindow,
  // The board's looks (ui::BoardLook); the window's own, as the sizes are.
  BoardLookMenu,
  LookStone,
  LookClassicGreen,
  LookHighContrast,
  RememberSettings,
  About,
  Pass,
  HelpMenu,
  HowToPlay,
};

inline constexpr size_t MenuIdCount = static_cast<size_t>(MenuId::HowToPlay) + 1;

// The id's name as written above, for messages.
const char* MenuIdName(MenuId id);

// The Skill menu's item of each skill; Master's stands above Expert's.
constexpr MenuId SkillItem(Skill skill) {
  switch (skill) {
    case Skill::Master:
      return MenuId::SkillMaster;
    case Skill::Expert:
      return MenuId::SkillExpert;
    case Skill::Good:
      return MenuId::SkillGood;
    case Skill::Fair:
      return MenuId::SkillFair;
    case Skill::Poor:
      return MenuId::SkillPoor;
    case Skill::Idiot:
      break;
  }
  return MenuId::SkillIdiot;
}
// The skill an item of the Skill menu chooses; none for every other item.
constexpr std::optional<Skill> SkillChosenBy(MenuId id) {
  for (const Skill skill : AllSkills) {
    if (SkillItem(skill) == id) return skill;
  }
  return std::nullopt;
}

// The settings that may change only before the first move of a game or after its end. The
// lock is applied to each group as its menu opens; every other item is never greyed by it.
inline constexpr std::array<MenuId, 6> LockedInGameMenu{
    MenuId::ModernOpening, MenuId::RandomOpening, MenuId::Board8x8,
    MenuId::Board10x10,    MenuId::Board16x16,    MenuId::Board20x20};
inline constexpr std::array<MenuId, 2> LockedInOptionsMenu{MenuId::Player1First,
                                                           MenuId::Player2First};

// One item's check mark and enabled state.
struct MenuItem {
  bool Checked = false;
  bool Enabled = true;
  bool operator==(const MenuItem&) const = default;
};

// What the menus show: every item's state, and the caption of the label under Player 2's
// score, which follows the two-person item.
struct MenuState {
  MenuItem& operator[](MenuId id) { return Items[static_cast<size_t>(id)]; }
  const MenuItem& operator[](MenuId id) const { return Items[static_cast<size_t>(id)]; }
  bool operator==(const MenuState&) const = default;

  std::array<MenuItem, MenuIdCount> Items{};
  std::string Player2Label = "(Computer)";
};

}  // namespace engine
