// SPDX-License-Identifier: GPL-3.0-or-later
// The move list: a side window listing the game's turns, the present one highlighted.
#include "ui/MoveListWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "match/record/RecordText.h"

namespace ui {

namespace {

QString LineOf(size_t index, const engine::TurnMade& turn) {
  const QString colour =
      turn.disc == engine::BlackMark ? QStringLiteral("Black") : QStringLiteral("White");
  const QString where = turn.pass ? QStringLiteral("pass")
                                  : QString::fromStdString(record::SquareName(turn.row, turn.col));
  return QStringLiteral("%1. %2 %3").arg(index + 1).arg(colour, where);
}

bool StartsWith(const std::vector<engine::TurnMade>& whole,
                const std::vector<engine::TurnMade>& start) {
  return start.size() <= whole.size() && std::equal(start.begin(), start.end(), whole.begin());
}

}  // namespace

MoveListWindow::MoveListWindow(const engine::Match& match, GoTo goTo, QWidget* parent)
    : QWidget(parent, Qt::Tool), match_(match), goTo_(std::move(goTo)) {
  setObjectName(QStringLiteral("moveListWindow"));
  setWindowTitle(QStringLiteral("Move List"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("moveList"));
  list_->setAccessibleName(QStringLiteral("Moves"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  normalFont_ = list_->font();
  list_->installEventFilter(this);
  resize(NormalWidth, NormalHeight);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseLine(list_->row(item)); });
  Refresh();
}

void MoveListWindow::Refresh() {
  const std::vector<engine::TurnMade> present = match_.TurnsMade();
  // With nothing to redo, nothing lies past the present; a new game or a move made after an
  // undo replaces what was listed.
  if (match_.RedoDepth() == 0 || !StartsWith(shown_, present)) shown_ = present;
  QStringList lines;
  for (size_t i = 0; i < shown_.size(); ++i) lines << LineOf(i, shown_[i]);
  if (Lines() != lines) {
    list_->clear();
    list_->addItems(lines);
  }
  // The turns past the present are the ones Redo can bring back.
  const QColor played = list_->palette().color(QPalette::Active, QPalette::Text);
  const QColor undone = list_->palette().color(QPalette::Disabled, QPalette::Text);
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    const bool redoable = static_cast<size_t>(i) >= present.size();
    item->setForeground(redoable ? undone : played);
    item->setData(Qt::AccessibleDescriptionRole, redoable ? QStringLiteral("undone") : QString());
  }
  if (present.empty()) {
    list_->setCurrentRow(-1);
    list_->clearSelection();
  } else {
    list_->setCurrentRow(static_cast<int>(present.size()) - 1);
    list_->scrollToItem(list_->currentItem());
  }
}

QStringList MoveListWindow::Lines() const {
  QStringList lines;
  for (int i = 0; i < list_->count(); ++i) lines << list_->item(i)->text();
  return lines;
}

int MoveListWindow::SelectedLine() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

bool MoveListWindow::LineUndone(int line) const {
  return line >= 0 && static_cast<size_t>(line) >= match_.TurnsMade().size() &&
         line < list_->count();
}

void MoveListWindow::SetScale(double factor) {
  if (factor == scale_) return;
  scale_ = factor;
  QFont font = normalFont_;
  if (normalFont_.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(normalFont_.pixelSize() * factor))));
  } else {
    font.setPointSizeF(normalFont_.pointSizeF() * factor);
  }
  list_->setFont(font);
  resize(static_cast<int>(std::lround(NormalWidth * factor)),
         static_cast<int>(std::lround(NormalHeight * factor)));
}

void MoveListWindow::ChooseLine(int line) {
  if (line < 0 || line >= static_cast<int>(shown_.size())) return;
  goTo_(static_cast<size_t>(line) + 1);
  Refresh();
}

bool MoveListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::PaletteChange) Refresh();
  return QWidget::eventFilter(watched, event);
}

void MoveListWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
}

}  // namespace ui
