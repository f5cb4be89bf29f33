// SPDX-License-Identifier: GPL-3.0-or-later
// Where the board view lays out its squares, for what paints over them.
#pragma once

#include <QRect>

namespace ui {

// Implemented by the board view, so that marks painted over the board (the move values)
// place themselves on its squares without knowing the view.
class SquareGeometry {
 public:
  // The pixels of square (row, col), counted from 1, of the board shown.
  virtual QRect SquarePixels(int row, int col) const = 0;
  // The board's whole area in pixels, inside its border.
  virtual QRect BoardArea() const = 0;

 protected:
  ~SquareGeometry() = default;
};

}  // namespace ui
