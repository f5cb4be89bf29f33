// SPDX-License-Identifier: GPL-3.0-or-later
// The hint from the strongest skill, Master: a short search with a fixed node budget.
#include "search/MasterHint.h"

#include "search/EnginePosition.h"
#include "search/FindMove.h"

namespace search {

Limits HintLimits(int size) {
  Limits limits;
  limits.nodes = size == 8 ? 60000 : size == 10 ? 30000 : size == 16 ? 10000 : 5000;
  limits.tableMegabytes = 2;
  return limits;
}

engine::ComputerChoice MasterHint(const engine::Position& position) {
  if (position.MustPass()) return {};
  return ChoiceOf(FindMove(position, HintLimits(position.Size())));
}

}  // namespace search
