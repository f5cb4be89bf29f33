// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the board as a screen reader reads it: a table of named squares, focus and renames.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <string>
#include <vector>

#include "AccessibleEventLog.h"
#include "WindowTestSupport.h"

namespace {

using window_tests::AccessibleEventLog;
using window_tests::WindowHarness;

// The start of the modern opening at any size, as rows of text ('B', 'W', '.'), row 1 first.
std::vector<std::string> StartRows(int size) {
  std::vector<std::string> rows(static_cast<size_t>(size), std::string(size, '.'));
  const auto m = static_cast<size_t>(size / 2);
  rows[m - 1][m - 1] = rows[m][m] = 'B';
  rows[m - 1][m] = rows[m][m - 1] = 'W';
  return rows;
}

QString ExpectedName(const std::vector<std::string>& rows, int row, int col) {
  const char disc = rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
  const char* word = disc == 'B' ? "black" : disc == 'W' ? "white" : "empty";
  return QStringLiteral("%1%2, %3").arg(QChar(u'A' + col - 1)).arg(row).arg(word);
}

QAccessibleInterface* Table(WindowHarness& h) {
  return QAccessible::queryAccessibleInterface(h.Board());
}

QAccessibleInterface* Cell(WindowHarness& h, int row, int col) {
  return Table(h)->tableInterface()->cellAt(row - 1, col - 1);
}

// Asks every cell for its name once, as a screen reader walking the table does; only cells
// asked for are watched for changes.
void ReadEveryCell(WindowHarness& h) {
  QAccessibleInterface* table = Table(h);
  for (int i = 0; i < table->childCount(); ++i) (void)table->child(i)->text(QAccessible::Name);
}

void FocusWindow(WindowHarness& h) {
  h.Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Window()));
  h.Board()->setFocus();
  WindowHarness::Settle();
}

TEST(AccessibleBoard, EveryBoardSizeIsATableOfItsSquaresNamedAsTheAnalyzerWritesThem) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  struct Case {
    const char* menuItem;
    int size;
    const char* lastColumn;
  };
  const std::vector<Case> cases{{"menuBoard10x10", 10, "J"},
                                {"menuBoard16x16", 16, "P"},
                                {"menuBoard20x20", 20, "T"},
                                {"menuBoard8x8", 8, "H"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuItem);
    ReadEveryCell(h);  // cells of the size before, which the change must drop
    log.Clear();
    h.Trigger(c.menuItem);
    WindowHarness::Settle();
    EXPECT_EQ(log.CountOf(QAccessible::TableModelChanged), 1);
    QAccessibleInterface* table = Table(h);
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), c.size);
    EXPECT_EQ(cells->columnCount(), c.size);
    EXPECT_EQ(table->childCount(), c.size * c.size);
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("A"));
    EXPECT_EQ(cells->columnDescription(c.size - 1), QString::fromLatin1(c.lastColumn));
    EXPECT_EQ(cells->rowDescription(c.size - 1), QString::number(c.size));
    EXPECT_EQ(cells->cellAt(c.size, 0), nullptr);
    EXPECT_EQ(table->child(c.size * c.size), nullptr);

    const std::vector<std::string> start = StartRows(c.size);
    const QRect board(h.Board()->mapToGlobal(QPoint(0, 0)), h.Board()->size());
    int wrong = 0;
    for (int row = 1; row <= c.size; ++row) {
      for (int col = 1; col <= c.size; ++col) {
        QAccessibleInterface* cell = cells->cellAt(row - 1, col - 1);
        const int index = (row - 1) * c.size + (col - 1);
        const QRect place = cell->rect();
        const bool right =
            cell->role() == QAccessible::Cell &&
            cell->text(QAccessible::Name) == ExpectedName(start, row, col) &&
            cell->tableCellInterface()->rowIndex() == row - 1 &&
            cell->tableCellInterface()->columnIndex() == col - 1 && cell->parent() == table &&
            table->child(index) == cell && table->indexOfChild(cell) == index && !place.isEmpty() &&
            board.contains(place) && table->childAt(place.center().x(), place.center().y()) == cell;
        if (!right) {
          ADD_FAILURE() << "square " << row << ", " << col << " reads "
                        << cell->text(QAccessible::Name).toStdString();
          if (++wrong == 5) return;
        }
      }
    }
  }
}

