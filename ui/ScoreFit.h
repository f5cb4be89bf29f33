// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a score into the room its label has on the panel, shrinking its font only if it must.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <climits>
#include <initializer_list>

class QLabel;

namespace ui {

// The clear pixels kept between the texts of two captions on the score panel, and between
// a text and the panel's inner edge, at every size.
inline constexpr int CaptionGap = 4;

// Where a score label may draw, in its parent's pixels: the label's top-left corner, the
// first pixel column its text may cover (at or right of the corner), the last column the
// label may cover, and the first pixel row its digits may cover.
struct ScoreRoom {
  QPoint topLeft;
  int right = 0;
  int textLeft = 0;
  int inkTop = INT_MIN;
};

// The pixels the text of `label` covers, in its parent's coordinates, as its font measures
// them.
QRect TextInk(const QLabel& label);

// The room for a score whose label the layout puts at `topLeft`: its text keeps CaptionGap
// clear pixels from the ink of each caption of `before` (the texts to its left whose rows it
// shares, as TextInk gives them) and from `taken`, the first pixel column of what comes
// after it (the next caption's ink, or the panel's inside right of its border), and its
// digits as many from `insideTop`, the first row inside the panel's border.
ScoreRoom RoomBetween(QPoint topLeft, std::initializer_list<QRect> before, int taken,
                      int insideTop = INT_MIN + CaptionGap);

// Shows `text` in `label` and sizes the label to it. The label stands at the room's corner
// and its text starts at textLeft, the columns between being the label's own left margin;
// in `base` when that fits the room, as every one- and two-digit score does; otherwise in the
// largest smaller pixel size that fits, moved down so that its digits stand on the same
// baseline as in `base`. Digits that would reach above the room's inkTop move down to it.
void ShowScoreInRoom(QLabel& label, const QString& text, const QFont& base, const ScoreRoom& room);

}  // namespace ui
