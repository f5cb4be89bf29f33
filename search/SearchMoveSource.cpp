// SPDX-License-Identifier: GPL-3.0-or-later
// Master's squares from a search run on the caller's thread: for tools, tables and tests.
#include "search/SearchMoveSource.h"

#include <stdexcept>

#include "search/BookAnswer.h"
#include "search/EnginePosition.h"
#include "search/FindMove.h"

namespace search {

void SearchMoveSource::Start(const engine::Position& position) {
  pending_ = position;
  forced_ = ForcedChoice(position);
}

engine::ComputerChoice SearchMoveSource::Take() {
  if (!pending_) throw std::logic_error("Take without a search started");
  const engine::Position position = *pending_;
  pending_.reset();
  if (forced_.found) return forced_;
  if (auto fromBook = BookAnswer(position, limits_, random_)) {
    last_ = *fromBook;
    return ChoiceOf(last_);
  }
  last_ = FindMove(position, limits_);
  ++searches_;
  return ChoiceOf(last_);
}

}  // namespace search
