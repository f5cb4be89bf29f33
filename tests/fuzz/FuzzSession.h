// SPDX-License-Identifier: GPL-3.0-or-later
// One seeded run of random user events against the real game window, checked after each.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameChecker.h"
#include "GameSeen.h"
#include "MenuModel.h"
#include "ModalAnswerer.h"
#include "WindowDriver.h"
#include "ui/GameWindow.h"

namespace window_driving {

// What a run has done so far, over every window it opened.
struct RunTotals {
  long events = 0;
  long gamesFinished = 0;
  long doubleForfeits = 0;
  long gamesStarted = 0;
  long moves = 0;
  long passes = 0;
  long windows = 0;
  long ticksWithBoxOpen = 0;
};

// An event's report to the game checker, and what the window itself got wrong.
struct WindowEvent : invariants::EventReport {
  std::string otherFailure;
};

// Owns a shown GameWindow (a new one after each Quit, as when the program is started again),
// the model of its menus and the game checker. Every random choice, the game's own draws
// included, follows the seed, so a run repeats itself event for event.
class FuzzSession {
 public:
  explicit FuzzSession(uint32_t seed);
  ~FuzzSession();
  FuzzSession(const FuzzSession&) = delete;
  FuzzSession& operator=(const FuzzSession&) = delete;

  // Does one random event and checks the window after it. `done` says what the event was;
  // the result holds one line per broken rule.
  std::vector<std::string> Step(std::string& done);

  RunTotals Totals() const;

 private:
  std::vector<std::string> OpenWindow();
  void CloseWindow();
  std::vector<std::string> Check(const invariants::EventReport& report, bool wasOver);

  // The events.
  void PlaySquare(WindowEvent& report, std::string& done);
  void RandomRelease(std::string& done);
  void GiveCommand(engine::MenuId command, WindowEvent& report, std::string& done);
  void FinishChoice(engine::MenuId command, WindowEvent& report, std::string& done);
  void OpenMenusOnly(std::string& done);
  void ClickWindowSurface(std::string& done);
  // A key of keyboard play on the board: an arrow, Home, End, Enter or Space.
  void PressKey(std::string& done);
  std::vector<std::string> QuitAndStartAgain(std::string& done);
  std::vector<std::string> RepaintAndCompare(std::string& done);
  void WhileModalOpen();
  engine::MenuId PickCommand(bool newGameWanted);

  // Random helpers.
  bool Chance(double p);
  int Between(int low, int high);
  Qt::MouseButton AnyButton();
  Qt::KeyboardModifiers AnyModifiers();
  QPoint AnyPointIn(const QRect& rect);
  void Release(QPoint press, QPoint release, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers);
  // A click or "< Pass >" from `before` that counted a move or a pass was a person's: the
  // computer only moves on a tick.
  void NoteIfPersonMoved(const invariants::GameSeen& before);

  std::mt19937 random_;
  std::shared_ptr<long> cues_;
  ModalAnswerer answerer_;
  std::unique_ptr<ui::GameWindow> window_;
  std::unique_ptr<WindowDriver> driver_;
  invariants::MenuModel model_;
  invariants::GameChecker checker_;
  RunTotals closed_;  // what windows already closed contributed
  long events_ = 0;
  int ticksInModals_ = 0;     // ticks delivered while a modal box was open, this event
  std::string modalFailure_;  // a tick under a modal box that reached the game
  std::optional<engine::MenuId> hesitating_;  // menus open for this item
};

}  // namespace window_driving
