// SPDX-License-Identifier: GPL-3.0-or-later
// The board's stone, as shade numbers per pixel, grown from value noise with a fixed seed.
#pragma once

namespace ui {

constexpr int StoneSide = 300;
constexpr int StoneShades = 16;

// The shade, 0 (darkest) to StoneShades - 1, of pixel (x, y) of the StoneSide x StoneSide
// stone. Plain C++ with no Qt, so that the build can run it too: the program draws the copy
// the build made (StoneTextureData.h), and the tests compare that copy with this function.
int StoneShade(int x, int y);

}  // namespace ui
