// SPDX-License-Identifier: GPL-3.0-or-later
// The board view: paints the grid and the discs from the game, and reports releases.
#include "ui/BoardView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "match/Match.h"
#include "presenter/Presenter.h"
#include "ui/Accessibility.h"
#include "ui/BoardMarks.h"
#include "ui/MoveValuesCoach.h"
#include "ui/MoveValuesMarks.h"
#include "ui/Pictures.h"
#include "ui/ReviewMarks.h"

namespace ui {

namespace {

std::optional<BoardCursor::Step> CursorStep(int key) {
  switch (key) {
    case Qt::Key_Up:
      return BoardCursor::Step::Up;
    case Qt::Key_Down:
      return BoardCursor::Step::Down;
    case Qt::Key_Left:
      return BoardCursor::Step::Left;
    case Qt::Key_Right:
      return BoardCursor::Step::Right;
    case Qt::Key_Home:
      return BoardCursor::Step::RowStart;
    case Qt::Key_End:
      return BoardCursor::Step::RowEnd;
    default:
      return std::nullopt;
  }
}

bool IsPlayKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

BoardView::BoardView(engine::Match& match, const engine::Presenter& presenter, QWidget* parent)
    : QFrame(parent),
      match_(match),
      presenter_(presenter),
      texture_(QPixmap::fromImage(BoardTexture())),
      cursor_(match.BoardSize()),
      hint_([this] { update(); }, this),
      animation_([this] { return match_.Cells(); }, [this] { update(); }, this) {
  // A single sunken border, two pixels deep, as on the classic desktop.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setCursor(Qt::CrossCursor);
  // Every pixel is painted in paintEvent; there is nothing for Qt to clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void BoardView::SetScale(WindowScale scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // Nearest-neighbour keeps the texture's sixteen shades; Normal draws the picture itself.
  const QImage& texture = BoardTexture();
  texture_ = QPixmap::fromImage(
      scale.Factor() == 1.0 ? texture
                            : texture.scaled(texture.size() * scale.Factor(), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation));
  update();
}

void BoardView::SetMoveValues(const MoveValuesCoach* coach) {
  moveValues_ = coach;
  // Small squares show a value where the mouse points.
  setMouseTracking(coach != nullptr);
  update();
}

void BoardView::SetBoardLook(BoardLook look) {
  if (look == look_) return;
  look_ = look;
  update();
}

void BoardView::Refresh() {
  animation_.NoteRedraw();
  FollowBoardSize();
  update();
  AnnounceBoardChange(this);
}

QPointF BoardView::ToBoardUnits(QPointF pixel) const {
  const QRect inside = contentsRect();
  return {(pixel.x() - inside.left()) * engine::BoardUnitsWide / inside.width(),
          (pixel.y() - inside.top()) * engine::BoardUnitsHigh / inside.height()};
}

QRectF BoardView::ToPixels(const QRectF& units) const {
  return Pixels().ToPixels(units);
}

QPointF BoardView::ToPixels(engine::BoardPoint units) const {
  return Pixels().ToPixels(units);
}

void BoardView::UpdateSquare(int16_t row, int16_t col) {
  const double size = engine::CellSize(match_.BoardSize());
  const QRectF square((col - 1) * size, (row - 1) * size, size, size);
  // A line's width more each way takes in the grid lines and the disc's antialiased rim.
  const int margin = GridLineWidth();
  update(ToPixels(square).toAlignedRect().adjusted(-margin, -margin, margin, margin));
  animation_.NoteSquareChanged();
  // The cursor's square keeps the focus; its new disc is said as its cell's new name.
  AnnounceBoardChange(this);
}

void BoardView::paintEvent(QPaintEvent* /*event*/) {
  animation_.StartPending();
  QPainter painter(this);
  PaintStone(painter);
  ShowGrid(painter);
  drawFrame(&painter);
  painter.setClipRect(contentsRect());
  DrawDiscs(painter);
  BoardMarks::Paint(painter, Pixels(), Style(), match_, presenter_, hint_.Square());
  if (const auto best = reviewBest_ ? reviewBest_() : std::nullopt) {
    const double size = engine::CellSize(match_.BoardSize());
    ReviewMarks::PaintBestMove(
        painter, ToPixels(QRectF((best->col - 1) * size, (best->row - 1) * size, size, size)));
  }
  if (moveValues_ != nullptr) {
    const bool onCursor = cursor_.Visible() && cursor_.BoardSize() == match_.BoardSize();
    MoveValuesMarks::Paint(
        painter, *this, *moveValues_, pointed_,
        onCursor ? std::optional<engine::Square>(engine::Square{
                       static_cast<int16_t>(cursor_.Row()), static_cast<int16_t>(cursor_.Col())})
                 : std::nullopt);
  }
  if (cursor_.Visible() && cursor_.BoardSize() == match_.BoardSize()) DrawCursor(painter);
}

int BoardView::LineAt(int i, bool across) const {
  const QRect inside = contentsRect();
  const float position = static_cast<float>(i) * engine::CellSize(match_.BoardSize());
  if (across) {
    const double scaleX = inside.width() / static_cast<double>(engine::BoardUnitsWide);
    return inside.left() + static_cast<int>(std::floor(position * scaleX));
  }
  const double scaleY = inside.height() / static_cast<double>(engine::BoardUnitsHigh);
  return inside.top() + static_cast<int>(std::floor(position * scaleY));
}

int BoardView::GridLineWidth() const {
  return scale_.LineWidth() * Style().gridWeight;
}

void BoardView::PaintStone(QPainter& painter) const {
  // At a fractional desktop scale the frame's lines are a device pixel wide each and leave a
  // device pixel or two of their logical width bare, between them and the inside; the stone
  // goes under the whole frame, so that what shows there is stone and never a seam. The
  // second picture is the one that counts: it starts at the inside's corner and runs on under
  // the frame's right and bottom edges, the first under its left and top ones.
  const BoardStyle& style = Style();
  painter.save();
  painter.fillRect(rect(), style.surface);
  if (style.stoneTexture) {
    painter.drawPixmap(QPoint(0, 0), texture_);
    painter.drawPixmap(contentsRect().topLeft(), texture_);
  }
  painter.restore();
}

void BoardView::ShowGrid(QPainter& painter) const {
  // Lines fall on whole pixels and are whole pixels wide, so that each one is crisp; a
  // logical pixel widens with the display's scale as everything else does. Like the stone
  // they run on under the frame, which covers them at Normal and leaves them meeting its
  // thinner lines at a fractional desktop scale.
  const int width = GridLineWidth();
  const QColor& colour = Style().gridLine;
  const int boardSize = match_.BoardSize();
  for (int i = 1; i < boardSize; ++i) {
    const int x = LineAt(i, true);
    const int y = LineAt(i, false);
    painter.fillRect(QRect(x, 0, width, height()), colour);
    painter.fillRect(QRect(0, y, this->width(), width), colour);
  }
}

void BoardView::DrawDiscs(QPainter& painter) const {
  const engine::Board& cells = match_.Cells();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (int row = 1; row <= cells.Size(); ++row) {
    for (int col = 1; col <= cells.Size(); ++col) {
      if (const std::optional<DiscLook> look = animation_.LookAt(row, col)) {
        PaintDiscLook(painter, DiscCircleAt(row, col), *look);
      } else {
        DrawDisc(painter, cells(row, col), row, col);
      }
    }
  }
}

void BoardView::DrawDisc(QPainter& painter, char disc, int row, int col) const {
  if (disc != engine::BlackMark && disc != engine::WhiteMark) return;
  PaintDisc(painter, DiscCircleAt(row, col), disc, Style());
}

DiscCircle BoardView::DiscCircleAt(int row, int col) const {
  const float size = engine::CellSize(match_.BoardSize());
  const float half = size * 0.5f;
  const QRectF square = ToPixels(
      QRectF(static_cast<float>(col - 1) * size, static_cast<float>(row - 1) * size, size, size));
  // The radius is measured along the width, so the disc stays round even though the two
  // axes are scaled a little differently.
  return {ToPixels(engine::SquareCentre(row, col, match_.BoardSize())),
          half * 0.9f * square.width() / size};
}

QRect BoardView::CursorSquarePixels() const {
  return SquarePixels(cursor_.Row(), cursor_.Col());
}

QRect BoardView::SquarePixels(int row, int col) const {
  const int width = GridLineWidth();
  // The first row and column have no line before them; the last ones end where the grid
  // ends, with the frame strip beyond.
  const int left = col == 1 ? contentsRect().left() : LineAt(col - 1, true) + width;
  const int top = row == 1 ? contentsRect().top() : LineAt(row - 1, false) + width;
  return QRect(QPoint(left, top), QPoint(LineAt(col, true) - 1, LineAt(row, false) - 1));
}

void BoardView::DrawCursor(QPainter& painter) const {
  // The ring may reach over the grid lines, so it keeps clear of the discs around as well.
  const engine::Board& cells = match_.Cells();
  std::vector<DiscCircle> discs;
  for (int row = cursor_.Row() - 1; row <= cursor_.Row() + 1; ++row) {
    for (int col = cursor_.Col() - 1; col <= cursor_.Col() + 1; ++col) {
      const char disc = cells(row, col);  // the frame around the board holds no disc
      if (disc == engine::BlackMark || disc == engine::WhiteMark)
        discs.push_back(DiscCircleAt(row, col));
    }
  }
  const int width = scale_.LineWidth();
  const QRect outline = CursorRingOutline(CursorSquarePixels(), width,
                                          DiscCircleAt(cursor_.Row(), cursor_.Col()).radius);
  PaintCursorRing(painter, outline, width, discs, Style().cursor, Style().cursorRim);
}

int BoardView::BoardSize() const {
  return match_.BoardSize();
}

QString BoardView::SquareDescription(int row, int col) const {
  const engine::Board& cells = match_.Cells();
  //: A square as a screen reader names it: "D3, empty", "D3, black", "D3, white".
  QString disc = tr("empty");
  if (row >= 1 && col >= 1 && row <= cells.Size() && col <= cells.Size()) {
    const char colour = cells(row, col);
    if (colour == engine::BlackMark) disc = tr("black");
    if (colour == engine::WhiteMark) disc = tr("white");
    const std::vector<engine::Square> legal = presenter_.LegalMoveMarks();
    const bool marked = std::any_of(legal.begin(), legal.end(), [&](const engine::Square& s) {
      return s.row == row && s.col == col;
    });
    //: After a square's name, for a screen reader: a disc can be placed there.
    if (marked) disc += tr(", legal");
    if (moveValues_ != nullptr) {
      const QString value = MoveValuesMarks::Spoken(*moveValues_, row, col);
      if (!value.isEmpty()) disc += QStringLiteral(", ") + value;
    }
  }
  return SquareName(row, col) + QStringLiteral(", ") + disc;
}

QString BoardView::CursorDescription() const {
  if (!cursor_.Visible()) return QString();
  // A cursor left on a square of the board before a change of size describes no disc.
  if (cursor_.BoardSize() != BoardSize())
    return SquareName(cursor_.Row(), cursor_.Col()) + QStringLiteral(", ") + tr("empty");
  return SquareDescription(cursor_.Row(), cursor_.Col());
}

void BoardView::FollowBoardSize() {
  if (cursor_.FollowBoardSize(match_.BoardSize()) && cursor_.Visible()) AnnounceCursor();
}

void BoardView::AnnounceCursor() {
  AnnounceBoardCursor(this);
}

void BoardView::PlayCursorSquare() {
  // The same as a click on the square.
  match_.PlaySquare(static_cast<int16_t>(cursor_.Row()), static_cast<int16_t>(cursor_.Col()));
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  animation_.Finish();
  // Ctrl and Alt belong to the menus and their shortcuts; the keypad counts as no modifier.
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QFrame::keyPressEvent(event);
    return;
  }
  FollowBoardSize();
  if (const std::optional<BoardCursor::Step> step = CursorStep(event->key())) {
    if (cursor_.Move(*step)) {
      update();
      AnnounceCursor();
    }
    event->accept();
    return;
  }
  if (IsPlayKey(event->key())) {
    event->accept();
    // A key held down plays once: its repeats would otherwise make moves nobody aimed.
    if (event->isAutoRepeat()) return;
    // A hidden cursor is first shown, so that no key plays a square nobody has seen.
    if (cursor_.Show()) {
      update();
      AnnounceCursor();
    } else {
      PlayCursorSquare();
    }
    return;
  }
  QFrame::keyPressEvent(event);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  animation_.Finish();
  // Taken here so that a press on the board never counts as a click on the window behind.
  event->accept();
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  QFrame::mouseMoveEvent(event);
  const QPointF units = ToBoardUnits(event->position());
  const engine::Square square = engine::SquareAt(static_cast<float>(units.x()),
                                                 static_cast<float>(units.y()), match_.BoardSize());
  const int size = match_.BoardSize();
  const bool on = square.row >= 1 && square.col >= 1 && square.row <= size && square.col <= size;
  const std::optional<engine::Square> pointed = on ? std::optional(square) : std::nullopt;
  if (pointed == pointed_) return;
  pointed_ = pointed;
  if (moveValues_ != nullptr && !moveValues_->Values().moves.empty()) update();
}

void BoardView::leaveEvent(QEvent* event) {
  QFrame::leaveEvent(event);
  if (!pointed_) return;
  pointed_.reset();
  if (moveValues_ != nullptr) update();
}

bool BoardView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && moveValues_ != nullptr) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPointF units = ToBoardUnits(help->pos());
    const engine::Square square = engine::SquareAt(
        static_cast<float>(units.x()), static_cast<float>(units.y()), match_.BoardSize());
    const QString tip = MoveValuesMarks::Tip(*moveValues_, square.row, square.col);
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this, SquarePixels(square.row, square.col));
    }
    return true;
  }
  return QFrame::event(event);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  animation_.Finish();
  // A mouse position names the pixel whose top-left corner it is; the centre of that pixel
  // is what the player pointed at. Positions outside the widget (a drag that began on the
  // board) are turned into squares off the board, which the game refuses.
  const double pixelCentre = 0.5 / devicePixelRatioF();
  const QPointF units = ToBoardUnits(event->position() + QPointF(pixelCentre, pixelCentre));
  const engine::Square square = engine::SquareAt(static_cast<float>(units.x()),
                                                 static_cast<float>(units.y()), match_.BoardSize());
  match_.PlaySquare(square.row, square.col);
}

}  // namespace ui
