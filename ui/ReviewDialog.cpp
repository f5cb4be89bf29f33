// SPDX-License-Identifier: GPL-3.0-or-later
// The review's box: the background review polled into a progress bar, Cancel stopping it.
#include "ui/ReviewDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

ReviewDialog::ReviewDialog(const record::GameRecord& game, const review::ReviewOptions& options,
                           QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("reviewDialog"));
  //: The title of the box that shows the review running; the Game menu's Review Game.
  setWindowTitle(tr("Review Game"));
  setModal(true);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("reviewStatus"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("reviewProgress"));
  bar_->setAccessibleName(tr("Review progress"));
  bar_->setRange(0, static_cast<int>(game.moves.size()));
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("reviewCancelButton"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(bar_);
  layout->addWidget(cancel_, 0, Qt::AlignRight);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  run_ = std::make_unique<review::BackgroundReview>(game, options);
  poll_.setInterval(PollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, &ReviewDialog::Poll);
  Poll();
}

ReviewDialog::~ReviewDialog() = default;

bool ReviewDialog::Run() {
  poll_.start();
  const bool done = exec() == QDialog::Accepted;
  poll_.stop();
  // A cancel, Escape or the box closed: the search stops here, within milliseconds.
  if (!done) run_->Cancel();
  return done && run_->Snapshot().complete;
}

void ReviewDialog::Poll() {
  const size_t done = run_->Done();
  bar_->setValue(static_cast<int>(done));
  //: %1 turns of the game reviewed so far, of %2.
  status_->setText(tr("Reviewed %1 of %2 turns").arg(done).arg(run_->Total()));
  if (done != shown_) {
    shown_ = done;
    emit Progressed();
  }
  if (run_->Finished() && isVisible()) accept();
}

}  // namespace ui
