// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's libFuzzer target: input bytes become clicks, menu commands and timer ticks on
// an engine::Game, and every state after each is checked as the window's event fuzzer does.
//
// The first four bytes seed the game's draws; then each byte picks an operation and the
// bytes after it its arguments. A broken rule is printed and aborts, so libFuzzer keeps the
// input that shows it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CheckingView.h"
#include "GameChecker.h"
#include "InputBytes.h"
#include "MenuModel.h"
#include "ReferenceRules.h"
#include "SeededRandom.h"
#include "engine/Game.h"

namespace enginefuzz {

namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;

constexpr std::array<MenuId, 7> GameMenuItems{
    MenuId::NewGame,    MenuId::ModernOpening, MenuId::RandomOpening, MenuId::Board8x8,
    MenuId::Board10x10, MenuId::Board16x16,    MenuId::Board20x20};
constexpr std::array<MenuId, 9> OptionsMenuItems{
    MenuId::Player1First,    MenuId::Player2First, MenuId::TwoPerson,
    MenuId::BlackForPlayer1, MenuId::SkillExpert,  MenuId::SkillGood,
    MenuId::SkillFair,       MenuId::SkillPoor,    MenuId::SkillIdiot};

class FuzzRun {
 public:
  explicit FuzzRun(InputBytes& input)
      : input_(input), random_(input.Word()), game_(view_, random_) {
    view_.Attach(&game_);
  }

  void Run() {
    game_.StartUp();
    Report("start-up", checker_.StartUp(game_.State()));
    while (!input_.Done()) Step();
  }

 private:
  const engine::GameState& S() const { return game_.State(); }

  // A person's click on square (row, col), which may lie off the board.
  void ClickSquare(int row, int col) {
    model_.BoardReleased();
    const engine::GameState before = S();
    game_.PlaySquare(static_cast<int16_t>(row), static_cast<int16_t>(col));
    NoteIfPersonMoved(before);
  }

  // A release anywhere, in board units, turned into a square as the window does.
  void Release(float x, float y) {
    model_.BoardReleased();
    const engine::GameState before = S();
    const engine::Square square = engine::SquareAt(x, y, S().BoardSize());
    game_.PlaySquare(square.row, square.col);
    NoteIfPersonMoved(before);
  }

  // A person's move or pass can be taken back, so the menu model expects Undo from then on.
  void NoteIfPersonMoved(const engine::GameState& before) {
    if (S().TurnNo != before.TurnNo || S().PassCount != before.PassCount) {
      model_.PersonMoved(before);
    }
  }

  // Whether a user could choose the item now, with its menu just opened.
  bool Reachable(MenuId item) const {
    const engine::MenuState& m = S().Menus;
    const bool isSkill = item >= MenuId::SkillExpert && item <= MenuId::SkillIdiot;
    return m[item].Enabled && (!isSkill || m[MenuId::SkillMenu].Enabled);
  }

  // What the window's menu table does for each item.
  void Give(MenuId item) {
    switch (item) {
      case MenuId::NewGame:
        game_.NewGame();
        break;
      case MenuId::ModernOpening:
        game_.SetModernOpening(true);
        break;
      case MenuId::RandomOpening:
        game_.SetModernOpening(false);
        break;
      case MenuId::Board8x8:
      case MenuId::Board10x10:
      case MenuId::Board16x16:
      case MenuId::Board20x20:
        game_.SetBoardSize(static_cast<int16_t>(invariants::BoardSizeOf(item)));
        break;
      case MenuId::Player1First:
        game_.SetFirstPlayer(Player1);
        break;
      case MenuId::Player2First:
        game_.SetFirstPlayer(Player2);
        break;
      case MenuId::TwoPerson:
        game_.ToggleTwoPersonMode();
        break;
      case MenuId::BlackForPlayer1:
        game_.TogglePlayer1Colour();
        break;
      case MenuId::SkillExpert:
      case MenuId::SkillGood:
      case MenuId::SkillFair:
      case MenuId::SkillPoor:
      case MenuId::SkillIdiot:
        game_.SetSkill(
            static_cast<int16_t>(static_cast<int>(item) - static_cast<int>(MenuId::SkillExpert)));
        break;
      case MenuId::Pass: {
        const engine::GameState before = S();
        game_.Pass();
        NoteIfPersonMoved(before);
        break;
      }
      default:
        break;  // Quit, About and the menus themselves are the window's alone
    }
  }

  void Choose(MenuId command, invariants::EventReport& report) {
    if (!Reachable(command)) return;
    const int sizeBefore = S().BoardSize();
    Give(command);
    report.newGameExpected = invariants::StartsNewGame(command, sizeBefore);
    report.firstPlayerChosen = command == MenuId::Player1First || command == MenuId::Player2First;
    model_.CommandGiven(command, report.newGameExpected, S());
  }

