// SPDX-License-Identifier: GPL-3.0-or-later
// The square a hint points at, for the two seconds it is shown.
#include "ui/HintMark.h"

namespace ui {

HintMark::HintMark(std::function<void()> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
  timer_.setSingleShot(true);
  timer_.setInterval(ShownMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &HintMark::Clear);
}

void HintMark::Show(engine::Square square) {
  square_ = square;
  timer_.start();  // asked again, the two seconds start again
  changed_();
}

void HintMark::Clear() {
  timer_.stop();
  if (!square_) return;
  square_.reset();
  changed_();
}

}  // namespace ui
