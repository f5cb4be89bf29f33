// SPDX-License-Identifier: GPL-3.0-or-later
// One seeded run of random user events against the real game window, checked after each.
#include "FuzzSession.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <tuple>
#include <utility>

#include "CountingCuePlayer.h"
#include "WeightedChoice.h"
#include "WindowChecks.h"

namespace window_driving {

namespace {

using engine::MenuId;
using invariants::EventReport;

// Chance per step: QuitChance is drawn before RestartMidGameChance, and a finished game also gets
// NewGameAfterEndChance, so it stays on screen for about four more steps on average and its ended
// state gets events too.
constexpr double QuitChance = 1.0 / 5000;
constexpr double RestartMidGameChance = 1.0 / 1500;
constexpr double NewGameAfterEndChance = 0.25;

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// What Step draws from when no menu choice is pending and neither a quit nor a new game came up.
enum class EventKind { Play, Tick, Release, Command, OpenMenus, Repaint, FormClick, Key };

}  // namespace

// Opens no window: the first Step does. The answerer's callback can run whenever the event loop
// does, so WhileModalOpen checks driver_ before using it.
FuzzSession::FuzzSession(uint32_t seed)
    : random_(seed),
      cues_(std::make_shared<long>(0)),
      answerer_([this](QWidget* /*modal*/) { WhileModalOpen(); }) {}

void FuzzSession::WhileModalOpen() {
  // The user reads the box for a while: computerReplyTimer goes on ticking behind it.
  // None of its ticks may reach the game.
  if (!driver_ || !Chance(0.5)) return;
  // The turn is read before and after the ticks, and any difference counts as a failure. The
  // lambda reads the live match at each call, so the same code serves both times.
  const engine::Match& match = driver_->Match();
  const auto turn = [&match] {
    return std::make_tuple(match.ReplyTicks(), match.TurnNumber(), match.Now().Passes(),
                           match.ToMove());
  };
  const auto before = turn();
  const int ticks = Between(1, 20);
  // Stops early once Tick returns false, which means computerReplyTimer is no longer active.
  for (int i = 0; i < ticks && driver_->Tick(); ++i) {
    ++ticksInModals_;
    // Added to closed_ at once, although this window is still open. Totals copies closed_ and must
    // not add this count again.
    ++closed_.ticksWithBoxOpen;
  }
  // There is no caller to return a failure to from inside the answerer, so it is kept in
  // modalFailure_ until Step collects it.
  if (turn() != before) {
    modalFailure_ = "a tick delivered with a modal box open reached the game";
  }
}

FuzzSession::~FuzzSession() {
  CloseWindow();
}

std::vector<std::string> FuzzSession::OpenWindow() {
  window_ = std::make_unique<ui::GameWindow>(std::make_unique<CountingCuePlayer>(cues_), [] {});
  // The game's own draws follow the run's seed too; start-up draws nothing before this.
  window_->SeedRandom(static_cast<uint32_t>(random_()));
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) return {"the window was never exposed"};
  // The driver sets computerReplyTimer to a day-long interval, so from here on the timer fires
  // only through Tick.
  driver_ = std::make_unique<WindowDriver>(*window_);
  // Model and checker start afresh with the window. CloseWindow has to add up the old checker's
  // counts before this replaces it.
  model_ = invariants::MenuModel();
  checker_ = invariants::GameChecker();
  WindowDriver::Settle();
  const invariants::GameSeen seen = driver_->Seen();
  std::vector<std::string> failures = checker_.StartUp(seen);
  Append(failures, model_.Compare(ShownMenus(*driver_), seen));
  Append(failures, CheckAlwaysAvailable(*driver_));
  Append(failures, CheckLabels(*driver_, false));
  ++closed_.windows;
  return failures;
}

void FuzzSession::CloseWindow() {
  // Makes a second call harmless, such as the destructor's when no window is open.
  if (!window_) return;
  closed_.gamesFinished += checker_.GamesFinished();
  closed_.doubleForfeits += checker_.DoubleForfeits();
  closed_.gamesStarted += checker_.GamesStarted();
  closed_.moves += checker_.MovesChecked();
  closed_.passes += checker_.PassesChecked();
  // The driver holds a reference to the window and pointers to its children, so it goes first.
  // With driver_ empty, WhileModalOpen also returns at once.
  driver_.reset();
  window_.reset();
  WindowDriver::Settle();
}

RunTotals FuzzSession::Totals() const {
  // Closed windows' counts plus the open one's. The test on window_ keeps the last checker from
  // being counted twice after CloseWindow has added it to closed_.
  RunTotals totals = closed_;
  totals.events = events_;
  if (window_) {
    totals.gamesFinished += checker_.GamesFinished();
    totals.doubleForfeits += checker_.DoubleForfeits();
    totals.gamesStarted += checker_.GamesStarted();
    totals.moves += checker_.MovesChecked();
    totals.passes += checker_.PassesChecked();
  }
  return totals;
}

// Uses up a draw whatever the result, so adding or reordering calls changes what a seed does. The
// standard leaves the distributions' algorithms to the library, so another standard library may
// also give another run.
bool FuzzSession::Chance(double p) {
  return std::uniform_real_distribution<double>(0, 1)(random_) < p;
}

// Both ends are included, and low must not exceed high.
int FuzzSession::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

Qt::MouseButton FuzzSession::AnyButton() {
  // The weights add up to 100, so they read as percentages.
  return PickWeighted<Qt::MouseButton>(random_, {{60, Qt::LeftButton},
                                                 {18, Qt::RightButton},
                                                 {12, Qt::MiddleButton},
                                                 {5, Qt::BackButton},
                                                 {5, Qt::ForwardButton}});
}

