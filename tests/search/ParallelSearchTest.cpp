// SPDX-License-Identifier: GPL-3.0-or-later
// A search on several threads: the single thread's value, exact scores, a shared table that
// never gives a torn entry, helper threads that all run, and a prompt stop on every thread.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BuildSpeed.h"
#include "RandomPositions.h"
#include "search/AsyncSearch.h"
#include "search/FindMove.h"
#include "search/MidgameSearch.h"
#include "search/ParallelSearch.h"
#include "search/SearchThreads.h"
#include "search/Searcher.h"
#include "search/TranspositionTable.h"

namespace searchtest {
namespace {

using namespace std::chrono_literals;

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool ThreadSanitizer = true;
#else
constexpr bool ThreadSanitizer = false;
#endif
#else
constexpr bool ThreadSanitizer = false;
#endif

constexpr int Threads = 4;

// Full width: ProbCut's cuts depend on the window a node is searched in, so with it the
// value at a depth is not one number that any order of search must reach.
search::Limits FixedDepth(int depth) {
  search::Limits limits;
  limits.maxDepth = depth;
  limits.probCut = false;
  return limits;
}

template <int N>
int Index(const search::Square& s) {
  return (s.row - 1) * N + (s.col - 1);
}

// The middle-game value of playing `sq` in `b`, searched `depth` plies in all, alone.
template <int N>
int32_t ValueOfMove(const search::BitBoard<N>& b, int sq, int depth) {
  const search::Limits limits = FixedDepth(depth);
  search::SearchBudget budget(limits, nullptr);
  search::TranspositionTable table(1);
  search::MidgameSearch<N> midgame(budget, table, limits);
  return -midgame.Search(b.Play(sq, b.Flips(sq)), depth - 1, -search::MidgameSearch<N>::Infinity,
                         search::MidgameSearch<N>::Infinity);
}

// Middle games of each size, searched to a fixed depth on one thread and on four: the same
// value, and where the move differs, the other move has that value too.
template <int N>
void SameValueAtFixedDepth(int depth, const std::vector<int>& plies,
                           search::SearchThreads& threads) {
  int searched = 0;
  for (const int ply : plies) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      const search::BitBoard<N> b = AfterRandomMoves<N>(seed, ply);
      if (!b.Moves().Any() || b.EmptyCount() <= search::Searcher<N>::SolveFrom) continue;
      SCOPED_TRACE(std::to_string(N) + " x " + std::to_string(N) + ", seed " +
                   std::to_string(seed) + ", " + std::to_string(ply) + " plies");
      search::Limits limits = FixedDepth(depth);
      const search::SearchResult alone = search::Searcher<N>(limits, nullptr).Run(b);
      limits.threads = Threads;
      const search::SearchResult together =
          search::SearchInParallel<N>(b, limits, nullptr, nullptr, nullptr, threads);
      EXPECT_EQ(together.depth, depth);
      EXPECT_EQ(together.score, alone.score);
      EXPECT_FALSE(together.exact);
      ASSERT_TRUE(b.Moves().Test(Index<N>(together.move)));
      if (!(together.move == alone.move)) {
        EXPECT_EQ(ValueOfMove<N>(b, Index<N>(together.move), depth), alone.score);
      }
      ++searched;
    }
  }
  EXPECT_GE(searched, 6);
}

TEST(ParallelSearch, SameValueAsOneThreadAtAFixedDepthOnEverySize) {
  search::SearchThreads threads(Threads - 1);
  const int deep = SlowBuild ? 4 : 6;
  SameValueAtFixedDepth<8>(deep, {8, 16, 24, 32}, threads);
  SameValueAtFixedDepth<10>(deep - 1, {10, 30, 50}, threads);
  SameValueAtFixedDepth<16>(deep - 2, {20, 80, 160}, threads);
  SameValueAtFixedDepth<20>(deep - 3, {30, 150, 300}, threads);
}

// Endgames of each size solved on one thread and on four: the same exact score, and a
// move that reaches it.
template <int N>
void SameExactScore(int plies, search::SearchThreads& threads) {
  int solved = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    for (const int extra : {0, 2}) {
      const search::BitBoard<N> b = AfterRandomMoves<N>(seed, plies + extra);
      if (!b.Moves().Any()) continue;
      SCOPED_TRACE(std::to_string(N) + " x " + std::to_string(N) + ", seed " +
                   std::to_string(seed) + ", " + std::to_string(b.EmptyCount()) + " empties");
      search::Limits limits;
      limits.exact = true;
      const search::SearchResult alone = search::Searcher<N>(limits, nullptr).Run(b);
      limits.threads = Threads;
      const search::SearchResult together =
          search::SearchInParallel<N>(b, limits, nullptr, nullptr, nullptr, threads);
      ASSERT_TRUE(alone.exact);
      EXPECT_TRUE(together.exact);
      EXPECT_EQ(together.score, alone.score);
      const int sq = Index<N>(together.move);
      ASSERT_TRUE(b.Moves().Test(sq));
      search::Limits childLimits;
      childLimits.exact = true;
      EXPECT_EQ(-search::Searcher<N>(childLimits, nullptr).Run(b.Play(sq, b.Flips(sq))).score,
                alone.score);
      ++solved;
    }
  }
  EXPECT_GE(solved, 6);
}

