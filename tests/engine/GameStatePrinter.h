// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a whole GameState readably, so that a failed comparison of two shows what differs.
#pragma once

#include <ostream>

#include "engine/GameState.h"

namespace engine {

// Found by GoogleTest through argument-dependent lookup.
inline void PrintTo(const GameState& s, std::ostream* out) {
  *out << "{WhoseMove " << s.WhoseMove << ", TurnNo " << s.TurnNo << ", PassCount " << s.PassCount
       << ", GameOver " << s.GameOver << ", Score " << s.Score[Player1] << "/" << s.Score[Player2]
       << ", DiscsOnBoard " << s.DiscsOnBoard << ", size " << s.BoardSize() << ", Pc "
       << s.PlayerDisc[Player1] << s.PlayerDisc[Player2] << ", colours " << s.PlayerColor[Player1]
       << "/" << s.PlayerColor[Player2] << ", modern " << s.UseModern << ", spread "
       << s.SkillSpread() << ", Ticks " << static_cast<int>(s.Ticks) << ", timer " << s.TimerEnabled
       << ", pending " << s.PendingRow << "," << s.PendingCol << ", last " << s.LastMove.row << ","
       << s.LastMove.col << ", strip \"" << s.FeedbackText << "\", Player 2 label "
       << s.Menus.Player2Label << ", menus";
  // The index is the MenuId's own number, which is why casting it back finds the matching name.
  for (size_t i = 0; i < MenuIdCount; ++i) {
    // Each item ends in two marks: x or - for its tick, then e for enabled or g for greyed, so
    // ":xe" is ticked and usable and ":-g" is neither.
    const MenuItem& item = s.Menus.Items[i];
    *out << " " << MenuIdName(static_cast<MenuId>(i)) << ":" << (item.Checked ? "x" : "-")
         << (item.Enabled ? "e" : "g");
  }
  *out << ", rows";
  // The rows follow on the same line, one space apart, so an 8 x 8 position reads as eight words
  // of eight marks.
  for (const std::string& row : s.Cells.Rows()) *out << " " << row;
  *out << "}";
}

}  // namespace engine
