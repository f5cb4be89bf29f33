// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzzers' checks read of a match and of what its window was told, as one value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/Match.h"
#include "match/MatchSettings.h"
#include "presenter/MenuItems.h"
#include "presenter/Presenter.h"
#include "rules/Position.h"
#include "rules/Types.h"

namespace invariants {

// A copy of everything the checks look at after an event: the match's rules and settings,
// what the presenter holds for the window (the menus, the strip, the status lines, the
// board's marks) and the captions the score labels last showed. Being a value, it can be
// kept for comparing with later (undo, redo) and broken on purpose to prove a check.
struct GameSeen {
  // The match.
  engine::Position position;
  engine::Player toMove = engine::Player1;
  engine::PerPlayer<char> disc;
  engine::PerPlayer<std::string> colourName;
  engine::PerPlayer<int> score;
  int discsOnBoard = 0;
  int turnNo = 0;
  bool over = false;
  engine::Square lastMove;
  bool colourChangeable = true;
  engine::MatchSettings settings;
  bool replyTimerRunning = false;
  int replyTicks = 0;
  size_t undoDepth = 0;
  size_t redoDepth = 0;

  // The presenter.
  engine::MenuState menus;
  std::string feedbackText;
  std::vector<std::string> statusLines;
  std::vector<engine::Square> legalMoveMarks;
  engine::Square lastMoveMark;

  // The score labels as the window (or a view standing in for it) last showed them.
  engine::PerPlayer<std::string> scoreCaptions;

  int BoardSize() const { return position.Size(); }
  int Passes() const { return position.Passes(); }
  bool PersonToMove() const { return toMove == engine::Player1 || settings.twoPerson; }

  bool operator==(const GameSeen&) const = default;
};

// Reads `match` and `presenter` (which must present that match) and the score captions shown.
GameSeen See(const engine::Match& match, const engine::Presenter& presenter,
             const engine::PerPlayer<std::string>& scoreCaptions);

// After Undo Move or Redo Move: `now` must be the match as `recorded` saw it, but for what
// is not the moment's to bring back (the settings other than the colours, the menus other
// than the colour item, the lock's greying and Undo Move, the timer as the status panel arms
// it, what redo can do, the board's marks, which follow the aids). "" or what differs.
std::string DifferencesFromRecorded(const GameSeen& now, const GameSeen& recorded);

}  // namespace invariants
