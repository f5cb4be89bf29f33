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

using engine::Player1;
using engine::Player2;
using invariants::Command;

constexpr std::array<Command, 7> GameMenuItems{
    Command::NewGame, Command::ModernOpening, Command::RandomOpening, Command::Board8,
    Command::Board10, Command::Board16,       Command::Board20};
constexpr std::array<Command, 9> OptionsMenuItems{
    Command::Player1First,    Command::Player2First, Command::TwoPerson,
    Command::BlackForPlayer1, Command::Skill0,       Command::Skill1,
    Command::Skill2,          Command::Skill3,       Command::Skill4};

class FuzzRun {
 public:
  explicit FuzzRun(InputBytes& input)
      : input_(input), random_(input.Word()), game_(view_, random_) {
    view_.Attach(&game_);
  }

  void Run() {
    game_.Form_Load();
    Report("start-up", checker_.StartUp(game_.State()));
    while (!input_.Done()) Step();
  }

 private:
  const engine::GameState& S() const { return game_.State(); }

  // A release at the centre of square (row, col), which may lie off the board.
  void ClickSquare(int row, int col, int16_t button, int16_t shift) {
    const float size = game_.CellSize();
    Release(button, shift, (static_cast<float>(col) - 0.5f) * size,
            (static_cast<float>(row) - 0.5f) * size);
  }

  void Release(int16_t button, int16_t shift, float x, float y) {
    model_.BoardReleased();
    game_.Board_MouseUp(button, shift, x, y);
  }

  // Whether a user could choose the item now, with its menu just opened.
  bool Reachable(Command command) const {
    const engine::MenuState& m = S().Menus;
    switch (command) {
      case Command::ModernOpening:
        return m.menubarModern.Enabled;
      case Command::RandomOpening:
        return m.menubarRandom.Enabled;
      case Command::Board8:
        return m.menubar8x8.Enabled;
      case Command::Board10:
        return m.menubar10x10.Enabled;
      case Command::Board16:
        return m.menubar16x16.Enabled;
      case Command::Board20:
        return m.menubar20x20.Enabled;
      case Command::Player1First:
        return m.menubarHuman.Enabled;
      case Command::Player2First:
        return m.menubarComputer.Enabled;
      case Command::BlackForPlayer1:
        return m.mnuCor.Enabled;
      case Command::Skill0:
      case Command::Skill1:
      case Command::Skill2:
      case Command::Skill3:
      case Command::Skill4:
        return m.menuSkill.Enabled &&
               m.menubarSkill[static_cast<size_t>(command) - static_cast<size_t>(Command::Skill0)]
                   .Enabled;
      default:
        return true;
    }
  }

  // What the window does for each command.
  void Give(Command command) {
    switch (command) {
      case Command::NewGame:
        game_.menubarNewGame_Click();
        break;
      case Command::ModernOpening:
        game_.SetModernOpening(true);
        break;
      case Command::RandomOpening:
        game_.SetModernOpening(false);
        break;
      case Command::Board8:
      case Command::Board10:
      case Command::Board16:
      case Command::Board20:
        game_.SetBoardSize(static_cast<int16_t>(invariants::BoardSizeOf(command)));
        break;
      case Command::Player1First:
        game_.SetFirstPlayer(Player1);
        break;
      case Command::Player2First:
        game_.SetFirstPlayer(Player2);
        break;
      case Command::TwoPerson:
        game_.mnuPlayerHuman_Click();
        break;
      case Command::BlackForPlayer1:
        game_.mnuCor_Click();
        break;
      case Command::Skill0:
      case Command::Skill1:
      case Command::Skill2:
      case Command::Skill3:
      case Command::Skill4:
        game_.SetSkill(
            static_cast<int16_t>(static_cast<int>(command) - static_cast<int>(Command::Skill0)));
        break;
      case Command::Pass:
        game_.mnuPass_Click();
        break;
      case Command::Quit:
      case Command::About:
        break;  // the window's alone
    }
  }

  void Choose(Command command, invariants::EventReport& report) {
    if (!Reachable(command)) return;
    const int sizeBefore = S().BoardSize;
    Give(command);
    report.newGameExpected = invariants::StartsNewGame(command, sizeBefore);
    report.firstPlayerChosen = command == Command::Player1First || command == Command::Player2First;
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
            reference::LegalSquares(reference::Position::Of(S()), S().PlayerPc[S().WhoseMove]);
        reference::Square square{1, 1};
        if (!legal.empty()) {
          square = legal[input_.Byte() % legal.size()];
          if (person && !S().GameOver) report.legalClick = square;
        }
        what = "play (" + std::to_string(square.first) + ", " + std::to_string(square.second) + ")";
        ClickSquare(square.first, square.second, 1, 0);
        break;
      }
      case 5: {
        // Any square, the frame and beyond it included, with any button and shift state.
        const int span = S().BoardSize + 8;
        const int row = input_.Byte() % span - 4;
        const int col = input_.Byte() % span - 4;
        const uint8_t keys = input_.Byte();
        what = "click (" + std::to_string(row) + ", " + std::to_string(col) + ")";
        ClickSquare(row, col, static_cast<int16_t>(keys & 7), static_cast<int16_t>(keys >> 5));
        break;
      }
      case 6: {
        const float x = input_.AnyFloat();
        const float y = input_.AnyFloat();
        what = "release at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        Release(static_cast<int16_t>(operation >> 4), 0, x, y);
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
          game_.Timer1_Timer();
          Finish(tick, boxes, "tick");
        }
        return;
      }
      case 9:
        game_.menuGame_Click();
        model_.GameMenuOpened(S());
        Choose(GameMenuItems[input_.Byte() % GameMenuItems.size()], report);
        what = "Game menu";
        break;
      case 10:
        game_.menuOptions_Click();
        model_.OptionsMenuOpened(S());
        Choose(OptionsMenuItems[input_.Byte() % OptionsMenuItems.size()], report);
        what = "Options menu";
        break;
      case 11:
        Choose(Command::Pass, report);
        what = "< Pass >";
        break;
      case 12:
        game_.Form_Click();
        what = "click on the window";
        break;
      case 13:
        game_.MoveMsg_Paint();
        what = "status panel repainted";
        break;
      case 14:
        game_.Board_Paint();
        what = "board repainted";
        break;
      case 15:
        if (operation & 16) {
          game_.menuGame_Click();
          model_.GameMenuOpened(S());
        } else {
          game_.menuOptions_Click();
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
    for (const std::string& line : model_.Compare(S().Menus, S())) failures.push_back(line);
    for (const std::string& line : view_.TakeFailures()) failures.push_back(line);
    if (view_.TimerEnabled() != S().Timer1Enabled) {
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
