// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history: taking and restoring a snapshot, and the stack of them.
#include "MoveHistory.h"

#include <stdexcept>

namespace engine {

// Copies the game state that undo needs into a snapshot, writes it back, and hands out the latest
// one from a stack. The board, the colour to move and the passes travel inside the position; the
// other fields are copied one by one. The side to move is not stored as a player but worked out
// again from the disc letters. Of leaves personsMove unset.
TurnSnapshot TurnSnapshot::Of(const GameState& s) {
  TurnSnapshot snapshot;
  snapshot.position = Position(s.Cells, s.PlayerDisc[s.WhoseMove], s.PassCount);
  snapshot.Score = s.Score;
  snapshot.DiscsOnBoard = s.DiscsOnBoard;
  snapshot.TurnNo = s.TurnNo;
  snapshot.GameOver = s.GameOver;
  snapshot.PendingRow = s.PendingRow;
  snapshot.PendingCol = s.PendingCol;
  snapshot.LastMove = s.LastMove;
  snapshot.FeedbackText = s.FeedbackText;
  snapshot.TimerEnabled = s.TimerEnabled;
  snapshot.PlayerDisc = s.PlayerDisc;
  snapshot.PlayerColor = s.PlayerColor;
  snapshot.Colour = s.Menus[MenuId::BlackForPlayer1];
  for (size_t i = 0; i < LockedInGameMenu.size(); ++i)
    snapshot.GameMenuEnabled[i] = s.Menus[LockedInGameMenu[i]].Enabled;
  for (size_t i = 0; i < LockedInOptionsMenu.size(); ++i)
    snapshot.OptionsMenuEnabled[i] = s.Menus[LockedInOptionsMenu[i]].Enabled;
  return snapshot;
}

void TurnSnapshot::RestoreInto(GameState& s) const {
  s.Cells = position.Cells();
  // The size fields follow from the restored board: size 8 gives middle 4, edge 9 and 64 squares.
  s.BoardSize = position.Size();
  s.BoardMid = static_cast<int16_t>(s.BoardSize / 2);
  s.BoardEdge = static_cast<int16_t>(s.BoardSize + 1);
  s.BoardSquares = static_cast<int16_t>(s.BoardSize * s.BoardSize);
  s.Score = Score;
  s.DiscsOnBoard = DiscsOnBoard;
  s.TurnNo = TurnNo;
  s.PassCount = position.Passes();
  // The position knows only the mover's disc letter, so it is matched against the snapshot's own
  // letters, not those in `s`, which may have changed since.
  s.WhoseMove = PlayerDisc[Player1] == position.Mover() ? Player1 : Player2;
  s.GameOver = GameOver;
  s.PendingRow = PendingRow;
  s.PendingCol = PendingCol;
  s.LastMove = LastMove;
  s.FeedbackText = FeedbackText;
  s.PlayerDisc = PlayerDisc;
  s.PlayerColor = PlayerColor;
  s.Menus[MenuId::BlackForPlayer1] = Colour;
  // Only the enabled state is the lock's; the opening's and first player's check marks are
  // the player's settings.
  for (size_t i = 0; i < LockedInGameMenu.size(); ++i)
    s.Menus[LockedInGameMenu[i]].Enabled = GameMenuEnabled[i];
  // Entry i belongs to item i of the locked list, in the same order as Of stored it.
  for (size_t i = 0; i < LockedInOptionsMenu.size(); ++i)
    s.Menus[LockedInOptionsMenu[i]].Enabled = OptionsMenuEnabled[i];
}

TurnSnapshot MoveHistory::Pop() {
  // Checked first because back() on an empty vector is undefined; the throw leaves the stack as it
  // was.
  if (snapshots_.empty()) throw std::logic_error("nothing to undo");
  TurnSnapshot latest = std::move(snapshots_.back());
  snapshots_.pop_back();
  return latest;
}

}  // namespace engine
