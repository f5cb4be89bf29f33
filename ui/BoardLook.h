// SPDX-License-Identifier: GPL-3.0-or-later
// The board's looks a player can choose from Options > Board Look.
#pragma once

#include <array>
#include <cstdint>

namespace ui {

// Stone is the board as it has always been drawn: the red-brown stone, black lines, flat
// discs. Classic Green is green felt with shaded chips; High Contrast is for low vision.
enum class BoardLook : uint8_t { Stone, ClassicGreen, HighContrast };

inline constexpr std::array<BoardLook, 3> AllBoardLooks{BoardLook::Stone, BoardLook::ClassicGreen,
                                                        BoardLook::HighContrast};

}  // namespace ui
