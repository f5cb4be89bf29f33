// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver's moves near the root shared out among the threads of a search on several.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace search {

// One position solved by several threads at once in a full window: each solves moves taken
// from here, each move by one thread, and publishes the exact scores it finds; the best so
// far is the window of every move taken after it (a null window: is this move better?). As
// in a young brothers wait, no second move is taken before a first score is known: until
// then, and once no move is left to take, a thread joins another's move at work (the one
// with the fewest threads on it). A move solved in a full window is itself a split point
// (SplitPoints), so threads that join the first move share its moves in turn, down the
// principal variation. Each thread keeps on until every move is done or its budget stops
// it, so no thread ever waits on another.
class SplitPoint {
 public:
  explicit SplitPoint(int squares)
      : state_(std::make_unique<Move[]>(static_cast<size_t>(squares))) {}

  // Solves `order`'s moves (the position's legal squares, each thread's own order of the
  // same set) with `solve(square, alpha, beta)`, the score of playing the square in a window, fail
  // soft; `stopped()` is the thread's budget, `poll()` the same looked at anew (for a thread
  // that waits). `firstSplits`: the first move is a split point of its own. True when every move is
  // done: then Best() is the position's exact score and a move reaching it.
  template <class Solve, class Stopped, class Poll>
  bool Take(const std::vector<int>& order, int squares, bool firstSplits, bool mayWait, Solve solve,
            Stopped stopped, Poll poll) {
    for (;;) {
      if (stopped()) return false;
      if (BestScore() >= squares) return true;  // every square taken: none can do better
      int sq = Claim(order);
      // Before a first score, joining the first move is worth it where that move is a split
      // point itself; otherwise a helper only waits, where the first thread (`mayWait`
      // false: it never waits on a helper, which may run at a lower priority) joins. A move
      // left by a thread that was stopped is taken up by whoever comes.
      if (sq < 0) sq = Join(order, mayWait && !(firstSplits && !HasScore()));
      if (sq < 0) {
        if (AllDone(order)) return true;
        if (poll()) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        continue;
      }
      Move& m = state_[static_cast<size_t>(sq)];
      const bool done = SolveMove(sq, squares, solve, stopped);
      m.workers.fetch_sub(1, std::memory_order_relaxed);
      if (!done) return false;
      m.status.store(Done, std::memory_order_release);
    }
  }

  // The best exact score published and its square (-1 before any).
  std::pair<int, int> Best() const {
    const int64_t b = best_.load(std::memory_order_acquire);
    if (b == None) return {NoScore, -1};
    return {static_cast<int>(b >> 16), static_cast<int>(b & 0xFFFF)};
  }

 private:
  static constexpr int NoScore = -1'000'000;
  bool HasScore() const { return best_.load(std::memory_order_acquire) != None; }
  int BestScore() const { return Best().first; }

  bool AllDone(const std::vector<int>& order) const {
    for (const int sq : order) {
      if (state_[static_cast<size_t>(sq)].status.load(std::memory_order_acquire) != Done)
        return false;
    }
    return true;
  }

  enum : uint8_t { Open, Busy, Done };
  struct Move {
    std::atomic<uint8_t> status{Open};
    std::atomic<int> workers{0};
  };
  static constexpr int64_t None = INT64_MIN;

  // An open move, taken, if a score is known or no move has been taken at all.
  int Claim(const std::vector<int>& order) {
    const bool first = !anyTaken_.exchange(true, std::memory_order_acq_rel);
    if (!first && !HasScore()) return -1;
    for (const int sq : order) {
      Move& m = state_[static_cast<size_t>(sq)];
      uint8_t open = Open;
      if (m.status.compare_exchange_strong(open, Busy, std::memory_order_acq_rel)) {
        m.workers.fetch_add(1, std::memory_order_relaxed);
        return sq;
      }
    }
    return -1;
  }

  // A move at work on another thread, the one with the fewest on it (with `abandonedOnly`,
  // one that no thread is on any more); -1 when there is none.
  int Join(const std::vector<int>& order, bool abandonedOnly) {
    int chosen = -1;
    int fewest = 0;
    for (const int sq : order) {
      const Move& m = state_[static_cast<size_t>(sq)];
      if (m.status.load(std::memory_order_acquire) != Busy) continue;
      const int w = m.workers.load(std::memory_order_relaxed);
      if (abandonedOnly && w > 0) continue;
      if (chosen < 0 || w < fewest) {
        chosen = sq;
        fewest = w;
      }
    }
    if (chosen >= 0) state_[static_cast<size_t>(chosen)].workers.fetch_add(1);
    return chosen;
  }

  // The move's exact score published if it may beat the best, else proven not to: true
  // unless the budget stopped it first.
  template <class Solve, class Stopped>
  bool SolveMove(int sq, int squares, Solve solve, Stopped stopped) {
    const int beta = squares + 1;
    int alpha = HasScore() ? BestScore() : -squares - 1;
    int score;
    if (alpha < -squares) {
      score = solve(sq, alpha, beta);
    } else {
      score = solve(sq, alpha, alpha + 1);
      if (stopped()) return false;
      if (score <= alpha) return true;  // no better than a move already scored
      alpha = std::max(alpha, BestScore());
      score = solve(sq, alpha, beta);
      if (stopped()) return false;
      if (score <= alpha) return true;
    }
    if (stopped()) return false;
    Publish(sq, score);
    return true;
  }

  void Publish(int sq, int score) {
    const int64_t mine = static_cast<int64_t>(score) * 65536 + sq;
    int64_t now = best_.load(std::memory_order_acquire);
    while ((now == None || (now >> 16) < score) &&
           !best_.compare_exchange_weak(now, mine, std::memory_order_acq_rel)) {
    }
  }

  std::unique_ptr<Move[]> state_;
  std::atomic<int64_t> best_{None};  // score * 65536 + square, the best exact score so far
  std::atomic<bool> anyTaken_{false};
};

// The split points of one search, one a position, made by the first thread to reach it.
class SplitPoints {
 public:
  // Positions with fewer empties are solved by one thread alone: their moves are too quick
  // to be worth sharing.
  static constexpr int MinEmpties = 13;

  explicit SplitPoints(int squares) : squares_(squares) {}

  SplitPoint& For(uint64_t key) {
    const std::lock_guard lock(mutex_);
    std::unique_ptr<SplitPoint>& point = points_[key];
    if (!point) point = std::make_unique<SplitPoint>(squares_);
    return *point;
  }

 private:
  int squares_;
  std::mutex mutex_;
  std::unordered_map<uint64_t, std::unique_ptr<SplitPoint>> points_;
};

}  // namespace search
