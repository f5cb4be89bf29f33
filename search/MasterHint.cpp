// SPDX-License-Identifier: GPL-3.0-or-later
// The hint from the strongest skill, Master: a short search with a fixed node budget.
#include "search/MasterHint.h"

#include "search/EnginePosition.h"
#include "search/FindMove.h"

namespace search {

uint64_t HintNodes(int size) {
  switch (size) {
    case 8:
      return 60000;
    case 10:
      return 40000;
    case 16:
      return 15000;
    default:
      return 10000;
  }
}

engine::ComputerChoice MasterHint(const engine::Board& board, char mover) {
  if (!board.HasLegalMove(mover)) return {};
  Limits limits;
  limits.nodes = HintNodes(board.Size());
  limits.tableMegabytes = 2;
  return ChoiceOf(FindMove(PositionOf(board, mover), limits));
}

}  // namespace search
