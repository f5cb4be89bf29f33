// SPDX-License-Identifier: GPL-3.0-or-later
// A game's review: every turn's move set against the best the search finds there.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "match/record/GameRecord.h"
#include "search/SearchTypes.h"

namespace review {

// How costly a move was, by the discs it gave away against the best move.
enum class Mark : uint8_t { None, Mistake, Blunder };
inline constexpr double MistakeLoss = 4;   // discs
inline constexpr double BlunderLoss = 10;  // discs
Mark MarkFor(double loss);

// One turn of the game as reviewed. Values are in discs for the side that moved: the final
// disc difference the position after the move is worth with best play by both (exactly
// when `exact`, else as the search judges it at `depth` plies).
struct TurnReview {
  bool valued = false;  // false for a pass, and for a turn not reached (a review cancelled)
  record::Colour mover = record::Colour::Black;
  record::Player moverSide = record::Player::Player1;
  record::Move played{};
  record::Move best{};
  double playedValue = 0;
  double bestValue = 0;
  double loss = 0;  // bestValue - playedValue, never below 0
  bool exact = false;
  int depth = 0;
  Mark mark = Mark::None;
  bool operator==(const TurnReview&) const = default;
};

struct GameReview {
  std::vector<TurnReview> turns;  // one a turn of the game, in order
  bool complete = false;          // every turn reviewed (not cancelled)
  bool operator==(const GameReview&) const = default;
};

// The value of the position after turn `turn` (from 0) for Player 1, in discs: the value of
// the move played, from Player 1's side; after a pass, the value before it. Nothing before
// the first valued turn.
std::optional<double> ValueForPlayer1After(const GameReview& review, size_t turn);

// How hard the review looks at each position, and on how many threads.
struct ReviewOptions {
  search::Limits limits;
  // Positions with at most this many empty squares are solved to the end (the search
  // solves from 20 empties on 8 x 8, 18 on 10 x 10, 16 on 16 x 16 and 14 on 20 x 20 by
  // itself, whatever this says).
  int exactEmpties = 20;
  unsigned threads = 1;
};

// The cores this process may run on.
unsigned UsableCores();

// The review's own default strength on a board of `size`, on every core the process may use.
ReviewOptions DefaultReviewOptions(int boardSize);

// Called each time a turn has been reviewed (from a worker thread, one call at a time).
using ReviewProgress = std::function<void(size_t turn, const TurnReview&)>;

// Reviews every turn of `game` (which must replay: a record that was read or made by the
// match). Positions are searched on `options.threads` threads, one position a thread at a
// time. `cancel`, set from another thread, ends the review within a few thousand nodes;
// the turns not finished stay unvalued and `complete` false.
GameReview ReviewGame(const record::GameRecord& game, const ReviewOptions& options,
                      const std::atomic<bool>* cancel = nullptr,
                      const ReviewProgress& progress = {});

// A search score of a board of `size` (SearchResult's units) in discs.
double ScoreInDiscs(int32_t score, bool exact, int boardSize);

}  // namespace review
