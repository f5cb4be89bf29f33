// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon's design as shapes: a small board with the four opening discs.
#pragma once

#include <QImage>
#include <QString>

namespace icongen {

// The design is laid out on a 32 x 32 grid, the window icon's own pixels (ui/Pictures.cpp):
// a dark red board, four squares a side between five black lines, and the four opening
// discs, black on the main diagonal. Each shape covers whole cells of that grid, so at
// 32 x 32 the picture falls on the window icon's pixels and at other sizes it scales.
class ProgramIconDesign {
 public:
  static constexpr int kGrid = 32;

  // The icon drawn at side x side pixels, antialiased, as 32-bit ARGB. The same side gives
  // the same pixels on every run.
  static QImage Render(int side);

  // The same shapes as a scalable SVG document (UTF-8 text, ending in a newline).
  static QString Svg();
};

}  // namespace icongen
