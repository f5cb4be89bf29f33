// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel: green lines of text on black naming the turn and the side to move.
#pragma once

#include <QStringList>
#include <QWidget>

namespace engine {
class Game;
}

namespace ui {

// Its paint event is the game's PaintStatus, which hands over the lines to print and, when
// Player 2 is to move, arms the computer's timer: so any repaint, the system's included, arms
// it. The game is borrowed and must outlive the panel.
class StatusPanel final : public QWidget {
  Q_OBJECT

 public:
  StatusPanel(engine::Game& game, QWidget* parent);

  // The lines the panel shows, without the empty ones and the padding spaces, as a screen
  // reader should say them. Reads the game only; arms nothing.
  QStringList Lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  engine::Game& game_;
  // What a screen reader was last told the panel says, so that it hears each change once.
  QStringList announced_;
};

}  // namespace ui
