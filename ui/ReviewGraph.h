// SPDX-License-Identifier: GPL-3.0-or-later
// The game's graph: the value of the position after each turn, for Player 1, as bars.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "review/Review.h"

namespace ui {

// One bar a turn, up where Player 1 stands better after it and down where Player 2 does,
// in discs (the scale grows to the largest value, at least MinimumDiscs); a turn not yet
// reviewed has no bar. A mistake has an orange dot above its bar, a blunder a red one. The
// turn that led to the position on the board is outlined. A click on a bar asks `goTo` for
// the position after that turn. Named "reviewGraph"; screen readers hear the selected
// turn's value in its description.
class ReviewGraph final : public QWidget {
  Q_OBJECT

 public:
  using GoTo = std::function<void(size_t turnsPlayed)>;

  struct Bar {
    std::optional<double> player1Value;  // discs; nothing before the turn is reviewed
    review::Mark mark = review::Mark::None;
  };

  static constexpr double MinimumDiscs = 8;
  static constexpr int NormalHeight = 90;
  static inline const QColor MistakeColour{240, 150, 0};
  static inline const QColor BlunderColour{220, 0, 0};

  ReviewGraph(GoTo goTo, QWidget* parent);

  // The bars, one a turn, and the selected turn (-1: none).
  void SetBars(std::vector<Bar> bars, int selected);
  const std::vector<Bar>& Bars() const { return bars_; }
  // The turn whose bar is under `x` (from the widget's left), or -1.
  int TurnAt(int x) const;
  // The horizontal centre of turn `turn`'s bar, for tools that aim clicks.
  int BarCentre(int turn) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRectF Plot() const;

  GoTo goTo_;
  std::vector<Bar> bars_;
  int selected_ = -1;
};

}  // namespace ui
