// SPDX-License-Identifier: GPL-3.0-or-later
// Game > Statistics…: the player's record by opponent and board, and a reset that asks first.
#include "ui/StatisticsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/StatisticsRecorder.h"

namespace ui {

namespace {

// Fills a modal table from the recorder's tally, one row per opponent and board size, and shows a
// label in its place while there are no keys. The constructor builds the widgets once, then Fill
// copies the tally into the cells as text. A confirmed reset goes to the recorder, after which
// Fill runs again, so Fill has to work on a table that already holds rows. The recorder is
// borrowed and must outlive the dialog.
QString OpponentCaption(const engine::TallyKey& key) {
  if (!key.computer) return StatisticsDialog::tr("Two people");
  switch (*key.computer) {
    case engine::Skill::Master:
      return StatisticsDialog::tr("Master Computer");
    case engine::Skill::Expert:
      return StatisticsDialog::tr("Expert Computer");
    case engine::Skill::Good:
      return StatisticsDialog::tr("Good Computer");
    case engine::Skill::Fair:
      return StatisticsDialog::tr("Fair Computer");
    case engine::Skill::Poor:
      return StatisticsDialog::tr("Poor Computer");
    case engine::Skill::Idiot:
      return StatisticsDialog::tr("Idiot Computer");
  }
  // Reached only by a skill value outside the six cases, which leaves the cell empty. With no
  // default case, compilers can warn when a new skill lacks a caption.
  return {};
}

// QString::number writes a minus sign but no plus, so a lead gets one here: 12 becomes "+12",
// while 0 and -5 stay "0" and "-5".
QString Margin(int margin) {
  return margin > 0 ? QStringLiteral("+%1").arg(margin) : QString::number(margin);
}

}  // namespace

StatisticsDialog::StatisticsDialog(StatisticsRecorder& recorder, QWidget* parent)
    : QDialog(parent), recorder_(recorder) {
  setObjectName(QStringLiteral("statisticsDialog"));
  setWindowTitle(tr("Statistics"));

  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("statisticsTable"));
  table_->setAccessibleName(tr("Statistics"));
  table_->setColumnCount(8);
  table_->setHorizontalHeaderLabels({tr("Opponent"), tr("Board"), tr("Games"), tr("Won"),
                                     tr("Lost"), tr("Drawn"), tr("Best"), tr("Worst")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);

  empty_ = new QLabel(tr("No game has been finished yet."), this);
  empty_->setObjectName(QStringLiteral("statisticsEmpty"));
  auto* note = new QLabel(tr("Margins are Player 1's discs less Player 2's at the end; for "
                             "two people, Won and Lost are Player 1's."),
                          this);
  note->setObjectName(QStringLiteral("statisticsNote"));
  note->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* reset = buttons->addButton(tr("&Reset…"), QDialogButtonBox::ResetRole);
  reset->setObjectName(QStringLiteral("statisticsReset"));
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("statisticsClose"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A button with the reset role doesn't close the box, so its click is connected directly; Close
  // arrives through the button box's rejected signal.
  connect(reset, &QPushButton::clicked, this, &StatisticsDialog::AskAndReset);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(empty_);
  layout->addWidget(note);
  layout->addWidget(buttons);
  // Fill uses both table_ and empty_, so it can run only once they exist.
  Fill();
  // The size follows the font: a line height of 16 pixels opens the box at 640 x 352.
  const int line = fontMetrics().height();
  resize(40 * line, 22 * line);
}

void StatisticsDialog::Fill() {
  const engine::ResultTally& tally = recorder_.Tally();
  const std::vector<engine::TallyKey> keys = tally.Keys();
  // Shrinking the row count also deletes the surplus rows' items, so an emptied tally leaves no
  // old results behind.
  table_->setRowCount(static_cast<int>(keys.size()));
  for (int row = 0; row < static_cast<int>(keys.size()); ++row) {
    const engine::TallyKey& key = keys[static_cast<size_t>(row)];
    const engine::TallyLine line = tally.Line(key);
    // The order must match the header labels set in the constructor. One arg call fills both %1
    // places, so size 8 reads "8 x 8".
    const QStringList cells{OpponentCaption(key),
                            tr("%1 x %1").arg(key.boardSize),
                            QString::number(line.Games()),
                            QString::number(line.won),
                            QString::number(line.lost),
                            QString::number(line.drawn),
                            Margin(line.best),
                            Margin(line.worst)};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces.
      table_->setItem(row, column, item);
    }
  }
  table_->resizeColumnsToContents();
  // The opponent's column takes what the box has to spare.
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->clearSelection();
  table_->setVisible(!keys.empty());
  empty_->setVisible(keys.empty());
}

void StatisticsDialog::AskAndReset() {
  QMessageBox ask(QMessageBox::Question, tr("Reset Statistics"),
                  tr("Forget the results of every game?"), QMessageBox::Yes | QMessageBox::No,
                  this);
  ask.setObjectName(QStringLiteral("statisticsResetQuestion"));
  // Enter on the open question therefore keeps the results; only an explicit Yes gets past the
  // next line.
  ask.setDefaultButton(QMessageBox::No);
  if (ask.exec() != QMessageBox::Yes) return;
  recorder_.Reset();
  // The cells hold copies of the tally, so they would still show the old results without this.
  Fill();
}

void ShowStatistics(StatisticsRecorder& recorder, QWidget* parent) {
  StatisticsDialog dialog(recorder, parent);
  dialog.exec();
}

}  // namespace ui
