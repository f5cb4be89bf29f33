// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the board as a saved game's record, and the record's settings in the game's terms.
#pragma once

#include "match/Match.h"
#include "match/record/GameRecord.h"

namespace ui {

// The game as it stands: the settings it was started under, who plays each side and every
// turn made since its start (engine::Match::TurnsMade), for record::WriteGame.
record::GameRecord RecordOf(const engine::Match& match);

// The board of `settings`' start, as rows of text for engine::Match::LoadPosition.
std::vector<std::string> StartRows(const record::GameSettings& settings);

// A checked record (record::ReadGame, record::ReadMoveList) as the match takes it whole:
// its start, its settings and seats, every turn with the disc of the side that made it.
engine::Match::GameToLoad GameToLoadOf(const record::GameRecord& game);

}  // namespace ui
