// SPDX-License-Identifier: GPL-3.0-or-later
// The events of a fuzzing session: what the user does with the mouse and the menus.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>

#include "FuzzSession.h"
#include "ReferenceRules.h"
#include "WeightedChoice.h"
#include "WindowChecks.h"

namespace window_driving {

namespace {

using engine::MenuId;
using invariants::EventReport;

// How often the user opens the menus and lets the timer run before choosing the item.
constexpr double HesitateChance = 0.15;

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::string Point(QPoint p) {
  return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
}

std::string ButtonName(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return "left";
    case Qt::RightButton:
      return "right";
    case Qt::MiddleButton:
      return "middle";
    case Qt::BackButton:
      return "back";
    default:
      return "forward";
  }
}

}  // namespace

void FuzzSession::PlaySquare(WindowEvent& report, std::string& done) {
  const engine::Match& match = driver_->Match();
  const std::vector<reference::Square> legal =
      reference::LegalSquares(reference::Position::Of(match.Now()), match.Now().Mover());
  reference::Square square{Between(1, match.BoardSize()), Between(1, match.BoardSize())};
  if (!match.Over() && match.PersonToMove() && !legal.empty()) {
    square = legal[static_cast<size_t>(Between(0, static_cast<int>(legal.size()) - 1))];
    report.legalClick = square;
  }
  const QPoint centre = driver_->SquareCentre(square.first, square.second);
  const Qt::MouseButton button = Chance(0.8) ? Qt::LeftButton : AnyButton();
  done = std::string(report.legalClick ? "play" : "click") + " square (" +
         std::to_string(square.first) + "," + std::to_string(square.second) + ") " +
         ButtonName(button);
  Release(centre, centre, button, AnyModifiers());
}

