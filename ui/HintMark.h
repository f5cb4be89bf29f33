// SPDX-License-Identifier: GPL-3.0-or-later
// The square a hint points at, for the two seconds it is shown.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "rules/Board.h"

namespace ui {

// Holds one square for ShowFor's time, then forgets it; `changed` runs whenever the square
// appears or goes, so the owner can repaint.
class HintMark final : public QObject {
  Q_OBJECT

 public:
  static constexpr int ShownMilliseconds = 2000;

  HintMark(std::function<void()> changed, QObject* parent);

  void Show(engine::Square square);
  void Clear();
  std::optional<engine::Square> Square() const { return square_; }

 private:
  std::function<void()> changed_;
  QTimer timer_;
  std::optional<engine::Square> square_;
};

}  // namespace ui
