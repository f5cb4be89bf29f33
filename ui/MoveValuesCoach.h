// SPDX-License-Identifier: GPL-3.0-or-later
// "Show Move Values": Master's value of every legal square while a person is to move.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "rules/Position.h"
#include "search/AsyncMoveValues.h"
#include "search/CoachValues.h"

namespace engine {
class Match;
}

namespace ui {

// Keeps the values to the game's present position: while the switch is on and a person is
// to move (and has a move), one search values every legal square on a worker of its own
// (not Master's), deepening in the background; the values shown refine with each ply. Any
// other position, the computer's turn, the game's end or the switch turned off cancels the
// search at once and clears the values, so Master's own search never runs beside it and the
// computer's reply keeps its time. All calls come from the window's thread.
class MoveValuesCoach final : public QObject {
  Q_OBJECT

 public:
  // `changed` runs whenever the values shown change; `settled` is true when they first
  // appear for a position, go, or are the search's last, the moments a screen reader is told.
  using Changed = std::function<void(bool settled)>;

  MoveValuesCoach(const engine::Match& match, Changed changed, QObject* parent);
  ~MoveValuesCoach() override;

  void SetOn(bool on);
  bool On() const { return on_; }
  // Looks at the match again: starts, keeps or cancels the search. The window calls it after
  // every change of the game or of a setting.
  void Follow();

  // The budget of the searches started from now on: search::CoachLimits by default.
  void SetLimits(std::optional<search::Limits> limits) { limits_ = std::move(limits); }

  // The values shown now (none while nothing is valued), and the search still deepening.
  const search::CoachValues& Values() const { return values_; }
  std::optional<search::CoachValue> ValueAt(int row, int col) const;
  bool Searching() const { return active_ && !finished_; }

 private:
  struct Report {
    uint64_t generation = 0;
    search::MoveValues values;
    bool finished = false;
  };
  bool Wanted() const;
  // Invoked by name from the worker, so that the queued call is made inside Qt (whose
  // locks the ThreadSanitizer cannot see, tests/ci/tsan.supp) rather than in our code.
  Q_INVOKABLE void Deliver();

  const engine::Match& match_;
  Changed changed_;
  bool on_ = false;
  bool active_ = false;  // a search was started for `valuedFor_`
  bool finished_ = false;
  engine::Position valuedFor_;
  std::optional<search::Limits> limits_;
  search::CoachValues values_;
  uint64_t generation_ = 0;  // the search whose reports count; older ones are dropped

  std::mutex mutex_;  // guards `pending_`, written on the worker
  std::optional<Report> pending_;
  std::atomic<bool> deliveryQueued_{false};
  search::AsyncMoveValues worker_;  // last: joined before what its reports use goes
};

}  // namespace ui
