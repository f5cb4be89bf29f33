// Shared value types of the game: player codes, cell marks, the no-move sentinel.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A player code doubles as a flag: -1 is Player 1 (and true), 0 is Player 2 (and false).
using Player = int16_t;
inline constexpr Player Player1 = -1;
inline constexpr Player Player2 = 0;

// The other player is the bitwise complement: -1 <-> 0.
constexpr Player Other(Player p) {
  return static_cast<Player>(~p);
}

// Cell marks.
inline constexpr char FrameMark = 'x';
inline constexpr char EmptyMark = '.';
inline constexpr char BlackMark = 'B';
inline constexpr char WhiteMark = 'W';

// The value of a square where the side to move cannot play.
inline constexpr int32_t NoMoveValue = -32000;

// Two-line feedback messages are joined with a carriage return and a line feed.
inline constexpr const char* NL = "\r\n";

// A value for each player, indexed by the player code (-1 or 0).
template <class T>
class PerPlayer {
 public:
  T& operator[](Player p) { return values_[static_cast<size_t>(p + 1)]; }
  const T& operator[](Player p) const { return values_[static_cast<size_t>(p + 1)]; }

 private:
  std::array<T, 2> values_{};
};

}  // namespace engine
