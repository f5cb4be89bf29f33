// SPDX-License-Identifier: GPL-3.0-or-later
// The recipe of every clip: its resource name, its loudness and how it is composed.
#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace clipgen {

struct ClipRecipe {
  std::string name;  // the resource name, in capitals, without extension
  double peak;       // largest excursion, as a fraction of full scale: below clipping
  void (*compose)(Track&);
};

std::vector<ClipRecipe> TurnCueRecipes();  // MOVE, NOMOVE, PASS
std::vector<ClipRecipe> VictoryRecipes();  // VIT01 to VIT07: bright, rising
std::vector<ClipRecipe> DefeatRecipes();   // DERR01 to DERR08: falling

}  // namespace clipgen
