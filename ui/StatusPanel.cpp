// The status panel: green lines of text on black naming the turn and the side to move.
#include "ui/StatusPanel.h"

#include <QPaintEvent>
#include <QPainter>

#include "engine/Game.h"
#include "ui/ClassicFont.h"

namespace ui {

StatusPanel::StatusPanel(engine::Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setFont(ClassicFont(8.25));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusPanel::paintEvent(QPaintEvent* /*event*/) {
  const std::vector<std::string> lines = game_.PaintStatus();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setPen(QColor(0, 255, 0));
  const QFontMetrics metrics = fontMetrics();
  int baseline = metrics.ascent();
  for (const std::string& line : lines) {
    painter.drawText(0, baseline, QString::fromStdString(line));
    baseline += metrics.height();
  }
}

}  // namespace ui
