// SPDX-License-Identifier: GPL-3.0-or-later
// The game's graph: bars of Player 1's value after each turn, marks above them.
#include "ui/ReviewGraph.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

// Draws one bar a turn and turns a click back into a turn. SetBars replaces the bars and the
// selection together, rewrites the screen reader's description and asks for a repaint. Painting,
// TurnAt and BarCentre divide the same Plot() evenly by the number of bars, so a click finds the
// bar drawn under it. Turns count from 0 in here, but from 1 in the description and for `goTo_`.
ReviewGraph::ReviewGraph(GoTo goTo, QWidget* parent) : QWidget(parent), goTo_(std::move(goTo)) {
  setObjectName(QStringLiteral("reviewGraph"));
  setAccessibleName(tr("Game graph"));
  setMinimumHeight(NormalHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ReviewGraph::SetBars(std::vector<Bar> bars, int selected) {
  bars_ = std::move(bars);
  selected_ = selected;
  QString description;
  // Without a valid selection the description stays empty, which clears the previous turn's.
  if (selected_ >= 0 && static_cast<size_t>(selected_) < bars_.size()) {
    const Bar& bar = bars_[static_cast<size_t>(selected_)];
    //: Told to a screen reader of the bar of one turn; %1 is the turn's number.
    description = tr("After turn %1: ").arg(selected_ + 1);
    description += bar.player1Value
                       ? tr("Player 1 %1 discs").arg(QString::asprintf("%+.1f", *bar.player1Value))
                       : tr("not reviewed");
    if (bar.mark != review::Mark::None) {
      description += bar.mark == review::Mark::Blunder ? tr(", blunder") : tr(", mistake");
    }
  }
  setAccessibleDescription(description);
  update();
}

// The lower bounds of 1 keep the width and height positive in a tiny widget, so a step is never
// zero when TurnAt divides by it.
QRectF ReviewGraph::Plot() const {
  // Room above for the marks' dots.
  return QRectF(4, 10, std::max(1, width() - 8), std::max(1, height() - 14));
}

int ReviewGraph::TurnAt(int x) const {
  if (bars_.empty()) return -1;
  const QRectF plot = Plot();
  const double step = plot.width() / static_cast<double>(bars_.size());
  // Rounded down, not towards zero, so that a point just left of the plot gives -1 and not turn 0.
  // With 10 bars in 100 pixels, x = 27 gives 2.3, turn 2.
  const int turn = static_cast<int>(std::floor((x - plot.left()) / step));
  return turn >= 0 && turn < static_cast<int>(bars_.size()) ? turn : -1;
}

int ReviewGraph::BarCentre(int turn) const {
  const QRectF plot = Plot();
  const double step = plot.width() / static_cast<double>(std::max<size_t>(1, bars_.size()));
  return static_cast<int>(std::lround(plot.left() + (turn + 0.5) * step));
}

void ReviewGraph::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QRectF plot = Plot();
  double most = MinimumDiscs;
  for (const Bar& bar : bars_) {
    if (bar.player1Value) most = std::max(most, std::abs(*bar.player1Value));
  }
  const double middle = plot.center().y();
  // Half the plot holds the largest value: at 90 pixels high the plot has 76, so with the minimum
  // of 8 discs each disc takes 4.75 pixels.
  const double perDisc = plot.height() / 2 / most;
  const double step = plot.width() / static_cast<double>(std::max<size_t>(1, bars_.size()));
  const QColor text = palette().color(QPalette::Text);
  painter.setPen(QPen(text, 1));
  painter.drawLine(QPointF(plot.left(), middle), QPointF(plot.right(), middle));
  for (size_t i = 0; i < bars_.size(); ++i) {
    const Bar& bar = bars_[i];
    const double left = plot.left() + static_cast<double>(i) * step;
    if (bar.player1Value) {
      const double height = *bar.player1Value * perDisc;
      // y grows downwards, so a positive bar starts above the middle line and a negative one at
      // it. A value of 0 still shows, one pixel high.
      const QRectF r(left + step * 0.1, std::min(middle, middle - height),
                     std::max(1.0, step * 0.8), std::max(1.0, std::abs(height)));
      painter.fillRect(r, *bar.player1Value >= 0 ? QColor(40, 40, 40) : QColor(170, 170, 170));
    }
    if (bar.mark != review::Mark::None) {
      const double radius = std::clamp(step * 0.4, 2.0, 4.0);
      painter.setPen(Qt::NoPen);
      painter.setBrush(bar.mark == review::Mark::Blunder ? BlunderColour : MistakeColour);
      painter.drawEllipse(QPointF(left + step / 2, plot.top() - 5), radius, radius);
    }
    if (static_cast<int>(i) == selected_) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(QRectF(left, plot.top(), std::max(2.0, step), plot.height()));
    }
  }
}

void ReviewGraph::mouseReleaseEvent(QMouseEvent* event) {
  const int turn = TurnAt(static_cast<int>(event->position().x()));
  // The position after turn 0 has one turn played, hence the added 1.
  if (turn >= 0 && event->button() == Qt::LeftButton) goTo_(static_cast<size_t>(turn) + 1);
}

}  // namespace ui