TEST(ParallelSearch, SameExactScoresAsOneThreadOnEverySize) {
  search::SearchThreads threads(Threads - 1);
  const int empties = SlowBuild ? 12 : 16;
  SameExactScore<8>(64 - 4 - empties, threads);
  SameExactScore<10>(100 - 4 - (empties - 2), threads);
  SameExactScore<16>(256 - 4 - (empties - 4), threads);
  SameExactScore<20>(400 - 4 - (empties - 4), threads);
}

// FindMove with threads and no pool of the caller's starts its own; with a table of the
// caller's, that table is the one shared, and a second search finds nothing of the first.
TEST(ParallelSearch, FindMoveOnSeveralThreadsSolvesWithTheCallersTable) {
  const search::BitBoard<8> b = AfterRandomMoves<8>(5, 64 - 4 - 14);
  ASSERT_TRUE(b.Moves().Any());
  std::string cells;
  for (int s = 0; s < 64; ++s) cells += b.Mine().Test(s) ? 'B' : b.Theirs().Test(s) ? 'W' : '.';
  const search::Position position = search::Position::FromCells(8, cells, 'B');
  search::Limits limits;
  limits.exact = true;
  const search::SearchResult alone = search::FindMove(position, limits);
  limits.threads = 3;
  search::TranspositionTable table(1);
  for (int run = 0; run < 2; ++run) {
    const search::SearchResult together = search::FindMove(position, limits, nullptr, &table);
    EXPECT_TRUE(together.exact);
    EXPECT_EQ(together.score, alone.score);
    // Every thread's positions are counted: far more than nothing, and the first thread
    // alone visits about as many as the single search.
    EXPECT_GT(together.nodes, alone.nodes / 4);
  }
}

// Every budget ends a search on several threads with a legal move, however the threads
// stand when the first one stops: a helper waiting at a split point for a move that a
// stopped thread left must see the stop too, or the search would never return.
TEST(ParallelSearch, EveryBudgetEndsTheSearchOnEveryThread) {
  search::SearchThreads threads(Threads - 1);
  std::vector<search::Limits> budgets(4);
  budgets[0].nodes = 3'000;
  budgets[1].nodes = 60'000 / BudgetDivisor;
  budgets[2].seconds = 0.05;
  budgets[3].seconds = 0.2;
  budgets[3].settledSeconds = 0.01;
  for (size_t b = 0; b < budgets.size(); ++b) {
    budgets[b].threads = Threads;
    for (const int plies : {10, 30, 44, 50}) {
      SCOPED_TRACE("budget " + std::to_string(b) + ", " + std::to_string(plies) + " plies");
      const search::BitBoard<8> board = AfterRandomMoves<8>(3, plies);
      if (!board.Moves().Any()) continue;
      const search::SearchResult r =
          search::SearchInParallel<8>(board, budgets[b], nullptr, nullptr, nullptr, threads);
      EXPECT_TRUE(board.Moves().Test(Index<8>(r.move)));
    }
    const search::BitBoard<20> large = AfterRandomMoves<20>(3, 60);
    const search::SearchResult r =
        search::SearchInParallel<20>(large, budgets[b], nullptr, nullptr, nullptr, threads);
    EXPECT_TRUE(large.Moves().Test(Index<20>(r.move)));
  }
}

// One thread: the search as it always was, node for node, whatever pool is at hand.
TEST(ParallelSearch, OneThreadIsTheSingleThreadedSearch) {
  search::SearchThreads threads(Threads - 1);
  for (const int plies : {12, 30, 44}) {
    SCOPED_TRACE(plies);
    const search::BitBoard<8> b = AfterRandomMoves<8>(9, plies);
    search::Limits limits;
    limits.nodes = 40'000 / BudgetDivisor;
    const search::SearchResult alone = search::Searcher<8>(limits, nullptr).Run(b);
    const search::SearchResult pooled =
        search::SearchInParallel<8>(b, limits, nullptr, nullptr, nullptr, threads);
    EXPECT_EQ(pooled.move, alone.move);
    EXPECT_EQ(pooled.score, alone.score);
    EXPECT_EQ(pooled.nodes, alone.nodes);
    EXPECT_EQ(pooled.depth, alone.depth);
  }
}

