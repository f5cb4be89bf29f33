// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what the real window shows and compares it with the game it owns.
#include "WindowChecks.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include "ui/BoardMarks.h"

namespace window_driving {

namespace {

using engine::MenuId;

}  // namespace

// Casts the numbers from 0 up to MenuIdCount to ids, so each id in that range must have an action
// in the window.
engine::MenuState ShownMenus(const WindowDriver& driver) {
  engine::MenuState m;
  for (size_t i = 0; i < engine::MenuIdCount; ++i) {
    const auto id = static_cast<MenuId>(i);
    const QAction* action = driver.Action(id);
    m[id] = {action->isChecked(), action->isEnabled()};
  }
  m.Player2Label = driver.Labels().player2->text().toStdString();
  return m;
}

// An empty result means that none of the listed items is greyed.
std::vector<std::string> CheckAlwaysAvailable(const WindowDriver& driver) {
  std::vector<std::string> greyed;
  for (const MenuId id : {MenuId::NewGame, MenuId::Quit, MenuId::TwoPerson, MenuId::About,
                          MenuId::Pass, MenuId::SkillMaster, MenuId::SkillExpert, MenuId::SkillGood,
                          MenuId::SkillFair, MenuId::SkillPoor, MenuId::SkillIdiot}) {
    if (!driver.Action(id)->isEnabled()) {
      greyed.push_back(std::string(engine::MenuIdName(id)) + " is greyed");
    }
  }
  return greyed;
}

// The three tests are independent, so one fault can give several lines: an empty, hidden strip
// after a game's end, where the presenter has "Game Over", fails the first and the third.
std::vector<std::string> CheckLabels(const WindowDriver& driver, bool gameJustEnded) {
  std::vector<std::string> differences;
  const QLabel* strip = driver.Labels().feedback;
  if (strip->text().toStdString() != driver.Presenter().FeedbackText()) {
    differences.push_back("the feedback strip reads \"" + strip->text().toStdString() +
                          "\" where the presenter has \"" + driver.Presenter().FeedbackText() +
                          "\"");
  }
  // Hidden and empty must agree. isHidden() tells whether the strip itself was hidden, whatever
  // the state of its parents.
  if (strip->isHidden() != strip->text().isEmpty()) {
    differences.push_back(std::string("the feedback strip is ") +
                          (strip->isHidden() ? "hidden with" : "shown without") + " a text");
  }
  if (gameJustEnded && (strip->isHidden() || strip->text() != QStringLiteral("Game Over"))) {
    differences.push_back("the feedback strip reads \"" + strip->text().toStdString() +
                          "\" after the end of a game");
  }
  return differences;
}

std::string CompareBoardOnScreen(const WindowDriver& driver) {
  WindowDriver::Settle();
  ui::GameWindow& window = driver.Window();
  const QRect control = driver.BoardControl();
  // Grabs the pixels from the screen instead of asking the board to render itself, so a repaint
  // that never happened shows up as a difference. The rectangle is in window coordinates, as is
  // the window id it goes with.
  const QImage image =
      window.windowHandle()
          ->screen()
          ->grabWindow(window.winId(), control.x(), control.y(), control.width(), control.height())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
  const engine::Match& match = window.match();
  const engine::Presenter& presenter = window.presenter();
  // With the aids on, the centre of a square the person may play shows a dot of that
  // person's colour, and the last disc placed a red marker ('L'). The game checker holds the
  // marks to the rules; this holds the screen to the marks.
  std::vector<std::string> expected = match.Cells().Rows();
  // Squares count from 1 and the strings from 0: square (3, 4) is expected[2][3].
  for (const engine::Square& square : presenter.LegalMoveMarks()) {
    expected[static_cast<size_t>(square.row - 1)][static_cast<size_t>(square.col - 1)] =
        match.Now().Mover();
  }
  const engine::Square last = presenter.LastMoveMark();
  // Row 0 means there is no last move to mark. Written last, 'L' replaces the disc's own letter,
  // since the marker covers the disc's centre.
  if (last.row != 0) {
    expected[static_cast<size_t>(last.row - 1)][static_cast<size_t>(last.col - 1)] = 'L';
  }
  // The mask drops the alpha byte here and in the pixel read below, so that only red, green and
  // blue are compared.
  const QRgb lastMoveRed = ui::BoardMarks::LastMoveColour.rgb() & 0xFFFFFF;
  for (int row = 1; row <= match.BoardSize(); ++row) {
    for (int col = 1; col <= match.BoardSize(); ++col) {
      // SquareCentre gives window coordinates while the image starts at the control's corner: a
      // centre at (130, 90) with the control at (10, 20) is image pixel (120, 70).
      const QPoint pixel = driver.SquareCentre(row, col) - control.topLeft();
      const QRgb colour = image.pixel(pixel) & 0xFFFFFF;
      // Colours must match exactly. Any other colour counts as '.', so the board's background
      // needs no colour of its own here.
      const char shown = colour == 0x000000      ? 'B'
                         : colour == 0xFFFFFF    ? 'W'
                         : colour == lastMoveRed ? 'L'
                                                 : '.';
      const char wanted = expected[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
      if (shown != wanted) {
        // Stops at the first difference, going row by row, and names the square with its 1-based
        // numbers.
        return "square (" + std::to_string(row) + ", " + std::to_string(col) + ") should show '" +
               std::string(1, wanted) + "' but the screen shows '" + std::string(1, shown) + "'";
      }
    }
  }
  return "";
}

}  // namespace window_driving
