// SPDX-License-Identifier: GPL-3.0-or-later
// The board view: paints the grid and the discs from the game, and reports releases.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "rules/Board.h"
#include "rules/BoardUnits.h"
#include "ui/BoardAnimation.h"
#include "ui/BoardCursor.h"
#include "ui/BoardLook.h"
#include "ui/BoardPixels.h"
#include "ui/BoardStyle.h"
#include "ui/CursorRing.h"
#include "ui/HintMark.h"
#include "ui/SquareGeometry.h"
#include "ui/WindowScale.h"

namespace engine {
class Match;
class Presenter;
}  // namespace engine

namespace ui {

class MoveValuesCoach;

// Keeps no picture of its own: every paint redraws the background, the grid and the discs
// from the game's cells. Drawing and mouse positions share the game's board units, in which
// the inside of the box is BoardUnitsWide x BoardUnitsHigh; each axis has its own scale.
// The match and the presenter are borrowed and must outlive the view.
//
// The board also takes the keyboard: the arrow keys, Home and End move a cursor square
// (BoardCursor), and Enter, Return or Space hand the game the same release a click on the
// centre of that square would. Keys with Ctrl or Alt are left to the menus.
class BoardView final : public QFrame, public SquareGeometry {
  Q_OBJECT

 public:
  BoardView(engine::Match& match, const engine::Presenter& presenter, QWidget* parent);

  // Rings `square` for HintMark::ShownMilliseconds, or until ClearHint.
  void ShowHint(engine::Square square) { hint_.Show(square); }
  void ClearHint() { hint_.Clear(); }
  std::optional<engine::Square> HintSquare() const { return hint_.Square(); }
  // "Show Move Values": the coach whose values are drawn on their squares, told with each
  // square's description and tipped over it (borrowed; none by default).
  void SetMoveValues(const MoveValuesCoach* coach);
  // The square a review found best for the turn shown, ringed while `best` names one.
  void SetReviewBest(std::function<std::optional<engine::Square>()> best) {
    reviewBest_ = std::move(best);
  }
  // Draws the texture and the lines at `scale`; the board's units stay what they are.
  void SetScale(WindowScale scale);

  // "Animate Moves": off by default, when every move is drawn at once. On, the disc placed
  // and each disc turned flip in turn over DiscFlipAnimation::DurationMs; the game does not
  // wait for it, input finishes it at once, and an undo, a new game or a new board size
  // end it.
  void SetAnimateMoves(bool animate) { animation_.SetEnabled(animate); }
  bool AnimateMoves() const { return animation_.Enabled(); }
  bool Animating() const { return animation_.Running(); }

  // "Board Look": Stone by default. Only the drawing changes; every square keeps its pixels.
  void SetBoardLook(BoardLook look);
  BoardLook Look() const { return look_; }
  const BoardStyle& Style() const { return BoardStyleOf(look_); }

  // Schedules a repaint of one square, after its disc changed.
  void UpdateSquare(int16_t row, int16_t col);
  // Schedules a repaint of everything, after a new game or a change of board size.
  void Refresh();

  // A position inside the widget, in pixels, as a position in board units.
  QPointF ToBoardUnits(QPointF pixel) const;
  // The pixel rectangle covered by a rectangle in board units.
  QRectF ToPixels(const QRectF& units) const;
  // The pixel position of a point in board units (engine::SquareCentre gives a square's).
  QPointF ToPixels(engine::BoardPoint units) const;
  // The board's units over this view's contents, as they stand now.
  BoardPixels Pixels() const { return {contentsRect()}; }

  const BoardCursor& Cursor() const { return cursor_; }
  // The pixels inside the grid lines around the cursor's square, where its outline goes.
  QRect CursorSquarePixels() const;
  // The same for any square of the board as it is now.
  QRect SquarePixels(int row, int col) const override;
  QRect BoardArea() const override { return contentsRect(); }
  // The game's board size now (the cursor follows it at the next key or refresh).
  int BoardSize() const;
  // A square for a screen reader: its name and what is on it, "D3, white" (or "black",
  // "empty"), with ", legal" after "empty" while the legal-move dots show it, and the
  // square's value while the coach has one ("D3, empty, legal, value +4").
  QString SquareDescription(int row, int col) const;
  // The cursor's square described so; empty while the cursor is hidden.
  QString CursorDescription() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The background and the stone texture, over the whole widget, frame included.
  void PaintStone(QPainter& painter) const;
  // The grid lines, from the frame's outer edge to the other, under the frame.
  void ShowGrid(QPainter& painter) const;
  void DrawDiscs(QPainter& painter) const;
  void DrawDisc(QPainter& painter, char disc, int row, int col) const;
  // Where the disc of square (row, col) is drawn, whether or not one stands there.
  DiscCircle DiscCircleAt(int row, int col) const;
  void DrawCursor(QPainter& painter) const;
  // The pixel column (or row) of grid line `i`, 0 to BoardSize, along one axis.
  int LineAt(int i, bool across) const;
  // The grid lines' width in pixels, in the present look.
  int GridLineWidth() const;
  // Hands the game a release at the centre of the cursor's square.
  void PlayCursorSquare();
  // Catches up with the game's board size, and tells a screen reader when the square moved.
  void FollowBoardSize();
  void AnnounceCursor();

  engine::Match& match_;
  const engine::Presenter& presenter_;
  WindowScale scale_;
  BoardLook look_ = BoardLook::Stone;
  QPixmap texture_;
  BoardCursor cursor_;
  HintMark hint_;
  std::function<std::optional<engine::Square>()> reviewBest_;
  BoardAnimation animation_;
  const MoveValuesCoach* moveValues_ = nullptr;
  std::optional<engine::Square> pointed_;  // the square under the mouse, while tracked
};

}  // namespace ui
