// SPDX-License-Identifier: GPL-3.0-or-later
// The play aids drawn over the discs: legal-move dots, the last-move marker and the hint.
#pragma once

#include <QColor>
#include <QPainter>
#include <optional>

#include "rules/Board.h"
#include "ui/BoardPixels.h"
#include "ui/BoardStyle.h"

namespace engine {
class Match;
class Presenter;
}  // namespace engine

namespace ui {

// Paints what the game says to mark, in the board view's pixels (`pixels`); keeps nothing.
class BoardMarks {
 public:
  // The last-move marker and the hint's ring in the stone look (BoardStyle.h).
  static inline const QColor LastMoveColour = StoneLastMoveColour;
  static inline const QColor HintColour = StoneHintColour;

  // A dot of the mover's colour on every square the game lists in LegalMoveMarks(), a
  // marker on the disc of LastMoveMark(), and a ring round `hint` when there is one, in the
  // colours of `style` (the board's look).
  static void Paint(QPainter& painter, const BoardPixels& pixels, const BoardStyle& style,
                    const engine::Match& match, const engine::Presenter& presenter,
                    std::optional<engine::Square> hint);
};

}  // namespace ui
