// SPDX-License-Identifier: GPL-3.0-or-later
// The box a review runs under: its progress and a Cancel button.
#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "match/record/GameRecord.h"
#include "review/BackgroundReview.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

// "Review Game": a modal box over the window, so that the game cannot change under the
// review; the window drops the computer's ticks while it is up, as under any modal box.
// The review runs on threads of its own; the box polls it every PollMilliseconds. Cancel
// (or Escape, or closing the box) stops it at once. Named "reviewDialog", its bar
// "reviewProgress", its line "reviewStatus" and its button "reviewCancelButton".
class ReviewDialog final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int PollMilliseconds = 100;

  ReviewDialog(const record::GameRecord& game, const review::ReviewOptions& options,
               QWidget* parent);
  ~ReviewDialog() override;

  // Runs the box until the review is done (true) or cancelled (false).
  bool Run();
  review::GameReview Snapshot() const { return run_->Snapshot(); }

 signals:
  // More turns are reviewed.
  void Progressed();

 private:
  void Poll();

  std::unique_ptr<review::BackgroundReview> run_;
  QTimer poll_;
  QProgressBar* bar_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* cancel_ = nullptr;
  size_t shown_ = 0;
};

}  // namespace ui
