// SPDX-License-Identifier: GPL-3.0-or-later
// Shared value types of the game: players, colours, a game's outcome, the no-move sentinel.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "Squares.h"

namespace engine {

// The two sides: Player 1, always a person, and Player 2, the computer or a second person.
enum class Player : uint8_t { Player1, Player2 };
inline constexpr Player Player1 = Player::Player1;
inline constexpr Player Player2 = Player::Player2;

constexpr Player Other(Player p) {
  return p == Player1 ? Player2 : Player1;
}

// The two colours of discs. The board stores each as its mark ('B', 'W'); MarkOf and
// ColourOfMark convert at that edge.
enum class Colour : uint8_t { Black, White };

constexpr Colour OtherColour(Colour c) {
  return c == Colour::Black ? Colour::White : Colour::Black;
}
constexpr char MarkOf(Colour c) {
  return c == Colour::Black ? BlackMark : WhiteMark;
}
// The colour of a disc's mark; `mark` is BlackMark or WhiteMark.
constexpr Colour ColourOfMark(char mark) {
  return mark == BlackMark ? Colour::Black : Colour::White;
}

// How a game stands: going on, won by one side, or tied.
enum class Outcome : uint8_t { Unfinished, Player1Won, Player2Won, Tie };

// "Player 1" or "Player 2", for messages and test transcripts.
inline std::string ToString(Player p) {
  return p == Player1 ? "Player 1" : "Player 2";
}

inline std::ostream& operator<<(std::ostream& out, Player p) {
  return out << ToString(p);
}

// The value of a square where the side to move cannot play.
inline constexpr int32_t NoMoveValue = -32000;

// A value for each player.
template <class T>
class PerPlayer {
 public:
  T& operator[](Player p) { return values_[Slot(p)]; }
  const T& operator[](Player p) const { return values_[Slot(p)]; }
  bool operator==(const PerPlayer&) const = default;

 private:
  static constexpr size_t Slot(Player p) { return p == Player1 ? 0 : 1; }
  std::array<T, 2> values_{};
};

}  // namespace engine
