// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a score into the room its label has on the panel, shrinking its font only if it must.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>

class QLabel;

namespace ui {

// Where a score label may draw, in its parent's pixels: the label's top-left corner, the
// first pixel column its text may cover (at or right of the corner), and the last column
// the label may cover.
struct ScoreRoom {
  QPoint topLeft;
  int right = 0;
  int textLeft = 0;
};

// The room for a score whose label the layout puts at `topLeft`, so that its text keeps a
// clear pixel from each caption of `before` (the labels to its left whose rows it shares)
// and from `taken`, the first pixel column it may not reach (the next caption's left edge,
// or the panel's border).
ScoreRoom RoomBetween(QPoint topLeft, std::initializer_list<QRect> before, int taken);

// Shows `text` in `label` and sizes the label to it. The label stands at the room's corner
// and its text starts at textLeft, the columns between being the label's own left margin;
// in `base` when that fits the room, as every one- and two-digit score does; otherwise in the
// largest smaller pixel size that fits, moved down so that its digits stand on the same
// baseline as in `base`.
void ShowScoreInRoom(QLabel& label, const QString& text, const QFont& base, const ScoreRoom& room);

}  // namespace ui
