// SPDX-License-Identifier: GPL-3.0-or-later
// The line that carries the hand-weighted evaluation's units into discs on a known-answer set.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace train {

struct HandLine {
  double scale = 0, offset = 0;  // discs = scale * hand-weighted score + offset
  double error = 0;              // the mean absolute error in discs through the line
};

// The line (scale and offset) that fits the set's exact scores best by least squares, where
// hand[i] is the hand-weighted score of set[i]: fitted on the very set it is judged on,
// which can only help it. Any set whose answers have a `score`.
template <class KnownAnswers>
HandLine FitHandLine(const std::vector<double>& hand, const KnownAnswers& set) {
  HandLine line;
  if (set.empty()) return line;
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (size_t i = 0; i < set.size(); ++i) {
    const double h = hand[i];
    sx += h;
    sy += set[i].score;
    sxx += h * h;
    sxy += h * set[i].score;
  }
  const auto n = static_cast<double>(set.size());
  const double var = sxx - sx * sx / n;
  line.scale = var > 0 ? (sxy - sx * sy / n) / var : 0;
  line.offset = (sy - line.scale * sx) / n;
  for (size_t i = 0; i < set.size(); ++i)
    line.error += std::fabs(line.scale * hand[i] + line.offset - set[i].score);
  line.error /= n;
  return line;
}

}  // namespace train
