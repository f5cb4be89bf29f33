// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of "Show Move List": the side window's lines, its highlight, and going to a turn.
#include <gtest/gtest.h>

#include <QTest>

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
  ASSERT_TRUE(w.ShowMoveList());
  EXPECT_TRUE(h.Action("menuShowMoveList")->isChecked());
  ui::MoveListWindow& list = *w.MoveList();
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
  EXPECT_FALSE(w.ShowMoveList());
  EXPECT_FALSE(h.Action("menuShowMoveList")->isChecked());
}

}  // namespace
