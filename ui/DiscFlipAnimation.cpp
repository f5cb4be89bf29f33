// SPDX-License-Identifier: GPL-3.0-or-later
// What a move looks like while its discs flip: which squares, in what order, each one's look.
#include "ui/DiscFlipAnimation.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/CursorRing.h"

namespace ui {

namespace {

bool IsDisc(char mark) {
  return mark == engine::BlackMark || mark == engine::WhiteMark;
}

// The board's direction number (0 right, counting anticlockwise) of the line from `from`
// to `to`, which share a row, a column or a diagonal.
int DirectionOf(engine::Square from, engine::Square to) {
  const int down = (to.row > from.row) - (to.row < from.row);
  const int right = (to.col > from.col) - (to.col < from.col);
  constexpr int ByStep[3][3] = {{3, 2, 1}, {4, -1, 0}, {5, 6, 7}};  // [down + 1][right + 1]
  return ByStep[down + 1][right + 1];
}

int DistanceOf(engine::Square from, engine::Square to) {
  return std::max(std::abs(to.row - from.row), std::abs(to.col - from.col));
}

QColor Blend(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

}  // namespace

QColor DiscColour(char disc) {
  return disc == engine::BlackMark ? QColor(Qt::black) : QColor(Qt::white);
}

DiscFlipAnimation DiscFlipAnimation::FromBoards(const engine::Board& before,
                                                const engine::Board& after) {
  DiscFlipAnimation animation;
  if (before.Size() != after.Size() || before.Size() == 0) return animation;
  std::optional<engine::Square> placed;
  std::vector<engine::Square> turned;
  for (int16_t row = 1; row <= before.Size(); ++row) {
    for (int16_t col = 1; col <= before.Size(); ++col) {
      const char was = before(row, col);
      const char is = after(row, col);
      if (was == is) continue;
      if (was == engine::EmptyMark && IsDisc(is) && !placed) {
        placed = engine::Square{row, col};
      } else if (IsDisc(was) && IsDisc(is)) {
        turned.push_back({row, col});
      } else {
        return animation;  // a disc taken away, or a second one placed: not one move
      }
    }
  }
  if (!placed || turned.empty()) return animation;
  const char mover = after(placed->row, placed->col);
  for (const engine::Square& square : turned) {
    if (after(square.row, square.col) != mover) return animation;
  }
  std::stable_sort(turned.begin(), turned.end(),
                   [from = *placed](const engine::Square& a, const engine::Square& b) {
                     const int da = DistanceOf(from, a);
                     const int db = DistanceOf(from, b);
                     if (da != db) return da < db;
                     return DirectionOf(from, a) < DirectionOf(from, b);
                   });

  // n flips a step apart, each two steps long: the last ends after n + 1 steps.
  const int count = static_cast<int>(turned.size()) + 1;
  const double step = static_cast<double>(DurationMs) / (count + 1);
  const auto at = [step](int i) { return static_cast<int>(std::lround(i * step)); };
  animation.flips_.push_back({*placed, engine::EmptyMark, mover, 0, at(2)});
  for (int i = 1; i < count; ++i) {
    const engine::Square& square = turned[static_cast<size_t>(i - 1)];
    animation.flips_.push_back(
        {square, before(square.row, square.col), mover, at(i), at(i + 2) - at(i)});
  }
  animation.before_ = before;
  animation.after_ = after;
  return animation;
}

std::optional<DiscLook> DiscFlipAnimation::LookAt(engine::Square square, int ms) const {
  const auto flip = std::find_if(flips_.begin(), flips_.end(),
                                 [square](const DiscFlip& f) { return f.square == square; });
  if (flip == flips_.end()) return std::nullopt;
  if (ms >= flip->start + flip->length) return DiscLook{1.0, DiscColour(flip->to)};
  if (ms <= flip->start) {
    // The placed disc is not there yet: no width at all.
    if (flip->from == engine::EmptyMark) return DiscLook{0.0, DiscColour(flip->to)};
    return DiscLook{1.0, DiscColour(flip->from)};
  }
  const double progress = static_cast<double>(ms - flip->start) / flip->length;
  if (flip->from == engine::EmptyMark) {
    // The placed disc comes down onto the board: it widens from edge-on to its full face.
    return DiscLook{std::sin(progress * std::numbers::pi / 2), DiscColour(flip->to)};
  }
  // A turned disc narrows to its edge at half-way and opens again showing the other face.
  // The floor keeps a sliver in sight at the very middle.
  const double squash = std::max(0.12, std::abs(std::cos(progress * std::numbers::pi)));
  return DiscLook{squash, Blend(DiscColour(flip->from), DiscColour(flip->to), progress)};
}

void PaintDiscLook(QPainter& painter, const DiscCircle& disc, const DiscLook& look) {
  if (look.squash <= 0) return;
  painter.setPen(QPen(look.colour, 1.0));
  painter.setBrush(look.colour);
  painter.drawEllipse(disc.centre, disc.radius * look.squash, disc.radius);
}

}  // namespace ui
