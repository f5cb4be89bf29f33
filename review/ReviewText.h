// SPDX-License-Identifier: GPL-3.0-or-later
// A review as text: one line a turn, and the block a saved game keeps it in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "match/record/GameRecord.h"
#include "review/Review.h"

namespace review {

// The block's first and last lines. Every line of the block begins with '#', which a saved
// game's reader of any version skips as a comment, so a program that knows no reviews
// opens a reviewed game as the game alone (docs/SAVED-GAMES.md).
inline constexpr std::string_view BlockFirstLine = "#review version 1";
inline constexpr std::string_view BlockLastLine = "#review end";
inline constexpr std::string_view LinePrefix = "#review ";

// "mistake", "blunder", or "" for a turn that is neither.
std::string MarkName(Mark mark);

// One turn's line, as `tavolen-analyze --review` prints it and the block keeps it: its
// number from 1, the colour that moved, the move, its value, the best move, the best value,
// the loss and the mark, as "23 Black H8 -12.0 A1 +4.0 16.0 blunder"; a pass is
// "30 White pass". Values and losses are in discs, one decimal.
std::string TurnLine(size_t turn, const TurnReview& t);

// The block for `review` (turns reviewed from the first on; a review not complete keeps
// only its first unbroken run), after a comment naming the strength it was made at.
std::string ReviewBlock(const GameReview& review, const ReviewOptions& options);

// A saved game with its review: record::WriteGame's text, then the block.
record::Checked<std::string> WriteReviewedGame(const record::GameRecord& game,
                                               const GameReview& review,
                                               const ReviewOptions& options);

// The review kept in the text of saved game `game` (already read from that text by
// record::ReadGame): nothing when the text has no block; an error naming the line when the
// block is damaged or does not belong to the game's moves. The block's turns run from the
// first; they may cover fewer than all of the game's.
record::Checked<std::optional<GameReview>> ReadReview(std::string_view text,
                                                      const record::GameRecord& game);

// A saved game file and its review, if it holds one: record::ReadGameFile's checks and
// messages, then ReadReview's.
struct ReviewedGame {
  record::GameRecord game;
  std::optional<GameReview> review;
};
record::Checked<ReviewedGame> ReadReviewedGameFile(const std::filesystem::path& path);

}  // namespace review
