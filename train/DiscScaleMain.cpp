// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-disc-scale: how many discs one unit of an evaluation is worth, fitted to the final
// disc differences of games the search plays against itself.
//
//   tavolen-disc-scale --size 16 [--games 2000] [--seed 1] [--threads 4] [--learned]
//
// Each game opens with 4 to 19 random moves, then both sides play the best move of a
// two-ply search, one move in ten at random. Every fourth position where the side to move
// has a move is searched two plies (the hand-weighted evaluation, or with --learned the
// weights built in for the size) and paired with the game's final disc difference for that
// side. Per stage (a quarter of the board's squares still empty each), the slope through
// the origin of result on value is printed with its fit: the discs one unit is worth there.
// Game g depends only on the seed and g, so the figures are the same for any thread count.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "search/BitBoard.h"
#include "search/MidgameSearch.h"
#include "search/SearchBudget.h"
#include "search/TranspositionTable.h"
#include "train/Parallel.h"
#include "train/Random.h"

namespace {

constexpr int Stages = 4;

struct Options {
  int size = 16;
  int games = 2000;
  uint64_t seed = 1;
  int threads = 4;
  bool learned = false;
};

struct Pair {
  int stage = 0;
  double value = 0;
  double result = 0;
};

template <int N>
class SelfPlay {
 public:
  using Board = search::BitBoard<N>;

  explicit SelfPlay(const search::Limits& limits)
      : budget_(limits, nullptr), table_(0), midgame_(budget_, table_, limits) {}

  // The pairs of one game.
  std::vector<Pair> Game(uint64_t seed, int game) {
    train::Random random(seed, static_cast<uint64_t>(game));
    Board b = Board::Start();
    struct Seen {
      int stage;
      int32_t value;
      bool blackToMove;
    };
    std::vector<Seen> seen;
    bool blackToMove = true;
    const int opening = 4 + random.Below(16);
    for (int ply = 0;; ++ply) {
      auto moves = b.Moves();
      if (!moves.Any()) {
        if (!b.OpponentMoves().Any()) break;
        b = b.Passed();
        blackToMove = !blackToMove;
        continue;
      }
      if (ply >= opening && ply % 4 == 0) {
        const int32_t v = Value(b, 2);
        // A search that already sees the end scores the win, not the evaluation.
        if (std::abs(v) < Win / 2) seen.push_back({StageOf(b.EmptyCount()), v, blackToMove});
      }
      int chosen;
      if (ply < opening || random.Below(10) == 0) {
        for (int skip = random.Below(moves.Count()); skip > 0; --skip) moves.PopFirst();
        chosen = moves.First();
      } else {
        chosen = Best(b);
      }
      b = b.Play(chosen, b.Flips(chosen));
      blackToMove = !blackToMove;
    }
    // The final board from Black's side.
    const int blackScore = blackToMove ? b.FinalScore() : -b.FinalScore();
    std::vector<Pair> pairs;
    for (const Seen& s : seen) {
      pairs.push_back({s.stage, static_cast<double>(s.value),
                       static_cast<double>(s.blackToMove ? blackScore : -blackScore)});
    }
    return pairs;
  }

 private:
  static constexpr int32_t Win = search::MidgameSearch<N>::Win;
  static constexpr int32_t Infinity = search::MidgameSearch<N>::Infinity;

  static int StageOf(int empties) {
    return std::min(Stages - 1, (N * N - empties) * Stages / (N * N));
  }

  int32_t Value(const Board& b, int depth) {
    return midgame_.Search(b, depth, -Infinity, Infinity);
  }

  int Best(const Board& b) {
    int best = -1;
    int32_t bestScore = -Infinity;
    for (auto moves = b.Moves(); moves.Any();) {
      const int sq = moves.PopFirst();
      const int32_t score = -Value(b.Play(sq, b.Flips(sq)), 1);
      if (score > bestScore) {
        bestScore = score;
        best = sq;
      }
    }
    return best;
  }

