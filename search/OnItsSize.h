// SPDX-License-Identifier: GPL-3.0-or-later
// Calls a search on the board of a position's size: the one place where a size read at run
// time picks the board compiled for it.
#pragma once

#include <array>
#include <stdexcept>
#include <type_traits>

#include "rules/Squares.h"

namespace search {

// A board of every size the game offers has its instantiation here.
static_assert(engine::SupportedSizes == std::array<int16_t, 4>{8, 10, 16, 20});

// Calls run(std::integral_constant<int, N>{}) for the board of `size` squares a side and
// returns what it returns; any other size is refused.
template <class Run>
decltype(auto) OnItsSize(int size, Run&& run) {
  switch (size) {
    case 8:
      return run(std::integral_constant<int, 8>{});
    case 10:
      return run(std::integral_constant<int, 10>{});
    case 16:
      return run(std::integral_constant<int, 16>{});
    case 20:
      return run(std::integral_constant<int, 20>{});
    default:
      throw std::invalid_argument("the board is 8, 10, 16 or 20 squares a side");
  }
}

}  // namespace search
