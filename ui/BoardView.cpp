// The board view: paints the grid and the discs from the game, and reports releases.
#include "ui/BoardView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "engine/Game.h"
#include "ui/BoardMarks.h"
#include "ui/Pictures.h"

namespace ui {

namespace {

const QColor BoardGrey(128, 128, 128);

}  // namespace

BoardView::BoardView(engine::Game& game, QWidget* parent)
    : QFrame(parent),
      game_(game),
      texture_(QPixmap::fromImage(BoardTexture())),
      hint_([this] { update(); }, this) {
  // A single sunken border, two pixels deep, as on the classic desktop.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setCursor(Qt::CrossCursor);
  // Every pixel is painted in paintEvent; there is nothing for Qt to clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QPointF BoardView::ToBoardUnits(QPointF pixel) const {
  const QRect inside = contentsRect();
  return {(pixel.x() - inside.left()) * engine::BoardUnitsWide / inside.width(),
          (pixel.y() - inside.top()) * engine::BoardUnitsHigh / inside.height()};
}

QRectF BoardView::ToPixels(const QRectF& units) const {
  const QRect inside = contentsRect();
  const double scaleX = inside.width() / static_cast<double>(engine::BoardUnitsWide);
  const double scaleY = inside.height() / static_cast<double>(engine::BoardUnitsHigh);
  return {inside.left() + units.left() * scaleX, inside.top() + units.top() * scaleY,
          units.width() * scaleX, units.height() * scaleY};
}

QPointF BoardView::ToPixels(engine::BoardPoint units) const {
  return ToPixels(QRectF(units.x, units.y, 0, 0)).topLeft();
}

void BoardView::UpdateSquare(int16_t row, int16_t col) {
  const double size = game_.CellSize();
  const QRectF square((col - 1) * size, (row - 1) * size, size, size);
  // One pixel more each way takes in the grid lines and the disc's antialiased rim.
  update(ToPixels(square).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void BoardView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  ShowGrid(painter);
  ShowPcs(painter);
  BoardMarks::Paint(painter, *this, game_, hint_.Square());
}

void BoardView::ShowGrid(QPainter& painter) const {
  const QRect inside = contentsRect();
  painter.fillRect(inside, BoardGrey);
  painter.drawPixmap(inside.topLeft(), texture_);

  // Lines fall on whole pixels, so that each one is one crisp pixel wide; the pen is one
  // logical pixel, so it widens with the display's scale as everything else does.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1.0));
  const float size = game_.CellSize();
  const int boardSize = game_.State().BoardSize;
  const double scaleX = inside.width() / static_cast<double>(engine::BoardUnitsWide);
  const double scaleY = inside.height() / static_cast<double>(engine::BoardUnitsHigh);
  for (int i = 1; i < boardSize; ++i) {
    const float position = static_cast<float>(i) * size;
    const int x = inside.left() + static_cast<int>(std::floor(position * scaleX));
    const int y = inside.top() + static_cast<int>(std::floor(position * scaleY));
    painter.drawLine(x, inside.top(), x, inside.bottom());
    painter.drawLine(inside.left(), y, inside.right(), y);
  }
}

void BoardView::ShowPcs(QPainter& painter) const {
  const engine::GameState& state = game_.State();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (int row = 1; row <= state.BoardSize; ++row) {
    for (int col = 1; col <= state.BoardSize; ++col)
      DrawPc(painter, state.Cells(row, col), row, col);
  }
}

void BoardView::DrawPc(QPainter& painter, char pc, int row, int col) const {
  QColor colour;
  if (pc == engine::BlackMark) {
    colour = Qt::black;
  } else if (pc == engine::WhiteMark) {
    colour = Qt::white;
  } else {
    return;
  }
  const float size = game_.CellSize();
  const float half = size * 0.5f;
  const QRectF square = ToPixels(QRectF((col - 1) * size, (row - 1) * size, size, size));
  const QPointF centre = ToPixels(engine::SquareCentre(row, col, game_.State().BoardSize));
  // The radius is measured along the width, so the disc stays round even though the two
  // axes are scaled a little differently.
  const double radius = half * 0.9f * square.width() / size;
  painter.setPen(QPen(colour, 1.0));
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius, radius);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  // Taken here so that a press on the board never counts as a click on the window behind.
  event->accept();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  // A mouse position names the pixel whose top-left corner it is; the centre of that pixel
  // is what the player pointed at. Positions outside the widget (a drag that began on the
  // board) are passed on as they are: the game refuses them.
  const double pixelCentre = 0.5 / devicePixelRatioF();
  const QPointF units = ToBoardUnits(event->position() + QPointF(pixelCentre, pixelCentre));
  game_.ReleaseOnBoard(static_cast<float>(units.x()), static_cast<float>(units.y()));
}

}  // namespace ui
