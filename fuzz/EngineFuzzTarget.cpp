// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's libFuzzer target: input bytes become clicks, menu commands and timer ticks on
// an engine::Match shown through its engine::Presenter, and every state after each is checked
// as the window's event fuzzer does.
//
// The first four bytes seed the game's draws; then each byte picks an operation and the
// bytes after it its arguments. A broken rule is printed and aborts, so libFuzzer keeps the
// input that shows it.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CheckingView.h"
#include "GameChecker.h"
#include "GameSeen.h"
#include "InputBytes.h"
#include "MenuModel.h"
#include "ReferenceRules.h"
#include "SeededRandom.h"
#include "match/Match.h"
#include "presenter/Presenter.h"
#include "rules/BoardUnits.h"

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
      : input_(input), random_(input.Word()), match_(random_), presenter_(match_, view_) {
    view_.Attach(&match_, &presenter_);
  }

  void Run() {
    match_.StartUp();
    Report("start-up", checker_.StartUp(S()));
    while (!input_.Done()) Step();
  }

 private:
  invariants::GameSeen S() const {
    return invariants::See(match_, presenter_, view_.ScoreCaptions());
  }

  // A person's click on square (row, col), which may lie off the board.
  void ClickSquare(int row, int col) {
    model_.BoardReleased();
    const invariants::GameSeen before = S();
    match_.PlaySquare(static_cast<int16_t>(row), static_cast<int16_t>(col));
    NoteIfPersonMoved(before);
  }

  // A release anywhere, in board units, turned into a square as the window does.
  void Release(float x, float y) {
    model_.BoardReleased();
    const invariants::GameSeen before = S();
    const engine::Square square = engine::SquareAt(x, y, match_.BoardSize());
    match_.PlaySquare(square.row, square.col);
    NoteIfPersonMoved(before);
  }

  // A person's move or pass can be taken back, so the menu model expects Undo from then on.
  void NoteIfPersonMoved(const invariants::GameSeen& before) {
    if (match_.TurnNumber() != before.turnNo || match_.Now().Passes() != before.Passes()) {
      model_.PersonMoved(before);
    }
  }

  // Whether a user could choose the item now, with its menu just opened.
  bool Reachable(MenuId item) const {
    const engine::MenuState m = presenter_.Menus();
    const bool isSkill = item >= MenuId::SkillExpert && item <= MenuId::SkillIdiot;
    return m[item].Enabled && (!isSkill || m[MenuId::SkillMenu].Enabled);
  }

  // What the window's menu table does for each item.
  void Give(MenuId item) {
    switch (item) {
      case MenuId::NewGame:
        match_.NewGame();
        break;
      case MenuId::ModernOpening:
        match_.SetModernOpening(true);
        break;
      case MenuId::RandomOpening:
        match_.SetModernOpening(false);
        break;
      case MenuId::Board8x8:
      case MenuId::Board10x10:
      case MenuId::Board16x16:
      case MenuId::Board20x20:
        match_.SetBoardSize(static_cast<int16_t>(invariants::BoardSizeOf(item)));
        break;
      case MenuId::Player1First:
        match_.SetFirstPlayer(Player1);
        break;
      case MenuId::Player2First:
        match_.SetFirstPlayer(Player2);
        break;
      case MenuId::TwoPerson:
        match_.ToggleTwoPersonMode();
        break;
      case MenuId::BlackForPlayer1:
        match_.TogglePlayer1Colour();
        break;
      case MenuId::SkillExpert:
      case MenuId::SkillGood:
      case MenuId::SkillFair:
      case MenuId::SkillPoor:
      case MenuId::SkillIdiot:
        match_.SetSkill(*engine::SkillChosenBy(item));
        break;
      case MenuId::Pass: {
        const invariants::GameSeen before = S();
        match_.Pass();
        NoteIfPersonMoved(before);
        break;
      }
      default:
        break;  // Quit, About and the menus themselves are the window's alone
    }
  }

  void Choose(MenuId command, invariants::EventReport& report) {
    if (!Reachable(command)) return;
    const int sizeBefore = match_.BoardSize();
    Give(command);
    report.newGameExpected = invariants::StartsNewGame(command, sizeBefore);
    report.firstPlayerChosen = command == MenuId::Player1First || command == MenuId::Player2First;
    model_.CommandGiven(command, report.newGameExpected, S());
  }

  // Undo Move or Redo Move, chosen from the Game menu when enabled: the match must come back
  // as it was recorded before the person's move or before the undo.
  void TakeBack(MenuId command, invariants::EventReport& report) {
    presenter_.LockGameMenuSettings();
    model_.GameMenuOpened(S());
    if (!Reachable(command)) return;
    const invariants::GameSeen before = S();
    const bool undo = command == MenuId::UndoMove;
    view_.SetTakingBack(true);
    if (undo) {
      match_.UndoMove();
    } else {
      match_.RedoMove();
    }
    view_.SetTakingBack(false);
    report.undone = true;
    const std::optional<invariants::GameSeen> recorded =
        undo ? model_.UndoGiven(before) : model_.RedoGiven(before);
    if (!recorded) {
      takeBackFailures_.emplace_back(
          undo ? "Undo Move was enabled with no person's move to take back"
               : "Redo Move was enabled with nothing undone to put back");
      return;
    }
    const std::string d = invariants::DifferencesFromRecorded(S(), *recorded);
    if (!d.empty()) {
      takeBackFailures_.push_back(undo
                                      ? "after Undo Move the game is not as before that move: " + d
                                      : "after Redo Move the game is not as before the undo: " + d);
    }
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
        const bool person = match_.PersonToMove();
        const std::vector<reference::Square> legal =
            reference::LegalSquares(reference::Position::Of(match_.Now()), match_.Now().Mover());
        reference::Square square{1, 1};
        if (!legal.empty()) {
          square = legal[input_.Byte() % legal.size()];
          if (person && !match_.Over()) report.legalClick = square;
        }
        what = "play (" + std::to_string(square.first) + ", " + std::to_string(square.second) + ")";
        ClickSquare(square.first, square.second);
        break;
      }
      case 5: {
        // Any square, the frame and beyond it included.
        const int span = match_.BoardSize() + 8;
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
          match_.ComputerReplyTick();
          Finish(tick, boxes, "tick");
        }
        return;
      }
      case 9:
        presenter_.LockGameMenuSettings();
        model_.GameMenuOpened(S());
        Choose(GameMenuItems[input_.Byte() % GameMenuItems.size()], report);
        what = "Game menu";
        break;
      case 10:
        presenter_.LockOptionsMenuSettings();
        model_.OptionsMenuOpened(S());
        Choose(OptionsMenuItems[input_.Byte() % OptionsMenuItems.size()], report);
        what = "Options menu";
        break;
      case 11:
        Choose(MenuId::Pass, report);
        what = "< Pass >";
        break;
      case 12:
        presenter_.RedrawAll();
        what = "click on the window";
        break;
      case 13:
        presenter_.StatusPanelRepainted();
        what = "status panel repainted";
        break;
      case 14:
        TakeBack((operation & 16) ? MenuId::UndoMove : MenuId::RedoMove, report);
        what = (operation & 16) ? "Undo Move" : "Redo Move";
        break;
      case 15:
        if (operation & 16) {
          presenter_.LockGameMenuSettings();
          model_.GameMenuOpened(S());
        } else {
          presenter_.LockOptionsMenuSettings();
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
    const invariants::GameSeen seen = S();
    std::vector<std::string> failures = checker_.AfterEvent(seen, report);
    failures.insert(failures.end(), takeBackFailures_.begin(), takeBackFailures_.end());
    takeBackFailures_.clear();
    model_.EventSeen(seen);
    // The window-size marks are the window's own (ui::MenuRow::checkedIn): with no window the
    // size never leaves Normal, which is what a window would mark.
    engine::MenuState shown = seen.menus;
    shown[MenuId::WindowNormal].Checked = true;
    for (const std::string& line : model_.Compare(shown, seen)) failures.push_back(line);
    for (const std::string& line : view_.TakeFailures()) failures.push_back(line);
    if (view_.TimerEnabled() != seen.replyTimerRunning) {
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
  engine::Match match_;
  engine::Presenter presenter_;
  invariants::GameChecker checker_;
  invariants::MenuModel model_;
  std::vector<std::string> takeBackFailures_;  // what the last Undo or Redo Move brought back wrong
  long events_ = 0;
};

}  // namespace

}  // namespace enginefuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  enginefuzz::InputBytes input(data, size);
  enginefuzz::FuzzRun(input).Run();
  return 0;
}
