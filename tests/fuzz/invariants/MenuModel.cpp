// SPDX-License-Identifier: GPL-3.0-or-later
// What the menus must show, worked out from the commands a user gave and the menus opened.
#include "MenuModel.h"

#include <array>
#include <utility>

#include "ReferenceRules.h"

namespace invariants {

namespace {

using engine::MenuId;

bool SettingsOpen(const GameSeen& state) {
  return state.over || state.turnNo == 1;
}

// The Skill menu's items, Master first, with the noise each one's skill adds.
constexpr std::array<std::pair<MenuId, int>, 6> SkillItems{{{MenuId::SkillMaster, 0},
                                                            {MenuId::SkillExpert, 0},
                                                            {MenuId::SkillGood, 100},
                                                            {MenuId::SkillFair, 200},
                                                            {MenuId::SkillPoor, 300},
                                                            {MenuId::SkillIdiot, 400}}};

}  // namespace

int BoardSizeOf(MenuId item) {
  switch (item) {
    case MenuId::Board8x8:
      return 8;
    case MenuId::Board10x10:
      return 10;
    case MenuId::Board16x16:
      return 16;
    case MenuId::Board20x20:
      return 20;
    default:
      return 0;
  }
}

bool StartsNewGame(MenuId item, int currentSize) {
  if (item == MenuId::NewGame || item == MenuId::ModernOpening || item == MenuId::RandomOpening) {
    return true;
  }
  const int size = BoardSizeOf(item);
  return size != 0 && size != currentSize;
}

void MenuModel::GameMenuOpened(const GameSeen& state) {
  gameMenuOpen_ = SettingsOpen(state);
}

void MenuModel::OptionsMenuOpened(const GameSeen& state) {
  optionsMenuOpen_ = SettingsOpen(state);
}

void MenuModel::CommandGiven(MenuId item, bool startedNewGame, const GameSeen& after) {
  switch (item) {
    case MenuId::ModernOpening:
      modern_ = true;
      break;
    case MenuId::RandomOpening:
      modern_ = false;
      break;
    case MenuId::Board8x8:
    case MenuId::Board10x10:
    case MenuId::Board16x16:
    case MenuId::Board20x20:
      size_ = BoardSizeOf(item);
      break;
    case MenuId::Player1First:
      player1First_ = true;
      break;
    case MenuId::Player2First:
      player1First_ = false;
      break;
    case MenuId::TwoPerson:
      twoPerson_ = !twoPerson_;
      break;
    case MenuId::BlackForPlayer1:
      black_ = !black_;
      // Before the first move the first-player marks follow the side that keeps the move.
      if (after.turnNo == 1) player1First_ = after.toMove == engine::Player1;
      // The turns undone were the other colours' players': nothing is left to redo.
      undone_.clear();
      break;
    case MenuId::SkillMaster:
    case MenuId::SkillExpert:
    case MenuId::SkillGood:
    case MenuId::SkillFair:
    case MenuId::SkillPoor:
    case MenuId::SkillIdiot:
      skillItem_ = item;
      break;
    case MenuId::ShowLegalMoves:
      legalMoves_ = !legalMoves_;
      break;
    case MenuId::MarkLastMove:
      lastMove_ = !lastMove_;
      break;
    case MenuId::Sound:
      sound_ = !sound_;
      break;
    case MenuId::WindowNormal:
    case MenuId::WindowLarge:
    case MenuId::WindowLargest:
      windowSize_ = static_cast<int>(item) - static_cast<int>(MenuId::WindowNormal);
      fitted_ = false;
      break;
    case MenuId::FitToWindow:
      // Leaving the mode goes back to the largest size the fitted window was not smaller
      // than; the window's size is not the model's to see, so only Normal is followed.
      if (fitted_) windowSize_ = 0;
      fitted_ = !fitted_;
      break;
    case MenuId::AnimateMoves:
      animate_ = !animate_;
      break;
    case MenuId::LookStone:
    case MenuId::LookClassicGreen:
    case MenuId::LookHighContrast:
      look_ = item;
      break;
    case MenuId::RememberSettings:
      remember_ = !remember_;
      break;
    default:  // commands and menus that set nothing the menus show
      break;
  }
  if (startedNewGame) {
    colourFree_ = true;
    recorded_.clear();
    undone_.clear();
  }
}

std::optional<GameSeen> MenuModel::UndoGiven(const GameSeen& now) {
  if (recorded_.empty()) return std::nullopt;
  GameSeen before = std::move(recorded_.back());
  recorded_.pop_back();
  undone_.push_back(now);
  TakeBack(before);
  return before;
}

std::optional<GameSeen> MenuModel::RedoGiven(const GameSeen& now) {
  if (undone_.empty()) return std::nullopt;
  GameSeen undone = std::move(undone_.back());
  undone_.pop_back();
  recorded_.push_back(now);
  TakeBack(undone);
  return undone;
}

void MenuModel::EventSeen(const GameSeen& state) {
  if (state.turnNo != turnSeen_ || state.Passes() != passesSeen_) undone_.clear();
  turnSeen_ = state.turnNo;
  passesSeen_ = state.Passes();
}

void MenuModel::TakeBack(const GameSeen& before) {
  turnSeen_ = before.turnNo;
  passesSeen_ = before.Passes();
  // The colour item and the lock come back as they were then: back before the first
  // release the colour may be changed again, and back at turn 1 the settings are free. The
  // colours go with the position they were played with.
  colourFree_ = before.menus[MenuId::BlackForPlayer1].Enabled;
  black_ = before.disc[engine::Player1] == engine::BlackMark;
  gameMenuOpen_ = before.menus[engine::LockedInGameMenu.front()].Enabled;
  optionsMenuOpen_ = before.menus[engine::LockedInOptionsMenu.front()].Enabled;
}

engine::MenuState MenuModel::Expected() const {
  // Every item not named here is enabled and unchecked: the commands, the top menus, and
  // the skill items themselves (their submenu is what greys).
  engine::MenuState m;
  m[MenuId::ModernOpening] = {modern_, gameMenuOpen_};
  m[MenuId::RandomOpening] = {!modern_, gameMenuOpen_};
  m[MenuId::Board8x8] = {size_ == 8, gameMenuOpen_};
  m[MenuId::Board10x10] = {size_ == 10, gameMenuOpen_};
  m[MenuId::Board16x16] = {size_ == 16, gameMenuOpen_};
  m[MenuId::Board20x20] = {size_ == 20, gameMenuOpen_};
  m[MenuId::Player1First] = {player1First_, optionsMenuOpen_};
  m[MenuId::Player2First] = {!player1First_, optionsMenuOpen_};
  m[MenuId::TwoPerson] = {twoPerson_, true};
  m[MenuId::BlackForPlayer1] = {black_, colourFree_};
  m[MenuId::SkillMenu] = {false, !twoPerson_};
  for (const auto& [item, spread] : SkillItems) m[item] = {item == skillItem_, true};
  m[MenuId::ShowLegalMoves] = {legalMoves_, true};
  m[MenuId::MarkLastMove] = {lastMove_, true};
  m[MenuId::Sound] = {sound_, true};
  // The window's size: one mark, never greyed by the lock or by two-person mode (a size
  // is greyed only on a screen too small for it, and the fuzzers' screen holds them all).
  for (int i = 0; i < 3; ++i) {
    m[static_cast<MenuId>(static_cast<int>(MenuId::WindowNormal) + i)] = {
        i == windowSize_ && !fitted_, true};
  }
  m[MenuId::FitToWindow] = {fitted_, true};
  m[MenuId::AnimateMoves] = {animate_, true};
  for (const MenuId look : {MenuId::LookStone, MenuId::LookClassicGreen, MenuId::LookHighContrast})
    m[look] = {look == look_, true};
  m[MenuId::RememberSettings] = {remember_, true};
  m[MenuId::UndoMove] = {false, !recorded_.empty()};
  m[MenuId::RedoMove] = {false, !undone_.empty()};
  m.Player2Label = twoPerson_ ? "(Human)" : "(Computer)";
  return m;
}

std::vector<std::string> MenuModel::Compare(const engine::MenuState& shown,
                                            const GameSeen& state) const {
  engine::MenuState e = Expected();
  e[MenuId::Hint].Enabled =
      !state.over && state.PersonToMove() &&
      !reference::LegalSquares(reference::Position::Of(state.position), state.position.Mover())
           .empty();
  std::vector<std::string> d;
  for (size_t i = 0; i < engine::MenuIdCount; ++i) {
    const auto id = static_cast<MenuId>(i);
    const std::string name = engine::MenuIdName(id);
    if (shown[id].Checked != e[id].Checked) {
      d.push_back(name + (shown[id].Checked ? " is checked" : " is unchecked"));
    }
    if (shown[id].Enabled != e[id].Enabled) {
      d.push_back(name + (shown[id].Enabled ? " is enabled" : " is greyed"));
    }
  }
  if (shown.Player2Label != e.Player2Label) {
    d.push_back("the Player 2 label reads " + shown.Player2Label);
  }

  if (state.settings.modernOpening != modern_)
    d.push_back("the game's opening is not the one chosen");
  if (state.BoardSize() != size_ || state.settings.boardSize != size_) {
    d.push_back("the board is not the size chosen");
  }
  if ((state.settings.firstPlayer == engine::Player1) != player1First_) {
    d.push_back("the first player is not the one chosen");
  }
  if (state.settings.showLegalMoves != legalMoves_ || state.settings.markLastMove != lastMove_ ||
      state.settings.sound != sound_) {
    d.push_back("the aids are not as chosen");
  }
  const bool master = skillItem_ == MenuId::SkillMaster;
  int spread = -1;
  for (const auto& [item, itemSpread] : SkillItems) {
    if (item == skillItem_) spread = itemSpread;
  }
  if (state.settings.Master() != master || state.settings.SkillSpread() != spread) {
    d.push_back("the skill is not the one chosen");
  }
  if (state.settings.twoPerson != twoPerson_) d.push_back("two-person mode is not as chosen");
  if ((state.disc[engine::Player1] == engine::BlackMark) != black_ ||
      state.settings.Player1Mark() != state.disc[engine::Player1]) {
    d.push_back("Player 1's colour is not the one chosen");
  }
  return d;
}

}  // namespace invariants
