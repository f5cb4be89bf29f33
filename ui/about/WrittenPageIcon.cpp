// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the About box's icon: a small written page.
#include "ui/about/WrittenPageIcon.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>
#include <array>

namespace ui {

namespace {

// The sheet, in icon pixels: a portrait page whose top-right corner is folded down.
constexpr double kPageLeft = 6.5;
constexpr double kPageTop = 2.5;
constexpr double kPageRight = 25.5;
constexpr double kPageBottom = 29.5;
constexpr double kFold = 6.0;

// Lines of writing: each is a start and an end column on one row, ragged like handwriting.
struct WrittenLine {
  double row;
  double from;
  double to;
};
constexpr std::array<WrittenLine, 7> kWriting{{
    {6.5, 9.0, 18.0},
    {10.5, 9.0, 23.0},
    {13.5, 9.0, 21.0},
    {16.5, 9.0, 23.0},
    {19.5, 9.0, 19.0},
    {22.5, 9.0, 22.0},
    {25.5, 15.0, 22.0},
}};

}  // namespace

QPixmap DrawWrittenPageIcon() {
  QPixmap icon(kWrittenPageIconSize, kWrittenPageIconSize);
  icon.fill(Qt::transparent);

  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);

  const QPolygonF sheet{{kPageLeft, kPageTop},
                        {kPageRight - kFold, kPageTop},
                        {kPageRight, kPageTop + kFold},
                        {kPageRight, kPageBottom},
                        {kPageLeft, kPageBottom}};
  painter.setPen(QPen(QColor(64, 64, 64), 1.0));
  painter.setBrush(Qt::white);
  painter.drawPolygon(sheet);

  const QPolygonF fold{{kPageRight - kFold, kPageTop},
                       {kPageRight - kFold, kPageTop + kFold},
                       {kPageRight, kPageTop + kFold}};
  painter.setBrush(QColor(192, 192, 192));
  painter.drawPolygon(fold);

  painter.setPen(QPen(QColor(0, 0, 128), 1.0, Qt::SolidLine, Qt::RoundCap));
  for (const WrittenLine& line : kWriting) {
    painter.drawLine(QPointF(line.from, line.row), QPointF(line.to, line.row));
  }
  painter.end();
  return icon;
}

QPixmap SharedWrittenPageIcon() {
  const QString key = QStringLiteral("tavolen/about/written-page");
  QPixmap icon;
  if (!QPixmapCache::find(key, &icon)) {
    icon = DrawWrittenPageIcon();
    QPixmapCache::insert(key, icon);
  }
  return icon;
}

}  // namespace ui
