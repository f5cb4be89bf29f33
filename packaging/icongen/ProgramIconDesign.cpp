// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon's design as shapes: a small board with the four opening discs.
#include "ProgramIconDesign.h"

#include <QPainter>
#include <QRectF>
#include <QTextStream>
#include <array>
#include <vector>

namespace icongen {

namespace {

struct Shape {
  enum Kind { kRect, kEllipse } kind;
  QRectF cells;  // in grid cells
  QRgb colour;
};

// The window icon's colours: the classic palette's dark red, black, grey, silver and white.
constexpr QRgb kBoard = 0xff800000;
constexpr QRgb kLine = 0xff000000;
constexpr QRgb kBlackRim = 0xff808080;
constexpr QRgb kBlackDisc = 0xff000000;
constexpr QRgb kWhiteRim = 0xffc0c0c0;
constexpr QRgb kWhiteDisc = 0xffffffff;

// Painted in order: each shape covers what came before it.
std::vector<Shape> Shapes() {
  constexpr int grid = ProgramIconDesign::kGrid;
  // Five lines a cell wide; the last one sits in the last cell, so one outer square is a
  // cell short and the four centre squares come out alike.
  constexpr std::array<int, 5> edges{0, 8, 16, 24, grid - 1};
  std::vector<Shape> shapes{{Shape::kRect, QRectF(0, 0, grid, grid), kBoard}};
  for (int edge : edges) {
    shapes.push_back({Shape::kRect, QRectF(edge, 0, 1, grid), kLine});
    shapes.push_back({Shape::kRect, QRectF(0, edge, grid, 1), kLine});
  }
  for (int row = 1; row <= 2; ++row) {
    for (int col = 1; col <= 2; ++col) {
      const bool isBlack = row == col;
      // The square's inside less one cell on the right and bottom, as the window icon's disc.
      const double left = edges[col] + 1;
      const double top = edges[row] + 1;
      const double side = edges[col + 1] - edges[col] - 1;
      const QRectF disc(left, top, side, side);
      shapes.push_back({Shape::kEllipse, disc, isBlack ? kBlackRim : kWhiteRim});
      shapes.push_back(
          {Shape::kEllipse, disc.adjusted(1, 1, -1, -1), isBlack ? kBlackDisc : kWhiteDisc});
    }
  }
  return shapes;
}

QString Hex(QRgb colour) {
  return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

}  // namespace

QImage ProgramIconDesign::Render(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.scale(static_cast<double>(side) / kGrid, static_cast<double>(side) / kGrid);
  for (const Shape& shape : Shapes()) {
    painter.setBrush(QColor::fromRgb(shape.colour));
    if (shape.kind == Shape::kRect) {
      painter.drawRect(shape.cells);
    } else {
      painter.drawEllipse(shape.cells);
    }
  }
  painter.end();
  return image;
}

QString ProgramIconDesign::Svg() {
  QString svg;
  QTextStream out(&svg);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kGrid << "\" height=\"" << kGrid
      << "\" viewBox=\"0 0 " << kGrid << ' ' << kGrid << "\">\n"
      << "  <title>Tavolen</title>\n";
  for (const Shape& shape : Shapes()) {
    const QRectF& r = shape.cells;
    if (shape.kind == Shape::kRect) {
      out << "  <rect x=\"" << r.x() << "\" y=\"" << r.y() << "\" width=\"" << r.width()
          << "\" height=\"" << r.height() << "\" fill=\"" << Hex(shape.colour) << "\"/>\n";
    } else {
      out << "  <circle cx=\"" << r.center().x() << "\" cy=\"" << r.center().y() << "\" r=\""
          << r.width() / 2 << "\" fill=\"" << Hex(shape.colour) << "\"/>\n";
    }
  }
  out << "</svg>\n";
  return svg;
}

}  // namespace icongen
