// SPDX-License-Identifier: GPL-3.0-or-later
// Master's answer from its opening book, where the book holds the position.
#pragma once

#include <optional>

#include "Position.h"
#include "SearchTypes.h"
#include "match/RandomSource.h"
#include "rules/Position.h"

namespace search {

// Moves valued within this much of the best (hundredths of a disc) are all Master's to
// choose: the searches that valued them cannot tell them apart, and games differ.
inline constexpr int32_t BookMargin = 100;

// The book's answer for `position` when `limits.openingBook` is on and the book holds it
// (an 8 x 8 board with a legal move), else nothing. The move is the best one; with `random`
// and more than one move within BookMargin of it, one draw of `random` picks among those
// (ordered best first, equal values in square order), so a seeded game repeats its choice.
// The result is flagged `fromBook`, its score the book's value and its counts zero.
std::optional<SearchResult> BookAnswer(const Position& position, const Limits& limits,
                                       engine::RandomSource* random = nullptr);
std::optional<SearchResult> BookAnswer(const engine::Position& position, const Limits& limits,
                                       engine::RandomSource* random = nullptr);

}  // namespace search