  search::SearchBudget budget_;
  search::TranspositionTable table_;  // none: two plies need no table
  search::MidgameSearch<N> midgame_;
};

template <int N>
std::vector<Pair> PlayAll(const Options& o) {
  search::Limits limits;
  limits.probCut = false;
  limits.learnedEvaluation = o.learned;
  limits.builtInLargeWeights = o.learned;
  std::vector<std::vector<Pair>> games(static_cast<size_t>(o.games));
  train::ParallelFor(games.size(), o.threads, [&](int, size_t g) {
    SelfPlay<N> play(limits);
    games[g] = play.Game(o.seed, static_cast<int>(g));
  });
  std::vector<Pair> all;
  for (const auto& g : games) all.insert(all.end(), g.begin(), g.end());
  return all;
}

void Report(const Options& o, const std::vector<Pair>& pairs) {
  std::printf("# %d x %d, %d games, seed %llu, %s evaluation\n", o.size, o.size, o.games,
              static_cast<unsigned long long>(o.seed), o.learned ? "learned" : "hand-weighted");
  std::printf("# stage  squares filled  positions  discs per unit  correlation  rms error\n");
  for (int stage = 0; stage < Stages; ++stage) {
    double vv = 0, vr = 0, rr = 0, v = 0, r = 0;
    int count = 0;
    for (const Pair& p : pairs) {
      if (p.stage != stage) continue;
      vv += p.value * p.value;
      vr += p.value * p.result;
      rr += p.result * p.result;
      v += p.value;
      r += p.result;
      ++count;
    }
    if (count < 2 || vv == 0) continue;
    const double slope = vr / vv;
    const double n = count;
    const double cov = vr / n - (v / n) * (r / n);
    const double sdv = std::sqrt(std::max(0.0, vv / n - (v / n) * (v / n)));
    const double sdr = std::sqrt(std::max(0.0, rr / n - (r / n) * (r / n)));
    const double rms = std::sqrt(std::max(0.0, (rr - 2 * slope * vr + slope * slope * vv) / n));
    std::printf("%7d  %5d%%-%3d%%  %9d  %14.6f  %11.3f  %9.2f\n", stage, stage * 100 / Stages,
                (stage + 1) * 100 / Stages, count, slope,
                sdv > 0 && sdr > 0 ? cov / (sdv * sdr) : 0.0, rms);
  }
}

bool ReadInt(const char* text, long long low, long long high, long long& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long long v = 0;
    const bool hasValue = i + 1 < argc;
    if (arg == "--learned") {
      o.learned = true;
    } else if (arg == "--size" && hasValue && ReadInt(argv[++i], 8, 20, v)) {
      o.size = static_cast<int>(v);
    } else if (arg == "--games" && hasValue && ReadInt(argv[++i], 1, 10'000'000, v)) {
      o.games = static_cast<int>(v);
    } else if (arg == "--seed" && hasValue && ReadInt(argv[++i], 0, 1LL << 62, v)) {
      o.seed = static_cast<uint64_t>(v);
    } else if (arg == "--threads" && hasValue && ReadInt(argv[++i], 1, 64, v)) {
      o.threads = static_cast<int>(v);
    } else {
      std::fprintf(stderr,
                   "usage: tavolen-disc-scale --size 8|10|16|20 [--games N] [--seed S] "
                   "[--threads T] [--learned]\n");
      return 2;
    }
  }
  std::vector<Pair> pairs;
  switch (o.size) {
    case 8:
      pairs = PlayAll<8>(o);
      break;
    case 10:
      pairs = PlayAll<10>(o);
      break;
    case 16:
      pairs = PlayAll<16>(o);
      break;
    case 20:
      pairs = PlayAll<20>(o);
      break;
    default:
      std::fprintf(stderr, "tavolen-disc-scale: the board is 8, 10, 16 or 20 squares a side\n");
      return 2;
  }
  Report(o, pairs);
  return 0;
}
