// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a saved game: colours, seats, squares and results as the file writes them.
#include "match/record/RecordText.h"

#include <array>
#include <utility>

#include "text/TextCatalog.h"

namespace record {

namespace {

// Keeps the file's fixed words in tables that are searched both ways: NameIn turns a value into
// its word for writing, NamedIn a word into its value for reading. ColourShown goes through the
// translation catalogue instead, so the words in the file stay the same in every language. Squares
// and results are put together from numbers.
constexpr std::array<std::pair<Seat, std::string_view>, 7> SeatNames{{
    {Person, "person"},
    {Skill::Master, "Master Computer"},
    {Skill::Expert, "Expert Computer"},
    {Skill::Good, "Good Computer"},
    {Skill::Fair, "Fair Computer"},
    {Skill::Poor, "Poor Computer"},
    {Skill::Idiot, "Idiot Computer"},
}};

constexpr std::array<std::pair<Colour, std::string_view>, 2> ColourNames{{
    {Colour::Black, "Black"},
    {Colour::White, "White"},
}};

constexpr std::array<std::pair<Player, std::string_view>, 2> SideNames{{
    {Player::Player1, "Player 1"},
    {Player::Player2, "Player 2"},
}};

// A value with no row gets the first row's word, so a skill added without one would be written as
// "person".
template <class Value, size_t N>
std::string NameIn(const std::array<std::pair<Value, std::string_view>, N>& names, Value value) {
  for (const auto& [v, name] : names) {
    if (v == value) return std::string(name);
  }
  return std::string(names.front().second);
}

// The match is exact, in case and blanks: "black" finds no colour.
template <class Value, size_t N>
std::optional<Value> NamedIn(const std::array<std::pair<Value, std::string_view>, N>& names,
                             std::string_view name) {
  for (const auto& [v, n] : names) {
    if (n == name) return v;
  }
  return std::nullopt;
}

}  // namespace

std::string ColourShown(Colour c) {
  // The same words as the status panel's, so that each language says a colour one way.
  if (c == Colour::Black) return engine::Translated("engine::Colours", "Black");
  return engine::Translated("engine::Colours", "White");
}

std::string ColourName(Colour c) {
  return NameIn(ColourNames, c);
}

std::optional<Colour> ColourNamed(std::string_view name) {
  return NamedIn(ColourNames, name);
}

std::string SeatName(Seat seat) {
  return NameIn(SeatNames, seat);
}

// A Seat is itself optional, so there are two levels to test: an unknown word gives an empty
// result, while "person" gives a result that holds an empty Seat.
std::optional<Seat> SeatNamed(std::string_view name) {
  return NamedIn(SeatNames, name);
}

std::string SideName(Player side) {
  return NameIn(SideNames, side);
}

std::optional<Player> SideNamed(std::string_view name) {
  return NamedIn(SideNames, name);
}

std::string SquareName(int row, int col) {
  return std::string(1, static_cast<char>('A' + col - 1)) + std::to_string(row);
}

std::optional<SquareAt> SquareNamed(std::string_view text, int size) {
  // A letter, then one or two digits without a leading zero.
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  const char letter = text[0];
  int col = 0;
  if (letter >= 'A' && letter <= 'Z') col = letter - 'A' + 1;
  if (letter >= 'a' && letter <= 'z') col = letter - 'a' + 1;
  // Column 0 means that the first character was no letter. The test for '0' refuses both "A0" and
  // "A01".
  if (col == 0 || text[1] == '0') return std::nullopt;
  int row = 0;
  for (const char digit : text.substr(1)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    row = row * 10 + (digit - '0');
  }
  // At most two digits are read, so row cannot pass 99. "T20" gives column 20 and row 20: a square
  // at size 20, nothing at size 16.
  if (col > size || row > size) return std::nullopt;
  return SquareAt{row, col};
}

std::string ResultName(const GameResult& result) {
  const std::string black = std::to_string(result.black);
  const std::string white = std::to_string(result.white);
  // The outcome names the player who won, not the colour, so the colour is taken from the disc
  // counts.
  switch (result.outcome) {
    case Outcome::Player1Won:
    case Outcome::Player2Won:
      if (result.black > result.white)
        return ColourName(Colour::Black) + " wins " + black + "-" + white;
      return ColourName(Colour::White) + " wins " + white + "-" + black;
    case Outcome::Tie:
      return "tie " + black + "-" + white;
    case Outcome::Unfinished:
      break;
  }
  return "unfinished";
}

}  // namespace record
