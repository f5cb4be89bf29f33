// SPDX-License-Identifier: GPL-3.0-or-later
// Shared value types of the game: players, the no-move sentinel.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "Squares.h"

namespace engine {

// The two sides. The codes are those the rules count with: Player 1 is -1, Player 2 is 0, and
// the other player is the bitwise complement.
enum class Player : int16_t { One = -1, Two = 0 };
inline constexpr Player Player1 = Player::One;
inline constexpr Player Player2 = Player::Two;

constexpr Player Other(Player p) {
  return static_cast<Player>(~static_cast<int16_t>(p));
}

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
  static constexpr size_t Slot(Player p) {
    return static_cast<size_t>(static_cast<int16_t>(p) + 1);
  }
  std::array<T, 2> values_{};
};

}  // namespace engine