void FuzzSession::RandomRelease(std::string& done) {
  const QRect inside = driver_->BoardInside();
  const QRect control = driver_->BoardControl();
  QPoint press = AnyPointIn(inside);
  QPoint release = press;
  const int where = Between(0, 99);
  std::string region;
  if (where < 35) {
    region = "board";
  } else if (where < 45) {
    // Right of the last column, where the drawing area goes on past the grid, and the
    // border beyond it.
    press = release = {Between(inside.right() - 4, control.right()),
                       Between(inside.top(), inside.bottom())};
    region = "right strip";
  } else if (where < 50) {
    // Along the bottom: the last pixel rows of the drawing area and the border below them.
    press = release = {Between(inside.left(), inside.right()),
                       Between(inside.bottom() - 1, control.bottom())};
    region = "bottom strip";
  } else if (where < 55) {
    // The border round the drawing area, on every side.
    do {
      press = AnyPointIn(control);
    } while (inside.contains(press));
    release = press;
    region = "board border";
  } else if (where < 80) {
    // A drag from the board to far outside the window, in any direction.
    static constexpr std::array<QPoint, 8> Directions{
        {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    const QPoint direction = Directions[static_cast<size_t>(Between(0, 7))];
    const double distance = std::pow(10.0, std::uniform_real_distribution<double>(0, 6)(random_));
    release = press + direction * static_cast<int>(distance);
    region = "drag out";
  } else {
    // Anywhere else on the window: the labels, the status panel, the strip, the surface.
    const QRect client = driver_->Client();
    do {
      press = AnyPointIn(client);
    } while (driver_->OnBoard(press));
    release = Chance(0.7) ? press : AnyPointIn(client);
    region = "window";
  }
  const Qt::MouseButton button = AnyButton();
  done =
      "release " + ButtonName(button) + " " + region + " " + Point(press) + "->" + Point(release);
  Release(press, release, button, AnyModifiers());
}

MenuId FuzzSession::PickCommand(bool newGameWanted) {
  if (newGameWanted) {
    return PickWeighted<MenuId>(random_, {{5, MenuId::NewGame},
                                          {1, MenuId::ModernOpening},
                                          {1, MenuId::RandomOpening},
                                          {1, MenuId::Board8x8},
                                          {1, MenuId::Board10x10},
                                          {1, MenuId::Board16x16},
                                          {1, MenuId::Board20x20}});
  }
  // The window sizes come seldom, and Normal most: at a larger size every later repaint and
  // check of the screen works on up to four times the pixels, so the run stays at Normal for
  // most of its events.
  return PickWeighted<MenuId>(
      random_,
      {{2, MenuId::Player1First},     {2, MenuId::Player2First},   {1.5, MenuId::TwoPerson},
       {2, MenuId::BlackForPlayer1},  {0.5, MenuId::SkillMaster},  {0.5, MenuId::SkillExpert},
       {0.5, MenuId::SkillGood},      {0.5, MenuId::SkillFair},    {0.5, MenuId::SkillPoor},
       {0.5, MenuId::SkillIdiot},     {0.3, MenuId::About},        {3, MenuId::Pass},
       {2.5, MenuId::UndoMove},       {1.5, MenuId::RedoMove},     {0.5, MenuId::Hint},
       {0.4, MenuId::ShowLegalMoves}, {0.4, MenuId::MarkLastMove}, {0.3, MenuId::Sound},
       {0.5, MenuId::Board8x8},       {0.5, MenuId::Board10x10},   {0.5, MenuId::Board16x16},
       {0.5, MenuId::Board20x20},     {0.8, MenuId::WindowNormal}, {0.1, MenuId::WindowLarge},
       {0.1, MenuId::WindowLargest}});
}

void FuzzSession::GiveCommand(MenuId command, WindowEvent& report, std::string& done) {
  if (!driver_->OpenMenusFor(command, model_)) {
    done = std::string("cannot reach (greyed) ") + engine::MenuIdName(command);
    return;
  }
  const bool fromMenu = command != MenuId::About && command != MenuId::Pass;
  if (fromMenu && Chance(HesitateChance)) {
    // The menus stay open while the timer runs; the item is chosen by the next event.
    hesitating_ = command;
    const int ticks = Between(1, 20);
    for (int i = 0; i < ticks && driver_->Tick(); ++i) ++report.ticksDelivered;
    done = std::string("open the menus for ") + engine::MenuIdName(command) + " and wait " +
           std::to_string(report.ticksDelivered) + " ticks";
    return;
  }
  FinishChoice(command, report, done);
}

void FuzzSession::FinishChoice(MenuId command, WindowEvent& report, std::string& done) {
  const int sizeBefore = driver_->Match().BoardSize();
  const long aboutBoxesBefore = answerer_.OtherModals();
  const invariants::GameSeen before = driver_->Seen();
  const bool chosen = driver_->ChooseOpened(command);
  done = std::string(chosen ? "choose " : "cannot choose (greyed) ") + engine::MenuIdName(command);
  if (!chosen) return;
  if (command == MenuId::Pass) NoteIfPersonMoved(before);
  if (command == MenuId::UndoMove) {
    report.undone = true;
    const std::optional<invariants::GameSeen> recorded = model_.UndoGiven(before);
    if (!recorded) {
      report.otherFailure = "Undo Move was enabled with no person's move to take back";
    } else if (const std::string d =
                   invariants::DifferencesFromRecorded(driver_->Seen(), *recorded);
               !d.empty()) {
      report.otherFailure = "after Undo Move the game is not as before that move: " + d;
    }
  }
  if (command == MenuId::RedoMove) {
    report.undone = true;  // the checker takes its books over as after an undo
    const std::optional<invariants::GameSeen> undone = model_.RedoGiven(before);
    if (!undone) {
      report.otherFailure = "Redo Move was enabled with nothing undone to put back";
    } else if (const std::string d = invariants::DifferencesFromRecorded(driver_->Seen(), *undone);
               !d.empty()) {
      report.otherFailure = "after Redo Move the game is not as before the undo: " + d;
    }
  }
  const bool newGame = invariants::StartsNewGame(command, sizeBefore);
  report.newGameExpected = newGame;
  report.firstPlayerChosen = command == MenuId::Player1First || command == MenuId::Player2First;
  model_.CommandGiven(command, newGame, driver_->Seen());
  if (command == MenuId::About && answerer_.OtherModals() != aboutBoxesBefore + 1) {
    report.otherFailure = "About did not open a modal box";
  }
}

void FuzzSession::NoteIfPersonMoved(const invariants::GameSeen& before) {
  const engine::Match& after = driver_->Match();
  if (after.TurnNumber() != before.turnNo || after.Now().Passes() != before.Passes()) {
    model_.PersonMoved(before);
  }
}

void FuzzSession::OpenMenusOnly(std::string& done) {
  const int which = Between(0, 2);
  QMenu* menu = which == 0   ? driver_->GameMenu()
                : which == 1 ? driver_->OptionsMenu()
                             : driver_->SkillMenu();
  if (which == 0) {
    driver_->OpenMenu(menu);
    model_.GameMenuOpened(driver_->Seen());
  } else {
    driver_->OpenMenu(driver_->OptionsMenu());
    model_.OptionsMenuOpened(driver_->Seen());
    if (which == 2 && menu->menuAction()->isEnabled()) driver_->OpenMenu(menu);
  }
  done = "open and close " + menu->objectName().toStdString();
}

void FuzzSession::PressKey(std::string& done) {
  struct Key {
    Qt::Key key;
    const char* name;
  };
  static constexpr std::array<Key, 8> Keys{{{Qt::Key_Left, "Left"},
                                            {Qt::Key_Right, "Right"},
                                            {Qt::Key_Up, "Up"},
                                            {Qt::Key_Down, "Down"},
                                            {Qt::Key_Home, "Home"},
                                            {Qt::Key_End, "End"},
                                            {Qt::Key_Return, "Enter"},
                                            {Qt::Key_Space, "Space"}}};
  const Key& key = Keys[static_cast<size_t>(Between(0, static_cast<int>(Keys.size()) - 1))];
  done = std::string("key ") + key.name;
  ui::BoardView& board = driver_->Board();
  const bool plays =
      (key.key == Qt::Key_Return || key.key == Qt::Key_Space) && board.Cursor().Visible();
  // Playing the cursor's square is a release on the board: it fixes Player 1's colour.
  if (plays) model_.BoardReleased();
  const invariants::GameSeen before = driver_->Seen();
  board.setFocus();
  QTest::keyClick(&board, key.key);
  if (plays) NoteIfPersonMoved(before);
}

void FuzzSession::ClickWindowSurface(std::string& done) {
  const std::vector<QPoint>& bare = driver_->BareSurface();
  const QPoint point = bare[static_cast<size_t>(Between(0, static_cast<int>(bare.size()) - 1))];
  done = "click the window at " + Point(point);
  Release(point, point, Qt::LeftButton, Qt::NoModifier);
}

std::vector<std::string> FuzzSession::RepaintAndCompare(std::string& done) {
  done = "repaint";
  const bool wasOver = driver_->Match().Over();
  std::vector<std::string> failures;
  // What is on the screen before a full repaint shows whether every change was redrawn.
  const std::string stale = CompareBoardOnScreen(*driver_);
  if (!stale.empty()) failures.push_back("before a repaint, " + stale);
  driver_->Repaint();
  const std::string repainted = CompareBoardOnScreen(*driver_);
  if (!repainted.empty()) failures.push_back("after a repaint, " + repainted);
  Append(failures, Check(EventReport{}, wasOver));
  return failures;
}

std::vector<std::string> FuzzSession::QuitAndStartAgain(std::string& done) {
  done = "quit, then start the program again";
  std::vector<std::string> failures;
  // Quit ends the application's event loop, so the command is given inside one, with a
  // guard that ends it with another code should Quit fail to.
  QTimer::singleShot(0, window_.get(), [this] {
    driver_->OpenMenu(driver_->GameMenu());
    QAction* quit = driver_->Action(MenuId::Quit);
    if (quit->isEnabled()) {
      quit->trigger();
    } else {
      QCoreApplication::exit(2);
    }
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(3); });
  guard.start(10000);
  const int code = QApplication::exec();
  if (code == 2) failures.push_back("Quit is greyed");
  if (code == 3) failures.push_back("Quit did not end the event loop");
  CloseWindow();
  Append(failures, OpenWindow());
  return failures;
}

}  // namespace window_driving