TEST(AccessibleBoard, TheCursorSquareTakesTheFocusAndEachChangedSquareIsRenamed) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  FocusWindow(h);
  ReadEveryCell(h);
  ui::BoardView* board = h.Board();
  QAccessibleInterface* table = Table(h);
  EXPECT_EQ(table->focusChild(), nullptr);  // the cursor is hidden
  log.Clear();

  QTest::keyClick(board, Qt::Key_Up);  // shows it on D4
  QTest::keyClick(board, Qt::Key_Right);
  QTest::keyClick(board, Qt::Key_End);
  QTest::keyClick(board, Qt::Key_End);  // against the edge: no move, no focus
  QTest::keyClick(board, Qt::Key_Home);
  EXPECT_EQ(log.Focused(),
            (std::vector<QString>{"D4, black", "E4, white", "H4, empty", "A4, empty"}));
  EXPECT_EQ(table->focusChild(), Cell(h, 4, 1));
  EXPECT_TRUE(Cell(h, 4, 1)->state().focused);
  EXPECT_FALSE(Cell(h, 4, 4)->state().focused);
  EXPECT_TRUE(log.Renamed().empty());  // moving the cursor changes no square

  // The legal-move dots name their squares "legal", in the table's order.
  log.Clear();
  h.Trigger("menuShowLegalMoves");
  WindowHarness::Settle();
  EXPECT_EQ(log.Renamed(), (std::vector<QString>{"D3, empty, legal", "C4, empty, legal",
                                                 "F5, empty, legal", "E6, empty, legal"}));
  EXPECT_EQ(Cell(h, 3, 4)->text(QAccessible::Name), QStringLiteral("D3, empty, legal"));

  // White plays D3 from the keyboard: the new disc, the turned one and the squares that are
  // no longer legal while the computer is to move are renamed once each; the cursor stays.
  for (int i = 0; i < 3; ++i) QTest::keyClick(board, Qt::Key_Right);
  QTest::keyClick(board, Qt::Key_Up);
  log.Clear();
  QTest::keyClick(board, Qt::Key_Space);
  WindowHarness::Settle();
  EXPECT_EQ(log.Renamed(), (std::vector<QString>{"D3, white", "C4, empty", "D4, white", "F5, empty",
                                                 "E6, empty"}));
  EXPECT_TRUE(log.Focused().empty());
  EXPECT_TRUE(Cell(h, 3, 4)->state().focused);
  EXPECT_EQ(table->text(QAccessible::Value), QStringLiteral("D3, white"));
  h.ComputerReplyTimer()->stop();
}

TEST(AccessibleBoard, WithoutTheKeyboardTheCursorTakesNoFocus) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  h.Board()->clearFocus();
  log.Clear();
  // Keys sent straight to the board, as a test can, while it does not have the focus.
  QTest::keyClick(h.Board(), Qt::Key_Up);
  QTest::keyClick(h.Board(), Qt::Key_Up);
  EXPECT_TRUE(log.Focused().empty());
  // The cursor moved all the same: the table says where it is when asked.
  EXPECT_EQ(window_tests::AccessibleValue(h.Board()), QStringLiteral("D3, empty"));
  EXPECT_FALSE(Cell(h, 3, 4)->state().focused);
}

TEST(AccessibleBoard, WithTheAidsOffAMoveRenamesOnlyTheSquaresItChanged) {
  AccessibleEventLog log;
  WindowHarness h;
  h.Show();
  ReadEveryCell(h);
  log.Clear();
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  EXPECT_EQ(log.Renamed(), (std::vector<QString>{"D3, white", "D4, white"}));
  log.Clear();
  h.ClickSquare(1, 1);  // refused: nothing on the board changes
  WindowHarness::Settle();
  EXPECT_TRUE(log.Renamed().empty());
  h.ComputerReplyTimer()->stop();
}

TEST(AccessibleBoard, AScreenReaderThatComesAfterTheStartHearsTheFirstMove) {
  AccessibleEventLog::SwitchOff();
  WindowHarness h;
  h.Show();  // the game starts, its board is drawn, with nobody listening
  ASSERT_FALSE(QAccessible::isActive());
  AccessibleEventLog log;
  ReadEveryCell(h);
  h.ClickSquare(3, 4);
  WindowHarness::Settle();
  EXPECT_EQ(log.Renamed(), (std::vector<QString>{"D3, white", "D4, white"}));
  EXPECT_EQ(log.CountOf(QAccessible::TableModelChanged), 0);
  h.ComputerReplyTimer()->stop();
}

}  // namespace
