// SPDX-License-Identifier: GPL-3.0-or-later
// The board's stone as the build computed it: one shade number per pixel, row by row.
#pragma once

#include "ui/StoneNoise.h"

namespace ui {

// StoneShade(x, y) for every pixel, at [y * StoneSide + x]; written by ui/stonegen at build
// time, so that the program never spends its start-up growing the noise.
extern const unsigned char StoneTextureShades[StoneSide * StoneSide];

}  // namespace ui
