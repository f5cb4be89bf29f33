// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a player can see of a match at one moment, comparable and printed readably.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "match/Match.h"
#include "presenter/Presenter.h"

namespace engine {

// Found by GoogleTest through argument-dependent lookup, so that a failed comparison of two
// positions shows the boards.
inline void PrintTo(const Position& p, std::ostream* out) {
  *out << "{" << p.Mover() << " to move, passes " << p.Passes() << ", rows";
  for (const std::string& row : p.Cells().Rows()) *out << " " << row;
  *out << "}";
}

}  // namespace engine

namespace enginetest {

// The match's position and state with what its presenter shows: undo must bring all of it
// back, and whatever a test compares of two moments it compares through this.
struct MatchSnapshot {
  engine::Position position;
  int16_t turn = 0;
  bool over = false;
  engine::Square lastMove;
  bool colourChangeable = true;
  engine::MatchSettings settings;
  uint8_t replyTicks = 0;
  bool replyTimerRunning = false;
  std::string feedbackText;
  engine::MenuState menus;
  std::vector<std::string> statusLines;
  bool operator==(const MatchSnapshot&) const = default;
};

inline MatchSnapshot Snapshot(const engine::Match& match, const engine::Presenter& presenter) {
  return {match.Now(),        match.TurnNumber(),        match.Over(),
          match.LastMove(),   match.ColourChangeable(),  match.Settings(),
          match.ReplyTicks(), match.ReplyTimerRunning(), presenter.FeedbackText(),
          presenter.Menus(),  presenter.StatusLines()};
}

inline void PrintTo(const MatchSnapshot& s, std::ostream* out) {
  const engine::MatchSettings& set = s.settings;
  *out << "{turn " << s.turn << ", over " << s.over << ", last " << s.lastMove.row << ","
       << s.lastMove.col << ", colour changeable " << s.colourChangeable << ", size "
       << set.boardSize << ", modern " << set.modernOpening << ", first " << set.firstPlayer
       << ", Player 1 disc " << set.Player1Mark() << ", skill " << static_cast<int>(set.skill)
       << ", two-person " << set.twoPerson << ", aids " << set.showLegalMoves << set.markLastMove
       << set.sound << ", ticks " << static_cast<int>(s.replyTicks) << ", timer "
       << s.replyTimerRunning << ", strip \"" << s.feedbackText << "\", Player 2 label "
       << s.menus.Player2Label << ", menus";
  for (size_t i = 0; i < engine::MenuIdCount; ++i) {
    const engine::MenuItem& item = s.menus.Items[i];
    *out << " " << engine::MenuIdName(static_cast<engine::MenuId>(i)) << ":"
         << (item.Checked ? "x" : "-") << (item.Enabled ? "e" : "g");
  }
  *out << ", status";
  for (const std::string& line : s.statusLines) *out << " [" << line << "]";
  *out << ", position ";
  engine::PrintTo(s.position, out);
  *out << "}";
}

}  // namespace enginetest
