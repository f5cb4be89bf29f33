// SPDX-License-Identifier: GPL-3.0-or-later
// Where a side window goes beside the window it belongs to, on the screen's free area.
#include "ui/help/BesideWindow.h"

#include <algorithm>

namespace help {

namespace {

// The start of a span of `length` wanted at `start`, moved into [first, first + room).
int Within(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

}  // namespace

QPoint PlaceBeside(const QRect& owner, QSize frame, const QRect& available) {
  const int top = Within(owner.top(), frame.height(), available.top(), available.height());
  const int right = owner.right() + 1 + BesideGap;
  if (right + frame.width() <= available.right() + 1) return {right, top};
  const int left = owner.left() - BesideGap - frame.width();
  if (left >= available.left()) return {left, top};
  // Neither side has room: against the edge of the side with more, covering the least.
  const int roomRight = available.right() - owner.right();
  const int roomLeft = owner.left() - available.left();
  const int x = roomRight >= roomLeft ? available.right() + 1 - frame.width() : available.left();
  return {std::max(available.left(), x), top};
}

}  // namespace help
