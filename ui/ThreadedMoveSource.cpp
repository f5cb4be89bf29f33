// SPDX-License-Identifier: GPL-3.0-or-later
// Master's squares from a search on a worker thread, so the window stays live while it thinks.
#include "ui/ThreadedMoveSource.h"

#include <algorithm>
#include <chrono>

#include "search/BookAnswer.h"
#include "search/EnginePosition.h"

namespace ui {

int MasterThreads() {
  return std::clamp(search::SearchThreads::UsableCores() - 1, 1, MasterThreadCap);
}

ThreadedMoveSource::ThreadedMoveSource(const search::Limits& limits, engine::RandomSource* random)
    : limits_(limits), random_(random) {}

void ThreadedMoveSource::Start(const engine::Position& position) {
  search_.CancelAndJoin();
  forced_ = search::ForcedChoice(position);
  inBook_.reset();
  if (forced_.found) return;
  if (search::BookAnswer(position, limits_)) {
    inBook_ = position;
    return;
  }
  polled_ = false;
  search_.Start(search::Position::Of(position), limits_);
}

bool ThreadedMoveSource::Ready() {
  if (forced_.found || inBook_) return true;
  if (!polled_) {
    // The game first asks on the fifteenth tick of the turn, 1.5 s in. Whenever the search
    // began (a skill changed to Master in mid-turn starts it only then), a time budget
    // counts from the turn's beginning, and the answer is due when it ends.
    polled_ = true;
    if (limits_.seconds > TurnPauseSeconds) {
      search_.StopBy(std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(limits_.seconds - TurnPauseSeconds)));
    }
  }
  return search_.Done();
}

engine::ComputerChoice ThreadedMoveSource::Take() {
  if (forced_.found) {
    const engine::ComputerChoice forced = forced_;
    forced_ = {};
    return forced;
  }
  if (inBook_) {
    const engine::Position position = *inBook_;
    inBook_.reset();
    return search::ChoiceOf(*search::BookAnswer(position, limits_, random_));
  }
  return search::ChoiceOf(search_.Wait());
}

void ThreadedMoveSource::Cancel() {
  forced_ = {};
  inBook_.reset();
  search_.CancelAndJoin();
}

}  // namespace ui
