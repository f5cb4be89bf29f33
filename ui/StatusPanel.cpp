// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel: green lines of text on black naming the turn and the side to move.
#include "ui/StatusPanel.h"

#include <QPaintEvent>
#include <QPainter>

#include "engine/Presenter.h"
#include "ui/Accessibility.h"
#include "ui/ClassicFont.h"

namespace ui {

namespace {

// Paints the presenter's status lines and tells a screen reader when their wording changes. Both
// Lines and paintEvent read the presenter afresh and pass the text through Spoken, so a query and
// an announcement word it alike.
QStringList Spoken(const std::vector<std::string>& lines) {
  QStringList spoken;
  for (const std::string& line : lines) {
    const QString text = QString::fromStdString(line).simplified();
    if (!text.isEmpty()) spoken.append(text);
  }
  return spoken;
}

}  // namespace

StatusPanel::StatusPanel(const engine::Presenter& presenter, QWidget* parent)
    : QWidget(parent), presenter_(presenter) {
  setFont(ClassicFont(8.25));
  // Qt no longer clears the background first, so paintEvent has to fill the whole panel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QStringList StatusPanel::Lines() const {
  return Spoken(presenter_.StatusLines());
}

void StatusPanel::paintEvent(QPaintEvent* /*event*/) {
  // Comes before the lines are read, so whatever a directly connected slot changes in the
  // presenter is already in this painting.
  emit Repainted();
  const std::vector<std::string> lines = presenter_.StatusLines();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setPen(QColor(0, 255, 0));
  const QFontMetrics metrics = fontMetrics();
  int baseline = metrics.ascent();
  for (const std::string& line : lines) {
    painter.drawText(0, baseline, QString::fromStdString(line));
    baseline += metrics.height();
  }
  const QStringList spoken = Spoken(lines);
  // Comparing the spoken form keeps repaints and changes of padding alone silent.
  if (spoken != announced_) {
    announced_ = spoken;
    AnnounceValue(this, spoken.join(QLatin1Char('\n')));
  }
}

}  // namespace ui
