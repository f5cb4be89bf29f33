// SPDX-License-Identifier: GPL-3.0-or-later
// Writes 8 x 8 endgame positions reached by seeded random play, for timing the solver.
//
//   endgame_positions [--seed N] [--count N] [--min-empties N] [--max-empties N]
//
// Each position comes from its own game of uniformly random legal moves from the usual
// start, stopped when the number of empty squares reaches its target (the targets cycle
// from --min-empties to --max-empties). A game that ends first, or a target position whose
// side to move has no move, is dropped and the next game is played. The random numbers are
// SplitMix64 from the seed, so the same options print the same lines on every machine. The
// lines are in tavolen-analyze's notation: 64 squares (X, O, -) from the top left, the side.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "search/BitBoard.h"

namespace {

struct Options {
  uint64_t seed = 1;
  int count = 10;
  int minEmpties = 20;
  int maxEmpties = 24;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--seed") == 0) {
      o.seed = static_cast<uint64_t>(value);
    } else if (std::strcmp(argv[i], "--count") == 0) {
      o.count = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--min-empties") == 0) {
      o.minEmpties = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--max-empties") == 0) {
      o.maxEmpties = static_cast<int>(value);
    } else {
      argc = -1;
      break;
    }
  }
  if (argc < 0 || argc % 2 == 0 || o.count < 1 || o.minEmpties < 1 || o.maxEmpties < o.minEmpties ||
      o.maxEmpties > 59) {
    std::fprintf(stderr,
                 "usage: endgame_positions [--seed N] [--count N] [--min-empties N] "
                 "[--max-empties N]\n");
    std::exit(2);
  }
  return o;
}

uint64_t Next(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::string Notation(const search::BitBoard<8>& b, bool blackToMove) {
  const auto& black = blackToMove ? b.Mine() : b.Theirs();
  const auto& white = blackToMove ? b.Theirs() : b.Mine();
  std::string line;
  for (int s = 0; s < 64; ++s) line += black.Test(s) ? 'X' : white.Test(s) ? 'O' : '-';
  return line + (blackToMove ? " X" : " O");
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  using Bits = search::SquareBits<8>;
  uint64_t state = o.seed;
  int written = 0;
  while (written < o.count) {
    const int target = o.minEmpties + written % (o.maxEmpties - o.minEmpties + 1);
    Bits black = Bits::Single(28) | Bits::Single(35);  // E4 and D5
    Bits white = Bits::Single(27) | Bits::Single(36);  // D4 and E5
    search::BitBoard<8> b(black, white);
    bool blackToMove = true;
    bool over = false;
    while (b.EmptyCount() > target) {
      Bits moves = b.Moves();
      if (!moves.Any()) {
        if (!b.OpponentMoves().Any()) {
          over = true;
          break;
        }
        b = b.Passed();
        blackToMove = !blackToMove;
        continue;
      }
      int pick = static_cast<int>(Next(state) % static_cast<uint64_t>(moves.Count()));
      int sq = moves.PopFirst();
      while (pick-- > 0) sq = moves.PopFirst();
      b = b.Play(sq, b.Flips(sq));
      blackToMove = !blackToMove;
    }
    if (over || !b.Moves().Any()) continue;
    std::printf("%s\n", Notation(b, blackToMove).c_str());
    ++written;
  }
  return 0;
}
