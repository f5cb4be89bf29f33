// SPDX-License-Identifier: GPL-3.0-or-later
// The move list: a side window listing the game's turns, the present one highlighted.
#include "ui/MoveListWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "match/record/RecordText.h"
#include "review/ReviewText.h"
#include "ui/GameReviews.h"
#include "ui/ReviewGraph.h"
#include "ui/SavedGames.h"

namespace ui {

namespace {

QString LineOf(size_t index, const engine::TurnMade& turn) {
  //: The colour a player plays, as the status panel and the screen reader name it
  //: ("Your move for Black"); "White" is the other.
  const QString colour = turn.disc == engine::BlackMark
                             ? QCoreApplication::translate("engine::Colours", "Black")
                             : QCoreApplication::translate("engine::Colours", "White");
  //: A turn in the move list where the side had no square and passed (a noun).
  const QString where = turn.pass ? MoveListWindow::tr("pass")
                                  : QString::fromStdString(record::SquareName(turn.row, turn.col));
  //: A line of the move list: %1 the turn's number, %2 the colour, %3 its square or "pass".
  return MoveListWindow::tr("%1. %2 %3").arg(index + 1).arg(colour, where);
}

// What the review adds to a turn's line: its mark and the better move.
QString ReviewSuffix(const review::TurnReview& t) {
  if (t.mark == review::Mark::None) return {};
  //: A reviewed turn's mark (a mistake, a blunder) after its line: %1 the mark, %2 the
  //: square the review found better.
  return MoveListWindow::tr(" (%1, best %2)")
      .arg(t.mark == review::Mark::Blunder ? MoveListWindow::tr("blunder")
                                           : MoveListWindow::tr("mistake"),
           QString::fromStdString(record::SquareName(t.best.row, t.best.col)));
}

QString ReviewTip(const review::TurnReview& t) {
  //: A reviewed turn's tip: %1 the move's value, %2 the best square, %3 its value, %4 the
  //: discs the move gave away.
  return MoveListWindow::tr("Value %1, best %2 %3, %4 discs lost")
      .arg(QString::asprintf("%+.1f", t.playedValue),
           QString::fromStdString(record::SquareName(t.best.row, t.best.col)),
           QString::asprintf("%+.1f", t.bestValue), QString::asprintf("%.1f", t.loss));
}

// The size test must come first: std::equal reads as many turns from `whole` as `start` holds.
bool StartsWith(const std::vector<engine::TurnMade>& whole,
                const std::vector<engine::TurnMade>& start) {
  return start.size() <= whole.size() && std::equal(start.begin(), start.end(), whole.begin());
}

}  // namespace

MoveListWindow::MoveListWindow(const engine::Match& match, GoTo goTo, QWidget* parent)
    : QWidget(parent, Qt::Tool), match_(match), goTo_(std::move(goTo)) {
  setObjectName(QStringLiteral("moveListWindow"));
  setWindowTitle(tr("Move List"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("moveList"));
  list_->setAccessibleName(tr("Moves"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  graph_ = new ReviewGraph([this](size_t turns) { ChooseLine(static_cast<int>(turns) - 1); }, this);
  graph_->hide();
  layout->addWidget(graph_);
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
  // The review's judgement of each line's turn, where it has one.
  std::vector<const review::TurnReview*> reviewed(shown_.size(), nullptr);
  if (reviews_ != nullptr) {
    const record::GameSettings settings = RecordOf(match_).settings;
    for (size_t i = 0; i < shown_.size(); ++i) reviewed[i] = reviews_->TurnOf(settings, shown_, i);
  }
  QStringList lines;
  for (size_t i = 0; i < shown_.size(); ++i) {
    lines << LineOf(i, shown_[i]) + (reviewed[i] ? ReviewSuffix(*reviewed[i]) : QString());
  }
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
    const review::TurnReview* t = reviewed[static_cast<size_t>(i)];
    item->setToolTip(t ? ReviewTip(*t) : QString());
    const review::Mark mark = t ? t->mark : review::Mark::None;
    if (mark == review::Mark::None) {
      item->setBackground(QBrush());
    } else {
      QColor tint =
          mark == review::Mark::Blunder ? ReviewGraph::BlunderColour : ReviewGraph::MistakeColour;
      tint.setAlpha(70);
      item->setBackground(tint);
    }
  }
  RefreshGraph(reviewed, present.size());
  if (present.empty()) {
    list_->setCurrentRow(-1);
    list_->clearSelection();
  } else {
    list_->setCurrentRow(static_cast<int>(present.size()) - 1);
    list_->scrollToItem(list_->currentItem());
  }
}

void MoveListWindow::SetReviews(const GameReviews* reviews) {
  reviews_ = reviews;
  Refresh();
}

void MoveListWindow::RefreshGraph(const std::vector<const review::TurnReview*>& reviewed,
                                  size_t present) {
  const bool any = std::any_of(reviewed.begin(), reviewed.end(), [](auto* t) { return t; });
  const bool shown = any || (reviews_ != nullptr && reviews_->Running());
  if (shown == graph_->isHidden()) {
    // A reviewed line says its mark and the better move: the window widens for them.
    graph_->setVisible(shown);
    resize(static_cast<int>(std::lround((shown ? ReviewedWidth : NormalWidth) * scale_)), height());
  }
  if (!shown) return;
  std::vector<ReviewGraph::Bar> bars(shown_.size());
  std::optional<double> value;  // a pass keeps the value before it
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (const review::TurnReview* t = reviewed[i]) {
      value = t->moverSide == record::Player::Player1 ? t->playedValue : -t->playedValue;
      bars[i].mark = t->mark;
    } else if (!shown_[i].pass) {
      value.reset();
    }
    bars[i].player1Value = value;
  }
  graph_->SetBars(std::move(bars), static_cast<int>(present) - 1);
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
  resize(
      static_cast<int>(std::lround((!graph_->isHidden() ? ReviewedWidth : NormalWidth) * factor)),
      static_cast<int>(std::lround(NormalHeight * factor)));
}

void MoveListWindow::ChooseLine(int line) {
  if (line < 0 || line >= static_cast<int>(shown_.size())) return;
  // Row 0 stands for the position after one turn, hence the 1 added.
  goTo_(static_cast<size_t>(line) + 1);
  Refresh();
}

bool MoveListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::PaletteChange) Refresh();
  return QWidget::eventFilter(watched, event);
}

void MoveListWindow::closeEvent(QCloseEvent* event) {
  // Qt hides the window only after this handler returns, so directly connected slots still find it
  // visible.
  QWidget::closeEvent(event);
  emit Closed();
}

}  // namespace ui
