// The program's two pictures, drawn by our own code: the icon and the board's stone texture.
#include "ui/Pictures.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ui {

namespace {

constexpr int IconSide = 32;
constexpr int TextureSide = 300;
constexpr int PaletteSize = 16;
constexpr uint32_t StoneSeed = 0x7A501E4u;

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

// A well-mixed 32-bit hash of a lattice point: the same seed always gives the same stone,
// on every compiler and library, which a standard distribution does not promise.
uint32_t LatticeHash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double LatticeValue(int x, int y, uint32_t seed) {
  return static_cast<double>(LatticeHash(x, y, seed)) / 4294967296.0;
}

double SmoothStep(double t) {
  return t * t * (3.0 - 2.0 * t);
}

// Value noise in [0, 1): random values on a lattice of `cell` pixels, blended smoothly.
double ValueNoise(double x, double y, double cell, uint32_t seed) {
  const double gx = x / cell;
  const double gy = y / cell;
  const int x0 = static_cast<int>(std::floor(gx));
  const int y0 = static_cast<int>(std::floor(gy));
  const double fx = SmoothStep(gx - x0);
  const double fy = SmoothStep(gy - y0);
  const double top = std::lerp(LatticeValue(x0, y0, seed), LatticeValue(x0 + 1, y0, seed), fx);
  const double bottom =
      std::lerp(LatticeValue(x0, y0 + 1, seed), LatticeValue(x0 + 1, y0 + 1, seed), fx);
  return std::lerp(top, bottom, fy);
}

// Several octaves of value noise, coarse to fine, each half as strong as the one before.
double FractalNoise(double x, double y, uint32_t seed) {
  double sum = 0.0;
  double weight = 0.5;
  double total = 0.0;
  for (double cell = 96.0; cell >= 3.0; cell /= 2.0) {
    sum += weight * ValueNoise(x, y, cell, seed++);
    total += weight;
    weight *= 0.55;
  }
  return sum / total;
}

// The brightness of the stone at one pixel, in [0, 1]: a mottled ground crossed by a few
// darker veins where a second noise field passes through its middle value.
double StoneBrightness(int x, int y) {
  const double ground = FractalNoise(x, y, StoneSeed);
  const double veinField = FractalNoise(x * 0.8 + 17.0, y * 1.3 + 5.0, StoneSeed + 101u);
  const double vein = std::clamp(1.0 - std::abs(veinField - 0.5) * 28.0, 0.0, 1.0);
  const double speck = ValueNoise(x, y, 1.5, StoneSeed + 211u);
  const double contrasted = std::clamp((ground - 0.5) * 2.4 + 0.55, 0.0, 1.0);
  return std::clamp(contrasted - 0.35 * vein + 0.12 * (speck - 0.5), 0.0, 1.0);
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
  QImage texture(TextureSide, TextureSide, QImage::Format_Indexed8);
  texture.setColorTable(StonePalette());
  for (int y = 0; y < TextureSide; ++y) {
    uchar* line = texture.scanLine(y);
    for (int x = 0; x < TextureSide; ++x) {
      const int shade = static_cast<int>(StoneBrightness(x, y) * PaletteSize);
      line[x] = static_cast<uchar>(std::clamp(shade, 0, PaletteSize - 1));
    }
  }
  return texture;
}

const QImage& ProgramIcon() {
  static const QImage icon = MakeProgramIcon();
  return icon;
}

const QImage& BoardTexture() {
  static const QImage texture = MakeBoardTexture();
  return texture;
}

}  // namespace ui
