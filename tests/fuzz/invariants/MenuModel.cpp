// What the menus must show, worked out from the commands a user gave and the menus opened.
#include "MenuModel.h"

#include <array>

namespace invariants {

namespace {

bool SettingsOpen(const engine::GameState& state) {
  return state.GameOver || state.TurnNo == 1;
}

void CompareItem(const char* name, const engine::MenuItem& shown, const engine::MenuItem& expected,
                 bool compareCheck, std::vector<std::string>& differences) {
  if (compareCheck && shown.Checked != expected.Checked) {
    differences.push_back(std::string(name) + (shown.Checked ? " is checked" : " is unchecked"));
  }
  if (shown.Enabled != expected.Enabled) {
    differences.push_back(std::string(name) + (shown.Enabled ? " is enabled" : " is greyed"));
  }
}

}  // namespace

const char* CommandName(Command command) {
  static constexpr std::array<const char*, CommandCount> names{
      "menubarNewGame", "menubarModern", "menubarRandom", "menubar8x8",    "menubar10x10",
      "menubar16x16",   "menubar20x20",  "menubarQuit",   "menubarHuman",  "menubarComputer",
      "mnuPlayerHuman", "mnuCor",        "menubarSkill0", "menubarSkill1", "menubarSkill2",
      "menubarSkill3",  "menubarSkill4", "mnuAbout",      "mnuPass"};
  return names[static_cast<size_t>(command)];
}

int BoardSizeOf(Command command) {
  switch (command) {
    case Command::Board8:
      return 8;
    case Command::Board10:
      return 10;
    case Command::Board16:
      return 16;
    case Command::Board20:
      return 20;
    default:
      return 0;
  }
}

bool StartsNewGame(Command command, int currentSize) {
  if (command == Command::NewGame || command == Command::ModernOpening ||
      command == Command::RandomOpening) {
    return true;
  }
  const int size = BoardSizeOf(command);
  return size != 0 && size != currentSize;
}

void MenuModel::GameMenuOpened(const engine::GameState& state) {
  gameMenuOpen_ = SettingsOpen(state);
}

void MenuModel::OptionsMenuOpened(const engine::GameState& state) {
  optionsMenuOpen_ = SettingsOpen(state);
}

void MenuModel::CommandGiven(Command command, bool startedNewGame, const engine::GameState& after) {
  switch (command) {
    case Command::ModernOpening:
      modern_ = true;
      break;
    case Command::RandomOpening:
      modern_ = false;
      break;
    case Command::Board8:
    case Command::Board10:
    case Command::Board16:
    case Command::Board20:
      size_ = BoardSizeOf(command);
      break;
    case Command::Player1First:
      player1First_ = true;
      break;
    case Command::Player2First:
      player1First_ = false;
      break;
    case Command::TwoPerson:
      twoPerson_ = !twoPerson_;
      break;
    case Command::BlackForPlayer1:
      black_ = !black_;
      // Before the first move the first-player marks follow the side that keeps the move.
      if (after.TurnNo == 1) player1First_ = after.WhoseMove == engine::Player1;
      break;
    case Command::Skill0:
    case Command::Skill1:
    case Command::Skill2:
    case Command::Skill3:
    case Command::Skill4:
      skill_ = static_cast<int>(command) - static_cast<int>(Command::Skill0);
      break;
    case Command::NewGame:
    case Command::Quit:
    case Command::About:
    case Command::Pass:
      break;
  }
  if (startedNewGame) colourFree_ = true;
}

engine::MenuState MenuModel::Expected() const {
  engine::MenuState m;
  m.menubarModern = {modern_, gameMenuOpen_};
  m.menubarRandom = {!modern_, gameMenuOpen_};
  m.menubar8x8 = {size_ == 8, gameMenuOpen_};
  m.menubar10x10 = {size_ == 10, gameMenuOpen_};
  m.menubar16x16 = {size_ == 16, gameMenuOpen_};
  m.menubar20x20 = {size_ == 20, gameMenuOpen_};
  m.menubarHuman = {player1First_, optionsMenuOpen_};
  m.menubarComputer = {!player1First_, optionsMenuOpen_};
  m.mnuPlayerHuman = {twoPerson_, true};
  m.mnuCor = {black_, colourFree_};
  m.menuSkill = {false, !twoPerson_};
  for (size_t i = 0; i < m.menubarSkill.size(); ++i) {
    m.menubarSkill[i] = {static_cast<int>(i) == skill_, true};
  }
  m.Label4_1 = twoPerson_ ? "(Human)" : "(Computer)";
  return m;
}

std::vector<std::string> MenuModel::Compare(const engine::MenuState& shown,
                                            const engine::GameState& state) const {
  const engine::MenuState e = Expected();
  std::vector<std::string> d;
  CompareItem("menubarModern", shown.menubarModern, e.menubarModern, true, d);
  CompareItem("menubarRandom", shown.menubarRandom, e.menubarRandom, true, d);
  CompareItem("menubar8x8", shown.menubar8x8, e.menubar8x8, true, d);
  CompareItem("menubar10x10", shown.menubar10x10, e.menubar10x10, true, d);
  CompareItem("menubar16x16", shown.menubar16x16, e.menubar16x16, true, d);
  CompareItem("menubar20x20", shown.menubar20x20, e.menubar20x20, true, d);
  CompareItem("menubarHuman", shown.menubarHuman, e.menubarHuman, true, d);
  CompareItem("menubarComputer", shown.menubarComputer, e.menubarComputer, true, d);
  CompareItem("mnuPlayerHuman", shown.mnuPlayerHuman, e.mnuPlayerHuman, true, d);
  CompareItem("mnuCor", shown.mnuCor, e.mnuCor, true, d);
  CompareItem("menuSkill", shown.menuSkill, e.menuSkill, false, d);
  for (size_t i = 0; i < e.menubarSkill.size(); ++i) {
    const std::string name = "menubarSkill" + std::to_string(i);
    CompareItem(name.c_str(), shown.menubarSkill[i], e.menubarSkill[i], true, d);
  }
  if (shown.Label4_1 != e.Label4_1) d.push_back("the Player 2 label reads " + shown.Label4_1);

  if (state.UseModern != modern_) d.push_back("the game's opening is not the one chosen");
  if (state.BoardSize != size_) d.push_back("the board is not the size chosen");
  if (state.SkillSpread != skill_ * 100) d.push_back("the skill is not the one chosen");
  if (state.TwoPersonMode() != twoPerson_) d.push_back("two-person mode is not as chosen");
  if ((state.PlayerPc[engine::Player1] == engine::BlackMark) != black_) {
    d.push_back("Player 1's colour is not the one chosen");
  }
  return d;
}

}  // namespace invariants
