// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two pictures, drawn by our own code: the icon and the board's stone texture.
#include "ui/Pictures.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/StoneNoise.h"
#include "ui/StoneTextureData.h"

namespace ui {

namespace {

constexpr int IconSide = 32;
constexpr int PaletteSize = StoneShades;

// The classic 16-colour palette the icon is painted in.
const QList<QRgb>& ClassicPalette() {
  static const QList<QRgb> palette{
      qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  return palette;
}

// Sixteen shades of the stone, dark to light. None is black, white or the board's grey, so
// the grid and the discs always stand out from it.
QList<QRgb> StonePalette() {
  QList<QRgb> palette;
  const QColor dark(92, 34, 24);
  const QColor light(196, 116, 82);
  for (int i = 0; i < PaletteSize; ++i) {
    const double t = static_cast<double>(i) / (PaletteSize - 1);
    palette.append(
        qRgb(static_cast<int>(std::lround(dark.red() + t * (light.red() - dark.red()))),
             static_cast<int>(std::lround(dark.green() + t * (light.green() - dark.green()))),
             static_cast<int>(std::lround(dark.blue() + t * (light.blue() - dark.blue())))));
  }
  return palette;
}

// The stone the build computed, in the palette's colours.
QImage BuiltBoardTexture() {
  QImage texture(StoneSide, StoneSide, QImage::Format_Indexed8);
  texture.setColorTable(StonePalette());
  for (int y = 0; y < StoneSide; ++y) {
    std::copy_n(StoneTextureShades + static_cast<ptrdiff_t>(y) * StoneSide, StoneSide,
                texture.scanLine(y));
  }
  return texture;
}

}  // namespace

QImage MakeProgramIcon() {
  // Painted without antialiasing in palette colours only, so the conversion to the
  // indexed image below keeps every pixel exactly.
  QImage canvas(IconSide, IconSide, QImage::Format_RGB32);
  const QList<QRgb>& palette = ClassicPalette();
  const QColor black(palette[0]);
  const QColor darkRed(palette[1]);
  const QColor silver(palette[7]);
  const QColor grey(palette[8]);
  const QColor white(palette[15]);
  canvas.fill(darkRed);

  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Four squares a side between five lines; 32 pixels leave one square a pixel short, and
  // that is an outer one, so the four centre squares and their discs come out alike.
  constexpr std::array<int, 5> edges{0, 8, 16, 24, IconSide - 1};
  painter.setPen(black);
  for (int edge : edges) {
    painter.drawLine(edge, 0, edge, IconSide - 1);
    painter.drawLine(0, edge, IconSide - 1, edge);
  }
  // The four opening discs on the centre squares, black on the main diagonal.
  for (int row = 1; row <= 2; ++row) {
    for (int col = 1; col <= 2; ++col) {
      const bool isBlack = row == col;
      const QRect square(QPoint(edges[col] + 1, edges[row] + 1),
                         QPoint(edges[col + 1] - 1, edges[row + 1] - 1));
      const QRect disc = square.adjusted(0, 0, -1, -1);
      painter.setPen(isBlack ? grey : silver);
      painter.setBrush(isBlack ? black : white);
      painter.drawEllipse(disc);
    }
  }
  painter.end();
  return canvas.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

QImage MakeBoardTexture() {
  QImage texture(StoneSide, StoneSide, QImage::Format_Indexed8);
  texture.setColorTable(StonePalette());
  for (int y = 0; y < StoneSide; ++y) {
    uchar* line = texture.scanLine(y);
    for (int x = 0; x < StoneSide; ++x) line[x] = static_cast<uchar>(StoneShade(x, y));
  }
  return texture;
}

const QImage& ProgramIcon() {
  static const QImage icon = MakeProgramIcon();
  return icon;
}

const QImage& BoardTexture() {
  static const QImage texture = BuiltBoardTexture();
  return texture;
}

}  // namespace ui
