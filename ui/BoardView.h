// The board view: paints the grid and the discs from the game, and reports releases.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <cstdint>

#include "engine/Board.h"
#include "engine/BoardUnits.h"
#include "ui/HintMark.h"

namespace engine {
class Game;
}

namespace ui {

// Keeps no picture of its own: every paint redraws the background, the grid and the discs
// from the game's cells. Drawing and mouse positions share the game's board units, in which
// the inside of the box is BoardUnitsWide x BoardUnitsHigh; each axis has its own scale.
// The game is borrowed and must outlive the view.
class BoardView final : public QFrame {
  Q_OBJECT

 public:
  BoardView(engine::Game& game, QWidget* parent);

  // Rings `square` for HintMark::ShownMilliseconds, or until ClearHint.
  void ShowHint(engine::Square square) { hint_.Show(square); }
  void ClearHint() { hint_.Clear(); }
  std::optional<engine::Square> HintSquare() const { return hint_.Square(); }

  // Schedules a repaint of one square, after its disc changed.
  void UpdateSquare(int16_t row, int16_t col);

  // A position inside the widget, in pixels, as a position in board units.
  QPointF ToBoardUnits(QPointF pixel) const;
  // The pixel rectangle covered by a rectangle in board units.
  QRectF ToPixels(const QRectF& units) const;
  // The pixel position of a point in board units (engine::SquareCentre gives a square's).
  QPointF ToPixels(engine::BoardPoint units) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowGrid(QPainter& painter) const;
  void ShowPcs(QPainter& painter) const;
  void DrawPc(QPainter& painter, char pc, int row, int col) const;

  engine::Game& game_;
  QPixmap texture_;
  HintMark hint_;
};

}  // namespace ui