Qt::KeyboardModifiers FuzzSession::AnyModifiers() {
  Qt::KeyboardModifiers modifiers;
  for (const Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    // Each modifier is drawn on its own, so combinations occur; about half the time (0.8 cubed,
    // 0.512) there is none.
    if (Chance(0.2)) modifiers |= m;
  }
  return modifiers;
}

QPoint FuzzSession::AnyPointIn(const QRect& rect) {
  // QRect's right() is left() + width() - 1, which suits Between: left 10 and width 5 give 10 to
  // 14. An empty rectangle would break Between's low <= high. Braces evaluate in order, so x is
  // drawn before y.
  return {Between(rect.left(), rect.right()), Between(rect.top(), rect.bottom())};
}

void FuzzSession::Release(QPoint press, QPoint release, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers) {
  // The release goes where the press went; one on the board fixes Player 1's colour.
  if (driver_->OnBoard(press)) model_.BoardReleased();
  const invariants::GameSeen before = driver_->Seen();
  driver_->PressAndRelease(press, release, button, modifiers);
  NoteIfPersonMoved(before);
}

std::vector<std::string> FuzzSession::Step(std::string& done) {
  if (!window_) {
    done = "start the program";
    return OpenWindow();
  }
  ++events_;
  const engine::Match& match = driver_->Match();
  // Read before the event, so that Check can tell a game that ended now from one already over.
  const bool wasOver = match.Over();
  // The answerer counts over the whole run; the difference taken after the event gives this
  // event's boxes.
  const long boxesBefore = answerer_.MessageBoxes();
  ticksInModals_ = 0;
  WindowEvent report;

  // Menus left open for an item come first, before any new event is drawn. The item is copied and
  // hesitating_ cleared before FinishChoice runs.
  if (hesitating_) {
    const MenuId command = *hesitating_;
    hesitating_.reset();
    FinishChoice(command, report, done);
  } else if (Chance(QuitChance)) {
    // Returns directly, since `match` belongs to the window being quit and the checks below must
    // not use it.
    return QuitAndStartAgain(done);
  } else if ((wasOver && Chance(NewGameAfterEndChance)) || Chance(RestartMidGameChance)) {
    GiveCommand(PickCommand(true), report, done);
  } else {
    // While the computer is to move, a tick weighs 60 against 71 for the rest, about 46% of draws,
    // so games get on. Otherwise it weighs 3 of 74, about 4%.
    const bool computerWaits =
        driver_->ComputerReplyTimer()->isActive() && !match.Over() && !match.PersonToMove();
    const EventKind kind =
        PickWeighted<EventKind>(random_, {{30, EventKind::Play},
                                          {computerWaits ? 60.0 : 3.0, EventKind::Tick},
                                          {14, EventKind::Release},
                                          {12, EventKind::Command},
                                          {4, EventKind::OpenMenus},
                                          {3, EventKind::Repaint},
                                          {2, EventKind::FormClick},
                                          {6, EventKind::Key}});
    switch (kind) {
      case EventKind::Play:
        PlaySquare(report, done);
        break;
      case EventKind::Tick:
        report.ticksDelivered = driver_->Tick() ? 1 : 0;
        done = report.ticksDelivered ? "tick" : "wait (computerReplyTimer stopped)";
        break;
      case EventKind::Release:
        RandomRelease(done);
        break;
      case EventKind::Command:
        GiveCommand(PickCommand(false), report, done);
        break;
      case EventKind::OpenMenus:
        OpenMenusOnly(done);
        break;
      case EventKind::Repaint:
        return RepaintAndCompare(done);
      case EventKind::FormClick:
        ClickWindowSurface(done);
        break;
      case EventKind::Key:
        PressKey(done);
        break;
    }
  }
  // Posted events are handled first, so the checks see the event's full effect.
  WindowDriver::Settle();
  // Ticks under a modal box count for nothing: the game must not have seen them.
  if (ticksInModals_ > 0) done += " (" + std::to_string(ticksInModals_) + " ticks with a box open)";
  report.resultBoxes = static_cast<int>(answerer_.MessageBoxes() - boxesBefore);
  // Title and text are those of the last box answered, perhaps in an earlier event; they belong to
  // this one only when resultBoxes is above 0.
  report.resultTitle = answerer_.LastTitle().toStdString();
  report.resultText = answerer_.LastText().toStdString();
  std::vector<std::string> failures = Check(report, wasOver);
  if (!report.otherFailure.empty()) failures.push_back(report.otherFailure);
  // Taken and cleared in one go, so the failure is reported once.
  if (!modalFailure_.empty()) failures.push_back(std::exchange(modalFailure_, std::string()));
  return failures;
}

std::vector<std::string> FuzzSession::Check(const EventReport& given, bool wasOver) {
  // Copying to the base type leaves out otherFailure, which Step adds itself.
  EventReport report = given;
  report.timerActive = driver_->ComputerReplyTimer()->isActive();
  const invariants::GameSeen s = driver_->Seen();
  std::vector<std::string> failures = checker_.AfterEvent(s, report);
  // The model learns of the event before its menus are compared, and both work from the same
  // snapshot as the checker.
  model_.EventSeen(s);
  Append(failures, model_.Compare(ShownMenus(*driver_), s));
  Append(failures, CheckAlwaysAvailable(*driver_));
  // A redo may put back a finished game, strip and all: that end came before this event.
  Append(failures, CheckLabels(*driver_, !wasOver && s.over && !report.undone));
  return failures;
}

}  // namespace window_driving