  void Step() {
    invariants::EventReport report;
    const int boxesBefore = view_.ResultBoxes();
    const uint8_t operation = input_.Byte();
    std::string what;
    switch (operation % 16) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4: {
        // A person plays a legal square, or passes by clicking when there is none.
        const bool person = S().WhoseMove == Player1 || S().TwoPersonMode();
        const std::vector<reference::Square> legal =
            reference::LegalSquares(reference::Position::Of(S()), S().PlayerDisc[S().WhoseMove]);
        reference::Square square{1, 1};
        if (!legal.empty()) {
          square = legal[input_.Byte() % legal.size()];
          if (person && !S().GameOver) report.legalClick = square;
        }
        what = "play (" + std::to_string(square.first) + ", " + std::to_string(square.second) + ")";
        ClickSquare(square.first, square.second);
        break;
      }
      case 5: {
        // Any square, the frame and beyond it included.
        const int span = S().BoardSize() + 8;
        const int row = input_.Byte() % span - 4;
        const int col = input_.Byte() % span - 4;
        input_.Byte();  // once the button and shift keys, which every release ignores
        what = "click (" + std::to_string(row) + ", " + std::to_string(col) + ")";
        ClickSquare(row, col);
        break;
      }
      case 6: {
        const float x = input_.AnyFloat();
        const float y = input_.AnyFloat();
        what = "release at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        Release(x, y);
        break;
      }
      case 7:
      case 8: {
        // A run of ticks, each checked like any other event.
        const int ticks = input_.Byte() % 20 + 1;
        for (int i = 0; i < ticks; ++i) {
          if (!view_.TimerEnabled()) break;
          invariants::EventReport tick;
          tick.ticksDelivered = 1;
          const int boxes = view_.ResultBoxes();
          game_.ComputerReplyTick();
          Finish(tick, boxes, "tick");
        }
        return;
      }
      case 9:
        game_.LockGameMenuSettings();
        model_.GameMenuOpened(S());
        Choose(GameMenuItems[input_.Byte() % GameMenuItems.size()], report);
        what = "Game menu";
        break;
      case 10:
        game_.LockOptionsMenuSettings();
        model_.OptionsMenuOpened(S());
        Choose(OptionsMenuItems[input_.Byte() % OptionsMenuItems.size()], report);
        what = "Options menu";
        break;
      case 11:
        Choose(MenuId::Pass, report);
        what = "< Pass >";
        break;
      case 12:
        game_.RedrawAll();
        what = "click on the window";
        break;
      case 13:
        game_.StatusPanelRepainted();
        what = "status panel repainted";
        break;
      case 14:
        game_.RedrawBoard();
        what = "board repainted";
        break;
      case 15:
        if (operation & 16) {
          game_.LockGameMenuSettings();
          model_.GameMenuOpened(S());
        } else {
          game_.LockOptionsMenuSettings();
          model_.OptionsMenuOpened(S());
        }
        what = "a menu opened and closed";
        break;
    }
    Finish(report, boxesBefore, what);
  }

  void Finish(invariants::EventReport report, int boxesBefore, const std::string& what) {
    report.resultBoxes = view_.ResultBoxes() - boxesBefore;
    report.resultTitle = view_.ResultTitle();
    report.resultText = view_.ResultText();
    report.timerActive = view_.TimerEnabled();
    std::vector<std::string> failures = checker_.AfterEvent(S(), report);
    model_.EventSeen(S());
    // The window-size marks are the window's own (ui::MenuRow::checkedIn): with no window the
    // size never leaves Normal, which is what a window would mark.
    engine::MenuState shown = S().Menus;
    shown[MenuId::WindowNormal].Checked = true;
    for (const std::string& line : model_.Compare(shown, S())) failures.push_back(line);
    for (const std::string& line : view_.TakeFailures()) failures.push_back(line);
    if (view_.TimerEnabled() != S().TimerEnabled) {
      failures.push_back("the game and its timer disagree on whether it runs");
    }
    Report(what, failures);
    ++events_;
  }

  void Report(const std::string& what, const std::vector<std::string>& failures) const {
    if (failures.empty()) return;
    std::fprintf(stderr, "tavolen engine fuzzer: after event %ld (%s):\n", events_, what.c_str());
    for (const std::string& failure : failures) std::fprintf(stderr, "  %s\n", failure.c_str());
    std::abort();
  }

  InputBytes& input_;
  SeededRandom random_;
  CheckingView view_;
  engine::Game game_;
  invariants::GameChecker checker_;
  invariants::MenuModel model_;
  long events_ = 0;
};

}  // namespace

}  // namespace enginefuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  enginefuzz::InputBytes input(data, size);
  enginefuzz::FuzzRun(input).Run();
  return 0;
}
