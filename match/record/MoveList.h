// SPDX-License-Identifier: GPL-3.0-or-later
// The move-list form in which Othello programs exchange 8x8 games: "f5d6c3d3c4...".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "match/record/GameRecord.h"

namespace record {

// The form knows one start: the side that opens holds E4 and D5, the other D4 and E5, and
// the squares follow one another, lower-case, with no separators and no passes. A game of
// ours starts so when its centre is a pair of diagonals with the opener on the rising one
// (the modern opening when White opens). A game whose opener holds the falling diagonal
// instead (the modern opening when Black opens) is the same game mirrored, and is written
// mirrored left to right (column A to H): another program replays it move for move.
// Random openings of paired rows or columns have no such form.

// The longest move list read: 60 squares, with room for blanks between them.
inline constexpr size_t MaxMoveListBytes = 4096;

// The move list of `game`; an error when it is not an 8x8 game of such a start, or its
// moves break the rules.
Checked<std::string> WriteMoveList(const GameRecord& game);

// A game read from a move list, replayed under `settings` (8x8 and a start as above; the
// game's own defaults unless given): letters in either case, blanks allowed between the
// squares, a byte-order mark at the start skipped, every pass filled in where the side to
// move has no square, and at the end the passes that the position forces. The first fault
// gives an error naming the move, as "move 7: e3 is not a legal move for Black".
Checked<GameRecord> ReadMoveList(std::string_view text, const GameSettings& settings = {});

}  // namespace record
