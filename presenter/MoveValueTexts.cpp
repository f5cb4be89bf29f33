// SPDX-License-Identifier: GPL-3.0-or-later
// The words and numbers that show the coach's value of a move.
#include "presenter/MoveValueTexts.h"

#include <cstdlib>

#include "text/TextCatalog.h"

namespace engine {

std::string MoveValueText(int discs) {
  if (discs == 0) return "0";
  return (discs > 0 ? "+" : "\u2212") + std::to_string(std::abs(discs));
}

std::string MoveValueSpoken(int discs, bool best, bool exact) {
  //: Said after a square's name and contents; %1 is the move's value in discs, "+4" or "−2".
  std::string text = Filled(Translated("engine::MoveValues", "value %1"), {MoveValueText(discs)});
  //: Added to a move's value when no other move beats it.
  if (best) text += Translated("engine::MoveValues", ", best");
  //: Added to a move's value once the game is searched to its end (the value is sure).
  if (exact) text += Translated("engine::MoveValues", ", exact");
  return text;
}

std::string MoveValueTip(int discs, bool best, bool exact, int depth) {
  const int count = std::abs(discs);
  // The English source already has the count's number (no English catalog is installed);
  // every other language picks its own plural form from the count.
  std::string pattern;
  if (count == 1) {
    //: A move's value in a square's tip; %1 is the signed value ("+1", "−1"), %n the count.
    pattern = Translated("engine::MoveValues", "%1 disc", "", count);
  } else {
    //: A move's value in a square's tip; %1 is the signed value ("+4", "−2"), %n the number
    //: of discs without its sign (for the plural form).
    pattern = Translated("engine::MoveValues", "%1 discs", "", count);
  }
  std::string text = Filled(pattern, {MoveValueText(discs)});
  if (exact) {
    text += Translated("engine::MoveValues", ", exact");
  } else if (depth == 1) {
    //: How far the coach looked: %n is the number of moves (plies) searched.
    text += Translated("engine::MoveValues", ", searched %n move ahead", "", depth);
  } else {
    //: How far the coach looked: %n is the number of moves (plies) searched.
    text += Translated("engine::MoveValues", ", searched %n moves ahead", "", depth);
  }
  if (best) text += Translated("engine::MoveValues", ", best");
  return text;
}

}  // namespace engine
