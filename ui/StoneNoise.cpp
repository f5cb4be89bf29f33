// SPDX-License-Identifier: GPL-3.0-or-later
// The board's stone, as shade numbers per pixel, grown from value noise with a fixed seed.
#include "ui/StoneNoise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {

namespace {

constexpr uint32_t StoneSeed = 0x7A501E4u;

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

int StoneShade(int x, int y) {
  const int shade = static_cast<int>(StoneBrightness(x, y) * StoneShades);
  return std::clamp(shade, 0, StoneShades - 1);
}

}  // namespace ui
