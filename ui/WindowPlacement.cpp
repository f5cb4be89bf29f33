// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes so that it lies wholly on the screen's free area.
#include "ui/WindowPlacement.h"

#include <algorithm>

namespace ui {

namespace {

// The start of a span of `length` placed at `start`, moved into [first, first + room).
int PlaceSpan(int start, int length, int first, int room) {
  const int last = first + room - length;
  if (last < first) return first;
  return std::clamp(start, first, last);
}

}  // namespace

QPoint PlaceOnScreen(const QRect& frame, const QRect& available) {
  return {PlaceSpan(frame.left(), frame.width(), available.left(), available.width()),
          PlaceSpan(frame.top(), frame.height(), available.top(), available.height())};
}

}  // namespace ui
