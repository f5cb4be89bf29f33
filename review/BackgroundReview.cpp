// SPDX-License-Identifier: GPL-3.0-or-later
// The review's background run: one coordinating thread, ReviewGame's pool under it.
#include "review/BackgroundReview.h"

#include <algorithm>
#include <utility>

namespace review {

BackgroundReview::BackgroundReview(record::GameRecord game, ReviewOptions options)
    : game_(std::move(game)), options_(std::move(options)) {
  review_.turns.resize(game_.moves.size());
  // ReviewGame reports no passes, so they are counted here, before the thread adds to done_.
  done_ = static_cast<size_t>(
      std::count_if(game_.moves.begin(), game_.moves.end(), [](const auto& m) { return m.pass; }));
  // `game` must replay: ReviewGame throws otherwise, and an exception leaving the thread ends the
  // program.
  worker_ = std::jthread([this] {
    GameReview result = ReviewGame(game_, options_, &cancel_, [this](size_t turn, const auto& t) {
      {
        const std::lock_guard lock(mutex_);
        review_.turns[turn] = t;
      }
      ++done_;
    });
    {
      const std::lock_guard lock(mutex_);
      review_ = std::move(result);
    }
    // Set last, so a caller that sees Finished() gets the final review from Snapshot().
    finished_ = true;
  });
}

BackgroundReview::~BackgroundReview() {
  Cancel();
}

GameReview BackgroundReview::Snapshot() const {
  const std::lock_guard lock(mutex_);
  return review_;
}

void BackgroundReview::Cancel() {
  cancel_ = true;
  // False when the destructor follows an explicit Cancel, which has already joined the thread.
  if (worker_.joinable()) worker_.join();
}

}  // namespace review
