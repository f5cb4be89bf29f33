// SPDX-License-Identifier: GPL-3.0-or-later
// Master's squares from a search on a worker thread, so the window stays live while it thinks.
#pragma once

#include <optional>

#include "match/ComputerMoveSource.h"
#include "match/RandomSource.h"
#include "search/AsyncSearch.h"
#include "search/MasterLimits.h"
#include "search/SearchTypes.h"

namespace ui {

// The search starts as the computer's turn begins and the game answers at its usual
// moment, 1.5 s later, or once the search is done, whichever is later. A settled search
// (its best move unchanged over its last rounds) is done by then; one that is not thinks on
// until the budget ends it 2.9 s after its start, so with the timer's 100 ms steps the
// answer comes at most about 3 s after the turn began, on every board size.
inline constexpr double MasterThinkingSeconds = search::GameThinkingSeconds;
// A search whose best move has stood through its last rounds ends here, so that the
// fifteenth tick (1.5 s) finds the answer ready.
inline constexpr double MasterSettledSeconds = search::GameSettledSeconds;
// The game's pause before any computer's move: fifteen ticks of 100 ms.
inline constexpr double TurnPauseSeconds = 1.5;
// The most threads Master searches on: beyond them the search gains too little for the
// cores it takes (docs/MASTER-STRENGTH.md, "Searching on several cores").
inline constexpr int MasterThreadCap = 8;

// Master's threads: one core left to the window and the rest of the machine, at least one,
// at most MasterThreadCap.
int MasterThreads();

// All calls come from the game's (the window's) thread. The worker searches a copy of the
// position and touches nothing else; Cancel and the destructor wait for it to stop, which
// takes well under a millisecond on 8 x 8 and a few on 20 x 20, so no thread outlives a
// cancelled search, and a result is only ever given for the position of the last Start.
//
// A position the opening book holds (with the limits' `openingBook`, on by default) is ready
// at once, with no search; the game still answers at its usual moment. Among the book's
// closest moves one is drawn from `random`, the game's source, when one is given.
class ThreadedMoveSource final : public engine::ComputerMoveSource {
 public:
  explicit ThreadedMoveSource(const search::Limits& limits = DefaultLimits(),
                              engine::RandomSource* random = nullptr);

  static search::Limits DefaultLimits() {
    search::Limits limits = search::GameMasterLimits();
    limits.threads = MasterThreads();
    limits.openingBook = true;
    return limits;
  }

  // The budget of the searches started from now on.
  void SetLimits(const search::Limits& limits) { limits_ = limits; }

  void Start(const engine::Position& position) override;
  bool Ready() override;
  engine::ComputerChoice Take() override;
  void Cancel() override;

  // True while a worker thread is searching.
  bool Running() const { return search_.Started() && !search_.Done(); }

 private:
  search::Limits limits_;
  engine::RandomSource* random_;
  // A position with a single legal square is answered without a search.
  engine::ComputerChoice forced_;
  // A position the book holds is answered from it, the choice drawn as Take gives it.
  std::optional<engine::Position> inBook_;
  bool polled_ = false;  // Ready asked since the last Start
  // Its helper threads yield to the window's: a click is answered at once, however many
  // cores Master thinks on.
  search::AsyncSearch search_{search::SearchThreads::Priority::Lower};
};

}  // namespace ui
