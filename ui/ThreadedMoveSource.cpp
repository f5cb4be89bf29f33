// SPDX-License-Identifier: GPL-3.0-or-later
// Master's squares from a search on a worker thread, so the window stays live while it thinks.
#include "ui/ThreadedMoveSource.h"

#include "search/EnginePosition.h"

namespace ui {

ThreadedMoveSource::ThreadedMoveSource(const search::Limits& limits) : limits_(limits) {}

void ThreadedMoveSource::Start(const engine::Position& position) {
  search_.CancelAndJoin();
  forced_ = search::ForcedChoice(position);
  if (forced_.found) return;
  search_.Start(search::Position::Of(position), limits_);
}

bool ThreadedMoveSource::Ready() {
  return forced_.found || search_.Done();
}

engine::ComputerChoice ThreadedMoveSource::Take() {
  if (forced_.found) {
    const engine::ComputerChoice forced = forced_;
    forced_ = {};
    return forced;
  }
  return search::ChoiceOf(search_.Wait());
}

void ThreadedMoveSource::Cancel() {
  forced_ = {};
  search_.CancelAndJoin();
}

}  // namespace ui
