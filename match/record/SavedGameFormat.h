// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file: writing a record as text and reading one back, checked move by move.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "match/record/GameRecord.h"

namespace record {

// The first line of every saved game; docs/SAVED-GAMES.md describes the whole format.
inline constexpr std::string_view FirstLine = "Tavolen saved game, version 1";

// A reader looks at no more than this much of a file, and at no line longer than
// MaxLineBytes, so a hostile file costs a bounded amount of time and memory. The longest
// game (20 x 20, with passes) is some 20 KiB.
inline constexpr size_t MaxFileBytes = size_t{1} << 20;
inline constexpr size_t MaxLineBytes = 200;

// The text of `game`, its result line worked out by replaying it; an error when the moves
// break the rules or the settings cannot start a game (a programming error of the caller's,
// reported rather than written).
Checked<std::string> WriteGame(const GameRecord& game);

// Reads a saved game and replays every move against the rules. The first fault ends the
// reading with an error naming its line ("line 7: E3 is not a legal move for Black"); the
// caller's state is untouched either way, since the game comes back as a value.
Checked<GameRecord> ReadGame(std::istream& in);
Checked<GameRecord> ReadGame(std::string_view text);
// The same from a file; a path that is not a readable regular file gives an error.
Checked<GameRecord> ReadGameFile(const std::filesystem::path& path);

}  // namespace record
