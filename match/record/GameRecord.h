// SPDX-License-Identifier: GPL-3.0-or-later
// A kept game as plain values: the settings it was played under and its moves and passes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "match/Skill.h"
#include "rules/Types.h"
#include "text/TextCatalog.h"

namespace record {

// The record speaks the game's vocabulary of values (colours, players, skills, outcomes),
// never its board's marks, so that it reads and writes files without knowing how the game
// stores a board; RulesAdapter converts at that edge.
using engine::Colour;
using engine::OtherColour;
using engine::Outcome;
using engine::Player;

// Who plays one side: the computer at one of its skills, or a person, who has none.
using engine::Skill;
using Seat = std::optional<Skill>;
inline constexpr Seat Person = std::nullopt;

enum class Opening : uint8_t { Modern, Random };

// The four centre discs in reading order: upper left, upper right, lower left, lower right.
using Centre = std::array<Colour, 4>;
// The modern opening's: Black on the upper-left and lower-right centre squares.
inline constexpr Centre ModernCentre{Colour::Black, Colour::White, Colour::White, Colour::Black};

// The board sizes the game offers.
inline constexpr std::array<int, 4> BoardSizes{8, 10, 16, 20};
constexpr bool IsBoardSize(int size) {
  for (const int s : BoardSizes) {
    if (s == size) return true;
  }
  return false;
}

// Everything a game's start depends on, and who played it. The defaults are the game's own.
struct GameSettings {
  int boardSize = 8;
  Opening opening = Opening::Modern;
  // The discs the game started with; always ModernCentre for a modern opening, any two of
  // each colour for a random one.
  Centre centre = ModernCentre;
  Player firstPlayer = Player::Player1;
  Colour player1Colour = Colour::White;
  Seat player1 = Person;
  Seat player2 = Skill::Poor;

  Colour ColourOf(Player side) const {
    return side == Player::Player1 ? player1Colour : OtherColour(player1Colour);
  }
  bool operator==(const GameSettings&) const = default;
};

// One turn: a disc placed at a square (1-based; row 1 at the top, column 1 at the left) or
// a pass.
struct Move {
  bool pass = false;
  int row = 0;
  int col = 0;

  static Move At(int row, int col) { return {false, row, col}; }
  static Move Pass() { return {true, 0, 0}; }
  bool operator==(const Move&) const = default;
};

// A square, 1-based.
struct SquareAt {
  int row = 0;
  int col = 0;
  bool operator==(const SquareAt&) const = default;
};

// A game from its start: the moves and passes in the order made, each side in turn.
struct GameRecord {
  GameSettings settings;
  std::vector<Move> moves;
  bool operator==(const GameRecord&) const = default;
};

// How a game stands after its moves.
struct GameResult {
  Outcome outcome = Outcome::Unfinished;
  int black = 0;  // discs on the board
  int white = 0;
  bool operator==(const GameResult&) const = default;
};

// Why a text is not a game. `line` is 0 where no line is to blame (the file cannot be
// opened); Text() is the message for the person, e.g. "line 7: E3 is not a legal move for
// Black".
struct RecordError {
  int line = 0;
  std::string message;

  std::string Text() const {
    if (line <= 0) return message;
    //: A fault in a saved game: %1 is the line's number, %2 what is wrong there.
    return engine::Filled(engine::Translated("record::RecordError", "line %1: %2"),
                          {std::to_string(line), message});
  }
  bool operator==(const RecordError&) const = default;
};

// A value, or the reason there is none.
template <class T>
class Checked {
 public:
  // Both implicit, so that a function returns its value or its error as it is.
  Checked(T value) : state_(std::move(value)) {}
  Checked(RecordError error) : state_(std::move(error)) {}

  bool Ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return Ok(); }
  // The value; only when Ok().
  const T& Value() const& { return std::get<T>(state_); }
  T&& Value() && { return std::get<T>(std::move(state_)); }
  // The reason; only when !Ok().
  const RecordError& Error() const { return std::get<RecordError>(state_); }

 private:
  std::variant<T, RecordError> state_;
};

}  // namespace record
