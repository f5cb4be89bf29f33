// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a screen reader reads it: a table whose cells are the squares.
#include "ui/AccessibleBoard.h"

#include <QMetaObject>
#include <QWindow>

#include "ui/BoardView.h"

namespace ui {

namespace {

// One square. It keeps no copy of the board: its name is read from the view each time, and
// only the name it last announced is remembered, to tell a change from none.
class AccessibleSquare final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // told_ is declared last, so Name() runs with board_, row_ and col_ already set. A new cell thus
  // counts its present name as already said, and only a later difference makes NameChanged true.
  AccessibleSquare(BoardView* board, int row, int col)
      : board_(board), row_(row), col_(col), told_(Name()) {}

  // Rows and columns count from 1 here, as the board's squares do.
  int Row() const { return row_; }
  int Col() const { return col_; }

  bool isValid() const override {
    // board_ is a QPointer and turns null once the board is destroyed. The size test covers a cell
    // still held after the board shrank: row 10 is not valid on a board of size 8, and Name() then
    // gives an empty string instead of asking the view for a square it lacks.
    return board_ != nullptr && row_ <= board_->BoardSize() && col_ <= board_->BoardSize();
  }
  // A square is no QObject of its own, so events about it are built from the interface and
  // QAccessible finds it by the id that cellAt registered.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return board_ == nullptr ? nullptr : board_->window()->windowHandle();
  }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    // Looked up through the board each time rather than stored; this gives the same table object
    // that indexOfChild compares with `this`.
    return QAccessible::queryAccessibleInterface(board_.data());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? Name() : QString();
  }
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // SquarePixels is in the view's own coordinates, while accessibility rectangles are in screen
    // coordinates, so the corner is mapped and the size kept.
    const QRect square = board_->SquarePixels(row_, col_);
    return QRect(board_->mapToGlobal(square.topLeft()), square.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    const BoardCursor& cursor = board_->Cursor();
    state.focused =
        board_->hasFocus() && cursor.Visible() && cursor.Row() == row_ && cursor.Col() == col_;
    state.invisible = !board_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return col_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // True, and remembered, when the name is no longer the one last said.
  bool NameChanged() {
    // A call has a side effect: after it returns true, a second call returns false until the name
    // changes again, so whoever gets true must announce it.
    const QString now = Name();
    if (now == told_) return false;
    told_ = now;
    return true;
  }

 private:
  QString Name() const { return isValid() ? board_->SquareDescription(row_, col_) : QString(); }

  QPointer<BoardView> board_;
  int row_;
  int col_;
  QString told_;
};

}  // namespace

AccessibleBoard::AccessibleBoard(BoardView* board) : QAccessibleWidget(board, QAccessible::Table) {}

AccessibleBoard::~AccessibleBoard() {
  // The cells live in QAccessible's cache, not in this object, so they have to be deleted there by
  // id or they would outlast their table.
  DropCells();
}

BoardView* AccessibleBoard::Board() const {
  return static_cast<BoardView*>(widget());
}

void* AccessibleBoard::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleBoard::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return Board()->CursorDescription();
  return QAccessibleWidget::text(type);
}

int AccessibleBoard::rowCount() const {
  return Board()->BoardSize();
}

int AccessibleBoard::columnCount() const {
  return Board()->BoardSize();
}

int AccessibleBoard::childCount() const {
  return rowCount() * columnCount();
}

