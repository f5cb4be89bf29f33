// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one whole game through the real window: a scripted person against the computer.
#include "SoakPlayer.h"

#include <QTimer>

#include "ReferenceRules.h"
#include "WindowChecks.h"

namespace soak {

namespace {

using engine::MenuId;

// The failure text in ComputerTurn spells this number out, so the two have to change together.
constexpr int TicksPerComputerMove = 15;

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

SoakPlayer::SoakPlayer(window_driving::WindowDriver& driver,
                       window_driving::ModalAnswerer& answerer, uint32_t seed)
    : driver_(driver), answerer_(answerer), random_(seed) {}

// Completes the report with what the window shows after the event, then has the checker and the
// menu model judge it. `boxesBefore` must be read before the event is triggered, or a box raised
// by the event would be missed: 3 before and 4 now makes one result box.
std::vector<std::string> SoakPlayer::Checked(invariants::EventReport report, long boxesBefore) {
  // The window repaints once a game, at its end, besides inside the result box: painting
  // every turn would spend the soak's time on the raster engine instead of on games.
  if (driver_.Match().Over() || report.newGameExpected) window_driving::WindowDriver::Settle();
  report.resultBoxes = static_cast<int>(answerer_.MessageBoxes() - boxesBefore);
  report.resultTitle = answerer_.LastTitle().toStdString();
  report.resultText = answerer_.LastText().toStdString();
  report.timerActive = driver_.ComputerReplyTimer()->isActive();
  // One snapshot serves both checker and model, so they judge the same state.
  const invariants::GameSeen seen = driver_.Seen();
  std::vector<std::string> failures = checker_.AfterEvent(seen, report);
  // The model takes in the event before its menus are compared with those on show.
  model_.EventSeen(seen);
  Append(failures, model_.Compare(window_driving::ShownMenus(driver_), seen));
  return failures;
}

std::vector<std::string> SoakPlayer::Choose(MenuId command) {
  const long boxes = answerer_.MessageBoxes();
  // Read ahead of the command, which may itself change the size; whether a new game is due is
  // judged against the old one.
  const int sizeBefore = driver_.Match().BoardSize();
  if (!driver_.Choose(command, model_)) {
    return {std::string("could not choose ") + engine::MenuIdName(command)};
  }
  invariants::EventReport report;
  report.newGameExpected = invariants::StartsNewGame(command, sizeBefore);
  report.firstPlayerChosen = command == MenuId::Player1First || command == MenuId::Player2First;
  // The model hears of the command after the window has carried it out, but before Checked reports
  // the event to it.
  model_.CommandGiven(command, report.newGameExpected, driver_.Seen());
  return Checked(report, boxes);
}

// Chooses only what differs from the running match, after the skill, which is chosen for every
// game. If both opening and size differ, each choice counts as a new game and the last one is
// played.
std::vector<std::string> SoakPlayer::Start(const GameSetup& setup) {
  std::vector<std::string> failures;
  // The start-up check runs once per player, before its first command alters the window.
  if (!started_) {
    started_ = true;
    failures = checker_.StartUp(driver_.Seen());
  }
  const engine::Match& match = driver_.Match();
  Append(failures, Choose(setup.skill));
  bool newGame = false;
  if (match.Settings().modernOpening != (setup.opening == MenuId::ModernOpening)) {
    Append(failures, Choose(setup.opening));
    newGame = true;
  }
  // `match` is a reference, so this sees the size as the earlier choices left it.
  if (match.BoardSize() != invariants::BoardSizeOf(setup.size)) {
    Append(failures, Choose(setup.size));
    newGame = true;
  }
  // With opening and size unchanged nothing has restarted the match, so a new game is asked for
  // outright.
  if (!newGame) Append(failures, Choose(MenuId::NewGame));
  return failures;
}

std::vector<std::string> SoakPlayer::HumanTurn() {
  const engine::Match& match = driver_.Match();
  const long boxes = answerer_.MessageBoxes();
  const std::vector<reference::Square> legal =
      reference::LegalSquares(reference::Position::Of(match.Now()), match.Disc(engine::Player1));
  invariants::EventReport report;
  reference::Square square{1, 1};  // with no legal square, any click passes
  if (!legal.empty()) {
    // The distribution includes both bounds, hence the - 1; the check for an empty list keeps that
    // from wrapping around.
    square = legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random_)];
    report.legalClick = square;
  }
  const QPoint centre = driver_.SquareCentre(square.first, square.second);
  model_.BoardReleased();
  // Taken before the click, so that the test below can tell whether the turn or pass count moved.
  const invariants::GameSeen before = driver_.Seen();
  driver_.ClickBoard(centre);
  // Every click here plays or passes, and so can be taken back.
  if (match.TurnNumber() != before.turnNo || match.Now().Passes() != before.Passes()) {
    model_.PersonMoved(before);
  }
  ++clicks_;
  return Checked(report, boxes);
}

std::vector<std::string> SoakPlayer::ComputerTurn() {
  const engine::Match& match = driver_.Match();
  const long boxes = answerer_.MessageBoxes();
  for (int tick = 0; tick < TicksPerComputerMove; ++tick) {
    if (!driver_.Tick()) return {"the computer is to move but computerReplyTimer is stopped"};
    ++ticks_;
    // Returns once the game is over or the turn has left the computer; while it stays to move,
    // ticking goes on within the same limit.
    if (match.Over() || match.ToMove() != engine::Player2) return Checked({}, boxes);
  }
  return {"the computer did not answer within 15 ticks"};
}

std::vector<std::string> SoakPlayer::PlayGame(const GameSetup& setup) {
  std::vector<std::string> failures = Start(setup);
  const engine::Match& match = driver_.Match();
  // Every turn makes a move or a pass, and two passes in a row end the game.
  const int turnLimit = 2 * match.BoardSize() * match.BoardSize() + 4;
  // The first failure ends the game, including one from Start, so `failures` is empty whenever a
  // turn overwrites it.
  for (int turn = 0; failures.empty() && !match.Over(); ++turn) {
    // On an 8 by 8 board the limit is 132, so turns 0 to 132 may run and the error reports 133.
    if (turn > turnLimit) return {"the game did not end after " + std::to_string(turn) + " turns"};
    failures = match.ToMove() == engine::Player1 ? HumanTurn() : ComputerTurn();
  }
  return failures;
}

}  // namespace soak