// Threads storing and reading the entries of one slot at once: every entry found is one that
// was stored whole, its bounds, move and depth all of its own key. Two keys of the same
// depth, which the slot's two entries hold between them and every store moves about (the
// older to the second entry, the newer to the first), so that a read finds its key but for
// a store under way, and reads land in the middle of stores as often as can be.
TEST(TranspositionTable, ThreadsAtOnceFindOnlyWholeEntries) {
  search::TranspositionTable table(1);
  const std::array<uint64_t, 2> keys{0x9E3779B97F4A7C15ull << 20, 0xC2B2AE3D27D4EB4Full << 20};
  const auto valueOf = [](size_t k) { return static_cast<int32_t>(k * 7 + 3); };
  // Both there before the threads start, so that a read misses only a store under way.
  for (size_t k = 0; k < keys.size(); ++k)
    table.Store(keys[k], 5, -valueOf(k) * 1000, valueOf(k) * 1000, valueOf(k));
  std::atomic<uint64_t> found{0};
  std::atomic<uint64_t> torn{0};
  std::atomic<int> ready{0};
  const uint64_t rounds = SlowBuild || ThreadSanitizer ? 50'000 : 2'000'000;
  constexpr int Workers = 4;
  std::vector<std::thread> workers;
  for (int t = 0; t < Workers; ++t) {
    workers.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < Workers) {
      }
      for (uint64_t n = 0; n < rounds; ++n) {
        const size_t k = (n + static_cast<uint64_t>(t)) % 2;
        const int32_t v = valueOf(k);
        if (t % 2 == 0) {
          table.Store(keys[k], 5, -v * 1000, v * 1000, v);
        } else if (const auto e = table.Find(keys[k])) {
          found.fetch_add(1, std::memory_order_relaxed);
          if (e->key != keys[k] || e->lower != -v * 1000 || e->upper != v * 1000 || e->move != v ||
              e->depth != 5)
            torn.fetch_add(1, std::memory_order_relaxed);
        }
      }
    });
  }
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(torn.load(), 0u);
  // The reads find their keys: a read that overlaps a store misses it, which a slow
  // (sanitized, loaded) machine makes common, so only a tenth of them is asked for.
  EXPECT_GT(found.load(), rounds / 10);
}

// Each share of a job runs once, on a thread of its own, for every count the pool allows,
// over and over; asked to, the helpers run at a lower priority than their maker.
TEST(SearchThreads, RunsEachShareOnceOnThreadsOfTheirOwn) {
  errno = 0;
  const int callerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
  ASSERT_EQ(errno, 0);
  for (const auto priority :
       {search::SearchThreads::Priority::Same, search::SearchThreads::Priority::Lower}) {
    const int helperNice = priority == search::SearchThreads::Priority::Same
                               ? callerNice
                               : std::min(callerNice + search::SearchThreads::NicerBy, 19);
    search::SearchThreads threads(5, priority);
    EXPECT_EQ(threads.Helpers(), 5);
    for (int round = 0; round < 30; ++round) {
      for (const int count : {1, 2, 6, 3}) {
        std::mutex mutex;
        std::vector<int> calls(6, 0);
        std::set<std::thread::id> ids;
        std::vector<int> nice(6, 0);
        threads.Run(count, [&](int index) {
          const int n = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
          const std::lock_guard lock(mutex);
          ++calls[static_cast<size_t>(index)];
          ids.insert(std::this_thread::get_id());
          nice[static_cast<size_t>(index)] = n;
        });
        for (int i = 0; i < 6; ++i) EXPECT_EQ(calls[static_cast<size_t>(i)], i < count ? 1 : 0);
        EXPECT_EQ(ids.size(), static_cast<size_t>(count));
        EXPECT_EQ(nice[0], callerNice);
        for (int i = 1; i < count; ++i) EXPECT_EQ(nice[static_cast<size_t>(i)], helperNice);
      }
    }
    // More than the pool holds: its threads, and no more.
    std::atomic<int> ran{0};
    threads.Run(9, [&](int) { ++ran; });
    EXPECT_EQ(ran.load(), 6);
  }
}

// A search on four threads without a budget: cancelled, every thread stops, and the answer
// is back, within 50 ms (the cancel flag is read every 2,048 positions on each thread).
TEST(ParallelSearch, CancelStopsEveryThreadWithin50Milliseconds) {
  std::vector<std::string> rows(20, std::string(20, '.'));
  rows[9][9] = rows[10][10] = 'W';
  rows[9][10] = rows[10][9] = 'B';
  const search::Position opening = search::Position::FromRows(rows, 'B');
  search::AsyncSearch thinking;
  search::Limits limits;
  limits.threads = Threads;
  for (int run = 0; run < 5; ++run) {
    thinking.Start(opening, limits);
    std::this_thread::sleep_for(100ms);
    ASSERT_FALSE(thinking.Done());
    const auto cancelledAt = std::chrono::steady_clock::now();
    thinking.Cancel();
    const search::SearchResult r = thinking.Wait();  // the helpers have returned too
    const auto took = std::chrono::steady_clock::now() - cancelledAt;
    EXPECT_TRUE(r.cancelled);
    // Instrumented builds search many times slower; the bound is the window's, unchanged.
    EXPECT_LT(took, SlowBuild || ThreadSanitizer ? 1000ms : 50ms);
  }
}

}  // namespace
}  // namespace searchtest
