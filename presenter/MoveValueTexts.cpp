// SPDX-License-Identifier: GPL-3.0-or-later
// The words and numbers that show the coach's value of a move.
#include "presenter/MoveValueTexts.h"

#include <cstdlib>

namespace engine {

std::string MoveValueText(int discs) {
  if (discs == 0) return "0";
  return (discs > 0 ? "+" : "\u2212") + std::to_string(std::abs(discs));
}

std::string MoveValueSpoken(int discs, bool best, bool exact) {
  std::string text = "value " + MoveValueText(discs);
  if (best) text += ", best";
  if (exact) text += ", exact";
  return text;
}

std::string MoveValueTip(int discs, bool best, bool exact, int depth) {
  std::string text = MoveValueText(discs) + (std::abs(discs) == 1 ? " disc" : " discs");
  if (exact) {
    text += ", exact";
  } else {
    text += ", searched " + std::to_string(depth) + (depth == 1 ? " move" : " moves") + " ahead";
  }
  if (best) text += ", best";
  return text;
}

}  // namespace engine
