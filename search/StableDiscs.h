// SPDX-License-Identifier: GPL-3.0-or-later
// Discs that no later move can turn: the solver's bound on how far a score can still go.
#pragma once

#include "SquareBits.h"

namespace search {

// A disc can only be turned along a line on which a disc is still to be played, and only
// when it sits between two squares of that line that are not its side's for good. So a
// disc is stable when, along each of the four lines through it, the line is full, or one
// neighbour on the line is off the board or a stable disc of the same side. The set grows
// from nothing to its fixed point; it finds edge and corner anchored discs and discs on
// full lines, never a disc that could still turn (it may miss some that cannot).
template <int N>
class StableDiscs {
 public:
  using Bits = SquareBits<N>;

  // The squares of lines (along each of the four axes) that hold no empty square.
  struct FullLines {
    Bits axis[4];
  };

  static FullLines Full(const Bits& empty) {
    FullLines full;
    ForEachAxis([&](auto a) {
      constexpr int D = decltype(a)::value;
      Bits reach = empty;
      for (;;) {
        const Bits next = reach | StepIn<N, D>(reach) | StepIn<N, D + 4>(reach);
        if (next == reach) break;
        reach = next;
      }
      full.axis[D] = Masks<N>.all.Minus(reach);
    });
    return full;
  }

  // The stable discs among `discs` (one side's), given the full lines of the position.
  static Bits Of(const Bits& discs, const FullLines& full) {
    Bits stable;
    for (;;) {
      Bits next = discs;
      ForEachAxis([&](auto a) {
        constexpr int D = decltype(a)::value;
        // Safe along the axis: a full line, or a neighbour either way that is off the
        // board or stable.
        constexpr Bits edges = Edge<D>() | Edge<D + 4>();
        const Bits safe = full.axis[D] | edges | StepIn<N, D + 4>(stable) | StepIn<N, D>(stable);
        next &= safe;
      });
      if (next == stable) return stable;
      stable = next;
    }
  }

 private:
  // The squares with no neighbour in direction D.
  template <int D>
  static constexpr Bits Edge() {
    return Masks<N>.all.Minus(StepIn<N, (D + 4) % 8>(Masks<N>.all));
  }

  template <class F>
  static void ForEachAxis(F&& f) {
    f(std::integral_constant<int, 0>{});
    f(std::integral_constant<int, 1>{});
    f(std::integral_constant<int, 2>{});
    f(std::integral_constant<int, 3>{});
  }
};

}  // namespace search
