// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a screen reader reads it: a table whose cells are the squares.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "ui/Accessibility.h"

namespace ui {

class BoardView;

// A table with one row per row of the board and one column per column, row 0 at the top and
// column 0 on the left. Its cells are made the first time they are asked for and kept, each
// under its own QAccessible id, until the board's size changes or the board goes; the table
// is owned by QAccessible's cache and dies with the board.
class AccessibleBoard final : public QAccessibleWidget,
                              public QAccessibleTableInterface,
                              public AccessibleBoardEvents {
 public:
  explicit AccessibleBoard(BoardView* board);
  ~AccessibleBoard() override;
  AccessibleBoard(const AccessibleBoard&) = delete;
  AccessibleBoard& operator=(const AccessibleBoard&) = delete;

  void* interface_cast(QAccessible::InterfaceType type) override;
  // Value: the description of the cursor's square, empty while the cursor is hidden.
  QString text(QAccessible::Text type) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  // The cursor's square while it shows.
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  // "A", "B", ... for the columns and "1", "2", ... for the rows, as squares are named.
  QString columnDescription(int column) const override;
  int columnCount() const override;
  QString rowDescription(int row) const override;
  int rowCount() const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int /*row*/) const override { return false; }
  bool selectRow(int /*row*/) override { return false; }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

  // The cursor showed or moved: its cell takes the focus (when the board has the keyboard, as
  // it has whenever a key moved the cursor).
  void CursorChanged() override;
  // Once the present event is handled, compares every cell made so far with the name it
  // last gave and says each change; after a change of the board's size, drops them all and
  // says that the table was laid anew. Calls before that comparison add nothing.
  void QueueComparison() override;

 private:
  BoardView* Board() const;
  void CompareCells();
  void DropCells();

  bool comparisonQueued_ = false;
  // Cells of another size were dropped since the last comparison.
  mutable bool resetDue_ = false;

  // The board size the cells were made for, and the cells by row-major index.
  mutable int cellsSize_ = 0;
  mutable std::map<int, QAccessible::Id> cells_;
};

}  // namespace ui
