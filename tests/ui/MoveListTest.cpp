// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of "Show Move List": the side window's lines, its highlight, and going to a turn.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <algorithm>

#include "WindowTestSupport.h"
#include "ui/MoveListWindow.h"

namespace {

using window_tests::WindowHarness;

TEST(MoveList, ListsTheTurnsHighlightsThePresentAndGoesBackAndForth) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  EXPECT_FALSE(h.Action("menuShowMoveList")->isChecked());
  h.Trigger("menuTwoPerson");
  h.Trigger("menuShowMoveList");
  ASSERT_TRUE(w.MoveListSide().ShowMoveList());
  EXPECT_TRUE(h.Action("menuShowMoveList")->isChecked());
  ui::MoveListWindow& list = *w.MoveListSide().MoveList();
  EXPECT_TRUE(list.Lines().isEmpty());
  EXPECT_EQ(list.SelectedLine(), -1);

  // Four turns by two people: each is listed as it is made.
  const std::vector<std::pair<int, int>> squares{{3, 4}, {3, 3}, {3, 2}, {2, 2}};
  for (const auto& [row, col] : squares) h.ClickSquare(row, col);
  const QStringList four{"1. White D3", "2. Black C3", "3. White B3", "4. Black B2"};
  ASSERT_EQ(list.Lines(), four);
  EXPECT_EQ(list.SelectedLine(), 3);

  struct Step {
    int line;      // clicked
    int selected;  // then highlighted
    int turnNo;    // the game's turn number after it
  };
  // Each person's move is its own undo record in two-person mode, so every line is reached.
  const std::vector<Step> steps{{1, 1, 3}, {0, 0, 2}, {3, 3, 5}, {2, 2, 4}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    list.ChooseLine(s.line);
    EXPECT_EQ(list.SelectedLine(), s.selected);
    EXPECT_EQ(h.Match().TurnNumber(), s.turnNo);
    EXPECT_EQ(w.match().TurnsMade().size(), static_cast<size_t>(s.selected) + 1);
    // The turns undone stay listed, to be redone.
    EXPECT_EQ(list.Lines(), four);
  }
  // A move made after an undo replaces the turns past it.
  h.Trigger("menuShowLegalMoves");
  std::optional<engine::Square> other;
  for (const engine::Square& s : w.presenter().LegalMoveMarks()) {
    if (!(s.row == 2 && s.col == 2)) other = s;
  }
  ASSERT_TRUE(other.has_value());
  h.ClickSquare(other->row, other->col);
  QStringList replaced = four;
  replaced.back() =
      QStringLiteral("4. Black %1%2").arg(QChar('A' + other->col - 1)).arg(other->row);
  EXPECT_EQ(list.Lines(), replaced);
  EXPECT_EQ(list.SelectedLine(), 3);

  // A new game empties it; closing the side window switches the item off.
  h.Trigger("menuNewGame");
  EXPECT_TRUE(list.Lines().isEmpty());
  list.close();
  WindowHarness::Settle();
  EXPECT_FALSE(w.MoveListSide().ShowMoveList());
  EXPECT_FALSE(h.Action("menuShowMoveList")->isChecked());
}

// The darkest pixel of the text on line `line` of the list, as the list draws it: 0 is black.
int DarkestInk(QListWidget& list, int line) {
  const QRect row = list.visualItemRect(list.item(line));
  const QImage image = list.viewport()->grab(row).toImage().convertToFormat(QImage::Format_RGB32);
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  }
  return darkest;
}

