// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two pictures, drawn by our own code: the icon and the board's stone texture.
#pragma once

#include <QImage>

namespace ui {

// A 32 x 32 picture of a small board with the four opening discs, in 16 colours.
QImage MakeProgramIcon();
// A 300 x 300 red-brown stone texture in 16 colours, grown from value noise with a fixed
// seed (StoneNoise.h), so every run draws the same stone. Computing it takes tens of
// milliseconds; the program draws BoardTexture() instead.
QImage MakeBoardTexture();

// The same pictures, made on first use and kept for the whole run. The texture is made
// from the shades the build computed with the same noise, so it costs a copy, not the noise.
const QImage& ProgramIcon();
const QImage& BoardTexture();

}  // namespace ui
