// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Master's 8 x 8 opening book from its own searches, the most promising lines first.
#pragma once

#include <cstdint>
#include <ostream>

#include "search/OpeningBook.h"

namespace train {

struct BookOptions {
  int positions = 600;         // positions expanded: the book's entries
  uint64_t nodes = 3'000'000;  // the node budget of every search that values a leaf
  int depth = 14;              // plies from the start beyond which nothing is expanded
  // What a ply further from the start costs a leaf, against the value its line gives away
  // (hundredths of a disc): the lower, the deeper the main lines go before the side lines.
  int plyCost = 50;
  int threads = 1;
};

// Leaves expanded in one round. Fixed, so that the thread count changes nothing.
inline constexpr int BookRound = 16;
// The parallel start (each side's two discs side by side) begins this many plies' cost
// behind the diagonal one: only a game with the random opening starts from it.
inline constexpr int ParallelStartPlies = 3;

// Drop-out expansion from the game's two starts (the four middle discs on the diagonals, or
// side by side), positions stored once for all their symmetries. Every position reached is
// valued by a search of `nodes` positions with the learned evaluation, as Master searches
// (an exact score counted a hundred to the disc). Each round expands the BookRound leaves
// whose lines give away least against the best line, plus plyCost for each ply from the
// start, none beyond `depth` plies: every legal move of a leaf is played and its position
// valued. A position's value is its best move's, the values of the expanded positions going
// up the tree (negamax) after every round. The book holds every expanded position with the
// value of each of its moves. The same options give the same book on any number of threads.
search::OpeningBook BuildBook(const BookOptions& options, std::ostream& progress);

}  // namespace train
