// SPDX-License-Identifier: GPL-3.0-or-later
// A review run on threads of its own, for a window that polls it and may cancel it at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>

#include "match/record/GameRecord.h"
#include "review/Review.h"

namespace review {

// Reviews one game in the background. The caller's thread only starts, polls and cancels:
// the game it reviews is its own copy, so nothing the caller does meanwhile can reach it.
class BackgroundReview {
 public:
  // Starts reviewing `game` (a record that replays) at once.
  BackgroundReview(record::GameRecord game, ReviewOptions options);
  // Cancels and joins.
  ~BackgroundReview();
  BackgroundReview(const BackgroundReview&) = delete;
  BackgroundReview& operator=(const BackgroundReview&) = delete;

  const record::GameRecord& Game() const { return game_; }
  const ReviewOptions& Options() const { return options_; }

  // The turns reviewed so far (the others unvalued), and how many of the game's turns are
  // done (passes count as done) out of Total().
  GameReview Snapshot() const;
  size_t Done() const { return done_.load(); }
  size_t Total() const { return game_.moves.size(); }
  // Whether the review has ended, complete or cancelled.
  bool Finished() const { return finished_.load(); }

  // Stops the search within a few thousand nodes and waits for its threads.
  void Cancel();

 private:
  record::GameRecord game_;
  ReviewOptions options_;
  mutable std::mutex mutex_;
  GameReview review_;
  std::atomic<size_t> done_{0};
  std::atomic<bool> finished_{false};
  std::atomic<bool> cancel_{false};
  std::jthread worker_;
};

}  // namespace review
