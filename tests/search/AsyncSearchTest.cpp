// SPDX-License-Identifier: GPL-3.0-or-later
// Searches on a worker thread: cancelled promptly, joined, and never outliving their owner.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BuildSpeed.h"
#include "search/AsyncSearch.h"
#include "search/FindMove.h"
#include "search/Searcher.h"

namespace searchtest {
namespace {

using namespace std::chrono_literals;

// A 20 x 20 opening: with no budget the search would deepen for a very long time.
search::Position LongSearch() {
  std::vector<std::string> rows(20, std::string(20, '.'));
  rows[9][9] = rows[10][10] = 'W';
  rows[9][10] = rows[10][9] = 'B';
  return search::Position::FromRows(rows, 'B');
}

// The threads of this process now. One thread started and joined before the first count lets
// the runtime start what it adds with a program's first thread (ThreadSanitizer's background
// thread), so that thread is in every count and only the search's own show as a difference.
size_t ThreadsOfThisProcess() {
  [[maybe_unused]] static const bool runtimeThreadsStarted = [] {
    std::thread([] {}).join();
    return true;
  }();
  size_t n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++n;
  return n;
}

bool IsOpeningMove(const search::Square& s) {
  const std::vector<search::Square> legal = {{9, 10}, {10, 9}, {11, 12}, {12, 11}};
  return std::find(legal.begin(), legal.end(), s) != legal.end();
}

search::Position Opening8() {
  std::vector<std::string> rows(8, std::string(8, '.'));
  rows[3][3] = rows[4][4] = 'W';
  rows[3][4] = rows[4][3] = 'B';
  return search::Position::FromRows(rows, 'B');
}

search::Position FromNotation(const std::string& board, char side) {
  std::string cells;
  for (char c : board) cells += c == 'X' ? 'B' : c == 'O' ? 'W' : '.';
  return search::Position::FromCells(8, cells, side == 'X' ? 'B' : 'W');
}

// One object searches again and again on the one table it keeps: every answer, to the node,
// is the answer of a search with a table of its own, on every size and in any order.
TEST(AsyncSearch, KeptTableGivesTheAnswersOfAFreshOne) {
  search::AsyncSearch thinking;
  search::Limits limits;
  limits.nodes = 20000 / BudgetDivisor;
  limits.tableMegabytes = 1;
  for (const search::Position& p : {Opening8(), LongSearch(), Opening8(), LongSearch()}) {
    thinking.Start(p, limits);
    const search::SearchResult kept = thinking.Wait();
    const search::SearchResult fresh = search::FindMove(p, limits);
    EXPECT_EQ(kept.move, fresh.move);
    EXPECT_EQ(kept.score, fresh.score);
    EXPECT_EQ(kept.nodes, fresh.nodes);
  }
}

// StopBy ends a search that has no budget of its own, with an answer, not a cancellation.
TEST(AsyncSearch, StopByEndsTheSearchWithItsBestMove) {
  search::AsyncSearch thinking;
  thinking.Start(LongSearch(), search::Limits{});
  std::this_thread::sleep_for(20ms);
  thinking.StopBy(std::chrono::steady_clock::now());
  const search::SearchResult r = thinking.Wait();
  EXPECT_FALSE(r.cancelled);
  EXPECT_TRUE(IsOpeningMove(r.move));
}

// From its settled time on, a search whose best move has stood through its last rounds
// ends there, long before its node budget; a search at work in the solver does not, and
// solves. (The settled time is as good as past from the start; the budgets are counts.)
TEST(Searcher, EndsWhenSettledButNeverInTheSolver) {
  struct Case {
    const char* what;
    search::Position position;
    bool settles;
  };
  const std::vector<Case> cases = {
      {"the opening, four equal moves", Opening8(), true},
      {"14 empties, +18 for X",
       FromNotation("--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO--", 'X'),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    search::Limits limits;
    limits.nodes = 40'000'000 / BudgetDivisor;
    limits.settledSeconds = 1e-6;
    const search::SearchResult r = search::FindMove(c.position, limits);
    EXPECT_FALSE(r.cancelled);
    if (c.settles) {
      EXPECT_LT(r.nodes, limits.nodes);
      EXPECT_GE(r.depth, search::Searcher<8>::SettledDepth);
      EXPECT_FALSE(r.exact);
    } else {
      EXPECT_TRUE(r.exact);
      EXPECT_EQ(r.score, 18);
    }
  }
}

TEST(AsyncSearch, CancelledSearchReturnsItsBestMoveAndLeavesNoThread) {
  const size_t threadsBefore = ThreadsOfThisProcess();
  search::AsyncSearch thinking;
  std::atomic<int> callbacks{0};
  thinking.Start(LongSearch(), search::Limits{}, [&](const search::SearchResult&) { ++callbacks; });
  EXPECT_TRUE(thinking.Started());
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(thinking.Done());
  EXPECT_FALSE(thinking.TryResult().has_value());

  const auto cancelledAt = std::chrono::steady_clock::now();
  thinking.Cancel();
  const search::SearchResult r = thinking.Wait();
  const auto took = std::chrono::steady_clock::now() - cancelledAt;
  EXPECT_LT(took, 1s);  // a few thousand nodes; generous for sanitizer builds
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(IsOpeningMove(r.move));
  EXPECT_EQ(callbacks.load(), 1);
  EXPECT_TRUE(thinking.Done());
  EXPECT_FALSE(thinking.Started());  // joined
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
}

TEST(AsyncSearch, FinishedSearchIsPolledWithoutBlocking) {
  search::AsyncSearch thinking;
  search::Limits limits;
  limits.nodes = 3000;
  thinking.Start(LongSearch(), limits);
  std::optional<search::SearchResult> r;
  for (int i = 0; i < 2000 && !r; ++i) {
    r = thinking.TryResult();
    if (!r) std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(r.has_value());
  EXPECT_FALSE(r->cancelled);
  EXPECT_TRUE(IsOpeningMove(r->move));
  // The same budget on the caller's thread gives the same answer.
  const auto direct = search::FindMove(LongSearch(), limits);
  EXPECT_EQ(direct.move, r->move);
  EXPECT_EQ(direct.nodes, r->nodes);
}

// A new search replaces a running one, and destroying the owner mid-search cancels and
// joins: nothing is left running and nothing is touched after the object is gone
// (AddressSanitizer watches the sanitizer build).
TEST(AsyncSearch, RestartAndDestructionMidSearchAreClean) {
  const size_t threadsBefore = ThreadsOfThisProcess();
  {
    search::AsyncSearch thinking;
    thinking.Start(LongSearch(), search::Limits{});
    std::this_thread::sleep_for(10ms);
    thinking.Start(LongSearch(), search::Limits{});
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
}

TEST(AsyncSearch, FlagSetBeforeTheSearchStopsItAtOnce) {
  std::atomic<bool> cancel{true};
  const auto r = search::FindMove(LongSearch(), search::Limits{}, &cancel);
  EXPECT_TRUE(r.cancelled);
  EXPECT_LE(r.nodes, 2048u);
  EXPECT_TRUE(IsOpeningMove(r.move));
}

}  // namespace
}  // namespace searchtest
