// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a score into the room its label has on the panel, shrinking its font only if it must.
#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QLabel;

namespace ui {

// Where a score label may draw: its top-left corner and the last pixel column it may cover
// (the one before the next caption, or the panel's inner edge), in its parent's pixels.
struct ScoreRoom {
  QPoint topLeft;
  int right = 0;
};

// Shows `text` in `label` and sizes the label to it. In `base` when that fits the room, as
// every one- and two-digit score does; otherwise in the largest smaller pixel size that
// fits, moved down so that its digits stand on the same baseline as in `base`.
void ShowScoreInRoom(QLabel& label, const QString& text, const QFont& base, const ScoreRoom& room);

}  // namespace ui
