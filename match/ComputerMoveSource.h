// SPDX-License-Identifier: GPL-3.0-or-later
// The searching player the game asks for Master's square: started, polled, taken or cancelled.
#pragma once

#include "ComputerPlayer.h"
#include "rules/Position.h"

namespace engine {

// Implemented outside the engine (a search on a worker thread for the window, a
// synchronous search with a node budget for tools and tests), injected into the Match, which
// calls it only from its own thread. The game tags every search with the position it was
// started on and takes a result only for that position, so an implementation never needs to
// know what the game did meanwhile.
class ComputerMoveSource {
 public:
  virtual ~ComputerMoveSource() = default;

  // Starts thinking about `position` for the colour it has to move, on a copy of its own.
  // A search still running is dropped first, its result never given.
  virtual void Start(const Position& position) = 0;
  // True once Take() would not wait: the search is done or its budget is spent.
  virtual bool Ready() = 0;
  // The square chosen for the last Start (found false: the mover must pass), waiting for it
  // if need be. Ends that search. Requires a Start not followed by Cancel or Take.
  virtual ComputerChoice Take() = 0;
  // Drops the search, if any; when it returns, nothing of it runs any more.
  virtual void Cancel() = 0;
};

}  // namespace engine
