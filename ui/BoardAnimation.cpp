// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the flip of each move's discs in the board view, when moves are to be animated.
#include "ui/BoardAnimation.h"

#include <QAbstractAnimation>
#include <QVariantAnimation>

namespace ui {

BoardAnimation::BoardAnimation(std::function<engine::Board()> board, std::function<void()> repaint,
                               QObject* parent)
    : QObject(parent),
      board_(std::move(board)),
      repaint_(std::move(repaint)),
      clock_(new QVariantAnimation(this)) {
  clock_->setObjectName(QStringLiteral("discFlipAnimation"));
  // The value runs along with the time only to raise valueChanged, which asks for frames; LookAt
  // reads the clock's currentTime instead.
  clock_->setStartValue(0);
  clock_->setEndValue(DiscFlipAnimation::DurationMs);
  clock_->setDuration(DiscFlipAnimation::DurationMs);
  connect(clock_, &QVariantAnimation::valueChanged, this, [this] { repaint_(); });
  connect(clock_, &QVariantAnimation::finished, this, [this] {
    // The flip is emptied before the repaint, so the last frame draws the game's board itself.
    flip_ = DiscFlipAnimation();
    repaint_();
  });
}

void BoardAnimation::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Stop();
  // settled_ is not kept up while disabled, so it is read afresh here; otherwise the next move
  // would be compared with an old board.
  settled_ = board_();
  repaint_();
}

bool BoardAnimation::Running() const {
  return !flip_.Empty();
}

void BoardAnimation::NoteSquareChanged() {
  if (!enabled_ || pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(this, &BoardAnimation::StartPending, Qt::QueuedConnection);
}

void BoardAnimation::NoteRedraw() {
  // With a move waiting, settled_ must stay the board before it, or StartPending would find no
  // difference to animate.
  if (!enabled_ || pending_) return;
  const engine::Board now = board_();
  if (Running() && now == flip_.After()) return;
  Stop();
  settled_ = now;
}

void BoardAnimation::Finish() {
  if (!enabled_) return;
  // A waiting move is started first so that settled_ takes it in, then stopped at once.
  StartPending();
  if (!Running()) return;
  Stop();
  repaint_();
}

void BoardAnimation::StartPending() {
  if (!pending_) return;
  pending_ = false;
  const engine::Board now = board_();
  Stop();
  // settled_ still holds the board before the move here, so it may be updated only after this
  // comparison.
  flip_ = DiscFlipAnimation::FromBoards(settled_, now);
  settled_ = now;
  if (!flip_.Empty()) clock_->start();
  repaint_();
}

std::optional<DiscLook> BoardAnimation::LookAt(int row, int col) const {
  if (!Running()) return std::nullopt;
  return flip_.LookAt({static_cast<int16_t>(row), static_cast<int16_t>(col)},
                      clock_->currentTime());
}

void BoardAnimation::Stop() {
  flip_ = DiscFlipAnimation();
  if (clock_->state() != QAbstractAnimation::Stopped) clock_->stop();
}

}  // namespace ui
