// SPDX-License-Identifier: GPL-3.0-or-later
// A file taken as Game → Open Game… takes it: a saved game (with its review) or a move list.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "match/record/GameRecord.h"
#include "review/ReviewText.h"

namespace review {

// Whether the start of a file is one line of squares (a letter and its row's digits each,
// blanks allowed between them), which is read as a move list; a saved game's first line is
// words. A line of squares off the board is still a move list, whose reader names the
// square at fault.
bool LooksLikeMoveList(std::string_view start);

// The game in the file at `path`: an 8 x 8 move list replayed under `moveListSettings`, or
// a saved game and its review. A file refused gets the message the window's Open Game…
// shows: "PATH is not a game Tavolen can open:\nline 9: ...", "PATH is not a move list
// Tavolen can open:\nmove 7: ...", or "PATH could not be opened:\n..." for a file that is
// not one, cannot be read or is too long. The error's line is 0: its message is all of it.
record::Checked<ReviewedGame> OpenGameFile(const std::filesystem::path& path,
                                           const record::GameSettings& moveListSettings = {});

}  // namespace review
