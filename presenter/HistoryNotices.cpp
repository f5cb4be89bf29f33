// SPDX-License-Identifier: GPL-3.0-or-later
// The strip's notice at each moment of a history, as the turn flow would have left it.
#include "HistoryNotices.h"

namespace engine {

Notice NoticeAfter(const Match& match, size_t count) {
  const std::vector<MatchEntry>& entries = match.History();
  if (count == 0) return Notice::Cleared;
  const MatchEntry& last = entries[count - 1];
  if (!last.move.pass) return Notice::Cleared;
  if (last.by == MoveBy::Person) return Notice::PersonPassed;
  // The game passes for a side only right after the other's move; a pass that follows a pass
  // (or opens the history) is the computer's own turn.
  const bool automatic = count > 1 && !entries[count - 2].move.pass;
  if (!automatic) return Notice::ComputerPassed;
  const bool twoPerson = match.Settings().twoPerson;
  if (!twoPerson) return Notice::Player1ToMove;
  const bool player1Passed = last.position.Mover() == match.Disc(Player1);
  return player1Passed ? Notice::Player1Passes : Notice::Player2Passes;
}

Notice NoticeOfLoadedGame(const Match& match) {
  if (match.Over()) return Notice::GameOver;
  return NoticeAfter(match, match.History().size());
}

}  // namespace engine
