// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a saved game: colours, seats, squares and results as the file writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match/record/GameRecord.h"

namespace record {

// The byte-order mark some editors put at the start of every UTF-8 file; a reader skips it.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// "Black" or "White".
std::string ColourName(Colour c);
// "person", or the skill's caption in the game's menu: "Master Computer", "Expert Computer",
// "Good Computer", "Fair Computer", "Poor Computer", "Idiot Computer".
std::string SeatName(Seat seat);
std::optional<Seat> SeatNamed(std::string_view name);
std::optional<Colour> ColourNamed(std::string_view name);
// "Black" or "White" in the player's language, for the messages (the file keeps ColourName).
std::string ColourShown(Colour c);
// "Player 1" or "Player 2".
std::string SideName(Player side);
std::optional<Player> SideNamed(std::string_view name);

// A square as column letter and row number, "A1" top left to "T20"; the same coordinates as
// tavolen-analyze prints.
std::string SquareName(int row, int col);
// The square named `text` ("E3"; the letter in either case) on a board of `size`, or nothing
// when the text is no square of that board.
std::optional<SquareAt> SquareNamed(std::string_view text, int size);

// "Black wins 33-31", "White wins 40-24" (the winner's discs first), "tie 32-32" or
// "unfinished". A game is won by the colour with more discs, whichever side played it.
std::string ResultName(const GameResult& result);

}  // namespace record
