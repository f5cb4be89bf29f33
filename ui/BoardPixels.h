// SPDX-License-Identifier: GPL-3.0-or-later
// The board's units in pixels: the one mapping the board view and what paints on it share.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include "rules/BoardUnits.h"

namespace ui {

// The board's units spread over `inside`, the board view's contents: the whole unit system
// (engine::BoardUnitsWide by engine::BoardUnitsHigh) fills it, each axis scaled on its own.
struct BoardPixels {
  QRect inside;

  QRectF ToPixels(const QRectF& units) const {
    const double scaleX = inside.width() / static_cast<double>(engine::BoardUnitsWide);
    const double scaleY = inside.height() / static_cast<double>(engine::BoardUnitsHigh);
    return {inside.left() + units.left() * scaleX, inside.top() + units.top() * scaleY,
            units.width() * scaleX, units.height() * scaleY};
  }
  QPointF ToPixels(engine::BoardPoint units) const {
    return ToPixels(QRectF(units.x, units.y, 0, 0)).topLeft();
  }
};

}  // namespace ui