TEST(MoveList, TurnsThatCanBeRedoneAreGreyedUntilRedoneOrReplaced) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  h.Trigger("menuTwoPerson");
  h.Trigger("menuShowMoveList");
  ui::MoveListWindow& list = *w.MoveListSide().MoveList();
  auto& widget = *list.findChild<QListWidget*>(QStringLiteral("moveList"));
  for (const auto& [row, col] : std::vector<std::pair<int, int>>{{3, 4}, {3, 3}, {3, 2}, {2, 2}})
    h.ClickSquare(row, col);
  ASSERT_EQ(list.Lines().size(), 4);
  const auto undone = [&] {
    std::string marks;
    for (int i = 0; i < 4; ++i) marks += list.LineUndone(i) ? 'u' : 'p';
    return marks;
  };
  EXPECT_EQ(undone(), "pppp");
  list.ChooseLine(1);  // back to the position after the second turn
  EXPECT_EQ(undone(), "ppuu");
  // Drawn in grey, the turns played in the list's own text colour; a screen reader hears
  // the undone ones described so.
  EXPECT_LT(DarkestInk(widget, 0), 80);
  EXPECT_GT(DarkestInk(widget, 2), 100);
  EXPECT_GT(DarkestInk(widget, 3), 100);
  EXPECT_EQ(widget.item(3)->data(Qt::AccessibleDescriptionRole).toString(), "undone");
  EXPECT_EQ(widget.item(0)->data(Qt::AccessibleDescriptionRole).toString(), "");
  h.Trigger("menuRedoMove");
  EXPECT_EQ(undone(), "pppu");
  EXPECT_LT(DarkestInk(widget, 0), 80);
  EXPECT_GT(DarkestInk(widget, 3), 100);
  h.Trigger("menuRedoMove");
  EXPECT_EQ(undone(), "pppp");
  EXPECT_LT(DarkestInk(widget, 2), 80);
  // Undone, then replaced by another move: nothing is left to redo, nothing is grey.
  list.ChooseLine(2);
  EXPECT_EQ(undone(), "pppu");
  h.Trigger("menuUndoMove");
  h.Trigger("menuShowLegalMoves");
  const std::vector<engine::Square> legal = w.presenter().LegalMoveMarks();
  ASSERT_FALSE(legal.empty());
  h.ClickSquare(legal.front().row, legal.front().col);
  ASSERT_EQ(list.Lines().size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(list.LineUndone(i)) << i;
    EXPECT_EQ(widget.item(i)->data(Qt::AccessibleDescriptionRole).toString(), "") << i;
  }
  EXPECT_LT(DarkestInk(widget, 1), 80);
  list.close();
}

TEST(MoveList, ItsTextAndSizeGrowWithTheWindow) {
  WindowHarness h;
  h.Show();
  ui::GameWindow& w = h.Window();
  h.Trigger("menuShowMoveList");
  ui::MoveListWindow& list = *w.MoveListSide().MoveList();
  auto& widget = *list.findChild<QListWidget*>(QStringLiteral("moveList"));
  const QFontInfo normal(widget.font());
  const QSize normalSize = list.size();
  EXPECT_EQ(normalSize, QSize(ui::MoveListWindow::NormalWidth, ui::MoveListWindow::NormalHeight));
  struct Case {
    const char* item;
    double factor;
  };
  for (const Case& c : std::vector<Case>{
           {"menuWindowLarge", 1.5}, {"menuWindowLargest", 2.0}, {"menuWindowNormal", 1.0}}) {
    SCOPED_TRACE(c.item);
    h.Trigger(c.item);
    EXPECT_NEAR(QFontInfo(widget.font()).pixelSize(), normal.pixelSize() * c.factor, 1.0);
    EXPECT_NEAR(list.width(), normalSize.width() * c.factor, 1.0);
    EXPECT_NEAR(list.height(), normalSize.height() * c.factor, 1.0);
  }
  // Fitted, at the factor the layout has.
  w.Sizing().SetFitToWindow(true);
  w.resize(700, 700);
  WindowHarness::Settle();
  const double factor = list.Scale();
  EXPECT_GT(factor, 1.2);
  EXPECT_NEAR(QFontInfo(widget.font()).pixelSize(), normal.pixelSize() * factor, 1.0);
  EXPECT_NEAR(h.Label("player1Score")->font().pixelSize(), 32 * factor, 1.0);
  list.close();
}

}  // namespace
