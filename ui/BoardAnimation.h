// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the flip of each move's discs in the board view, when moves are to be animated.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "rules/Board.h"
#include "ui/DiscFlipAnimation.h"

class QVariantAnimation;

namespace ui {

// Keeps the board as last settled on screen and, while switched on, turns each change of the
// game's board that is one move into a DiscFlipAnimation played over DurationMs on a
// QVariantAnimation (object name "discFlipAnimation", on Qt's animation clock). It only
// changes what is drawn: the game's board, rules and timers never wait for it.
//
// A move's squares are reported one by one as the game changes them (NoteSquareChanged); the
// animation starts once the whole move has been made, when control returns to the event loop
// or at the next paint, whichever comes first, so no frame shows the move half made.
class BoardAnimation final : public QObject {
  Q_OBJECT

 public:
  // `board` reads the game's board now; `repaint` asks the view for a new frame.
  BoardAnimation(std::function<engine::Board()> board, std::function<void()> repaint,
                 QObject* parent);

  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // Whether a move's flip is being drawn.
  bool Running() const;

  // A square of the game's board has changed.
  void NoteSquareChanged();
  // The whole board is being redrawn. A flip under way goes on if the board is still the one
  // it leads to (a redraw for the marks); anything else (an undo, a new game, another size)
  // ends it at once.
  void NoteRedraw();
  // Input arrived: whatever is under way is drawn finished at once.
  void Finish();
  // Starts the flip of a move just made, if one is waiting; paints call it first.
  void StartPending();

  // How to draw (row, col) now, or std::nullopt to draw it as the game's board has it.
  std::optional<DiscLook> LookAt(int row, int col) const;

 private:
  void Stop();

  std::function<engine::Board()> board_;
  std::function<void()> repaint_;
  bool enabled_ = false;
  bool pending_ = false;
  engine::Board settled_;
  DiscFlipAnimation flip_;
  QVariantAnimation* clock_ = nullptr;
};

}  // namespace ui
