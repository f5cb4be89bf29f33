// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel: green lines of text on black naming the turn and the side to move.
#include "ui/StatusPanel.h"

#include <QPaintEvent>
#include <QPainter>

#include "presenter/Presenter.h"
#include "ui/Accessibility.h"
#include "ui/ClassicFont.h"
#include "ui/TextFit.h"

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

// For each character of `drawn` simplified, as Lines() gives it, the column of `drawn` it
// comes from: a run of blanks inside is one blank, from the run's first column, and the
// blanks at either end are dropped.
std::vector<int> SpokenColumns(const QString& drawn) {
  std::vector<int> columns;
  int blankAt = -1;
  for (int i = 0; i < drawn.size(); ++i) {
    if (drawn.at(i).isSpace()) {
      if (!columns.empty() && blankAt < 0) blankAt = i;
      continue;
    }
    if (blankAt >= 0) columns.push_back(blankAt);
    blankAt = -1;
    columns.push_back(i);
  }
  return columns;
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

QFont StatusPanel::LineFont(const QString& line) const {
  return ShrunkToFit(font(), [this, &line](const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(line) <= width();
  });
}

QRect StatusPanel::CharacterRect(int offset) const {
  const std::vector<std::string> lines = presenter_.StatusLines();
  const QFontMetrics rows = fontMetrics();
  int start = 0;
  for (size_t index = 0; index < lines.size(); ++index) {
    const QString drawn = QString::fromStdString(lines[index]);
    const std::vector<int> columns = SpokenColumns(drawn);
    if (columns.empty()) continue;
    const auto end = start + static_cast<int>(columns.size());
    if (offset >= start && offset <= end) {
      const QFontMetrics metrics(LineFont(drawn));
      const auto at = static_cast<size_t>(offset - start);
      const int column = at < columns.size() ? columns[at] : columns.back() + 1;
      // Measured as part of the line, as it is drawn, kerning and all.
      const int x = metrics.horizontalAdvance(drawn.left(column));
      const int width =
          at < columns.size() ? metrics.horizontalAdvance(drawn.left(column + 1)) - x : 0;
      return {x, static_cast<int>(index) * rows.height(), width, rows.height()};
    }
    start = end + 1;
  }
  return {};
}

void StatusPanel::paintEvent(QPaintEvent* /*event*/) {
  emit Repainted();
  const std::vector<std::string> lines = presenter_.StatusLines();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setPen(QColor(0, 255, 0));
  const QFontMetrics metrics = fontMetrics();
  int baseline = metrics.ascent();
  for (const std::string& line : lines) {
    const QString text = QString::fromStdString(line);
    painter.setFont(LineFont(text));
    painter.drawText(0, baseline, text);
    baseline += metrics.height();
  }
  const QStringList spoken = Spoken(lines);
  if (spoken != announced_) {
    announced_ = spoken;
    AnnounceValue(this, spoken.join(QLatin1Char('\n')));
  }
}

}  // namespace ui