QAccessibleInterface* AccessibleBoard::cellAt(int row, int column) const {
  const int size = Board()->BoardSize();
  if (row < 0 || column < 0 || row >= size || column >= size) return nullptr;
  if (cellsSize_ != size) {
    // The cells of another size go at once: no one asks for a square the board lacks. The
    // next comparison still says that the table was laid anew.
    if (cellsSize_ != 0) resetDue_ = true;
    // DropCells sets cellsSize_ to 0, so the new size is stored after it. Old cells cannot be
    // kept, as an index depends on the size: 10 is row 1, column 2 on a board of size 8 but row 1,
    // column 0 on one of size 10.
    const_cast<AccessibleBoard*>(this)->DropCells();
    cellsSize_ = size;
  }
  // On a board of size 8, table row 2 and column 3 give index 19. The square made for it is row 3,
  // column 4, because the table counts from 0 and the board from 1.
  const int index = row * size + column;
  const auto found = cells_.find(index);
  if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
  auto* cell = new AccessibleSquare(Board(), row + 1, column + 1);
  // Registering hands the cell to QAccessible's cache, which owns it from here on; cells_ keeps
  // only the id.
  cells_.emplace(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

QAccessibleInterface* AccessibleBoard::child(int index) const {
  const int size = Board()->BoardSize();
  if (index < 0 || index >= size * size) return nullptr;
  // The reverse of cellAt's index: with size 8, child 19 is row 19 / 8 = 2 and column 19 % 8 = 3.
  return cellAt(index / size, index % size);
}

int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
  const QAccessibleTableCellInterface* cell =
      const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  // A cell of some other table would also have row and column indexes, so the parent must be this
  // very table before they mean anything here.
  if (cell == nullptr || child->parent() != this) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
  const BoardView* board = Board();
  const QPoint local = board->mapFromGlobal(QPoint(x, y));
  for (int row = 1; row <= board->BoardSize(); ++row) {
    for (int col = 1; col <= board->BoardSize(); ++col) {
      // The same SquarePixels that rect() uses decides the hit, so the two agree. A point in no
      // square ends in nullptr.
      if (board->SquarePixels(row, col).contains(local)) return cellAt(row - 1, col - 1);
    }
  }
  return nullptr;
}

QAccessibleInterface* AccessibleBoard::focusChild() const {
  const BoardCursor& cursor = Board()->Cursor();
  // A cursor still set for another board size may name a square this board lacks, so it gives no
  // focused child.
  if (!cursor.Visible() || cursor.BoardSize() != Board()->BoardSize()) return nullptr;
  return cellAt(cursor.Row() - 1, cursor.Col() - 1);
}

QString AccessibleBoard::columnDescription(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  return QString(QChar(u'A' + column));
}

QString AccessibleBoard::rowDescription(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  return QString::number(row + 1);
}

void AccessibleBoard::CursorChanged() {
  // The focus says it; a table has no value interface for a value change to be read from.
  if (!Board()->hasFocus()) return;
  if (QAccessibleInterface* cell = focusChild()) {
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

void AccessibleBoard::QueueComparison() {
  if (comparisonQueued_) return;
  comparisonQueued_ = true;
  // Queued on the board: should it go first, the comparison goes with it.
  BoardView* board = Board();
  QMetaObject::invokeMethod(
      board,
      [board] {
        // The table is looked up when the call runs instead of being captured, so the lambda holds
        // no pointer to an interface that may have been deleted meanwhile.
        auto* table = dynamic_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(board));
        if (table != nullptr) table->CompareCells();
      },
      Qt::QueuedConnection);
}

void AccessibleBoard::CompareCells() {
  // Cleared before any event is sent, so a change reported while the events are handled queues a
  // new comparison.
  comparisonQueued_ = false;
  // Only a reader that asked for cells has a table to lay anew.
  if (resetDue_ || (cellsSize_ != 0 && cellsSize_ != Board()->BoardSize())) {
    resetDue_ = false;
    // When cellAt has already made cells for the new size, cellsSize_ matches and those cells
    // stay; only the reset is announced.
    if (cellsSize_ != Board()->BoardSize()) DropCells();
    QAccessibleTableModelChangeEvent reset(Board(), QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    return;
  }
  for (const auto& [index, id] : cells_) {
    auto* cell = static_cast<AccessibleSquare*>(QAccessible::accessibleInterface(id));
    // NameChanged also stores the new name, so each change is said once.
    if (cell == nullptr || !cell->NameChanged()) continue;
    QAccessibleEvent renamed(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
}

void AccessibleBoard::DropCells() {
  for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
  // Zero stands for no cells made, which keeps cellAt and CompareCells from treating the next size
  // they see as a change of size.
  cellsSize_ = 0;
}

}  // namespace ui
