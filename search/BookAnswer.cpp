// SPDX-License-Identifier: GPL-3.0-or-later
// Master's answer from its opening book, where the book holds the position.
#include "BookAnswer.h"

#include <algorithm>

#include "OpeningBook.h"

namespace search {

namespace {

// Turns a position into two bit sets seen from the side to move, looks them up in the chosen book
// and packs one move as a SearchResult. The engine::Position overload checks the book switch and
// the size before converting and calling the other. An empty optional means there is no book
// answer.
const OpeningBook* BookFor(const Limits& limits) {
  if (!limits.openingBook) return nullptr;
  return limits.book ? limits.book.get() : BuiltInBook();
}

// Reads 64 cells whatever the board, so the size check must come first.
book::Key KeyOf(const Position& position) {
  book::Key key;
  for (int s = 0; s < 64; ++s) {
    const char mark = position.Cells()[static_cast<size_t>(s)];
    if (mark == position.ToMove())
      key.mine |= uint64_t{1} << s;
    else if (mark != '.')
      key.theirs |= uint64_t{1} << s;
  }
  return key;
}

}  // namespace

std::optional<SearchResult> BookAnswer(const Position& position, const Limits& limits,
                                       engine::RandomSource* random) {
  const OpeningBook* book = BookFor(limits);
  if (!book || position.Size() != OpeningBook::BoardSize) return std::nullopt;
  const std::vector<BookMove> moves = book->MovesFor(KeyOf(position));
  if (moves.empty()) return std::nullopt;
  size_t pick = 0;
  // Counts moves valued within BookMargin of the first; drawing from the leading entries relies on
  // the list running from best to worst.
  const auto close =
      static_cast<size_t>(std::count_if(moves.begin(), moves.end(), [&](const BookMove& m) {
        return m.value >= moves.front().value - BookMargin;
      }));
  if (random && close > 1) {
    const auto drawn = static_cast<size_t>(random->Draw() * static_cast<float>(close));
    // With three close moves a draw of 0.5 gives index 1; the cap keeps a product that reaches 3
    // inside the group.
    pick = std::min(drawn, close - 1);
  }
  SearchResult r;
  // Book squares count from 0 along the rows, Square from 1: 19 becomes row 3, column 4.
  r.move = Square{moves[pick].square / 8 + 1, moves[pick].square % 8 + 1};
  r.score = moves[pick].value;
  r.fromBook = true;
  r.principalVariation = {r.move};
  return r;
}

std::optional<SearchResult> BookAnswer(const engine::Position& position, const Limits& limits,
                                       engine::RandomSource* random) {
  if (!limits.openingBook || position.Size() != OpeningBook::BoardSize) return std::nullopt;
  return BookAnswer(Position::Of(position), limits, random);
}

}  // namespace search
