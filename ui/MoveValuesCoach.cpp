// SPDX-License-Identifier: GPL-3.0-or-later
// "Show Move Values": Master's value of every legal square while a person is to move.
#include "ui/MoveValuesCoach.h"

#include <utility>

#include "match/Match.h"

namespace ui {

MoveValuesCoach::MoveValuesCoach(const engine::Match& match, Changed changed, QObject* parent)
    : QObject(parent), match_(match), changed_(std::move(changed)) {}

MoveValuesCoach::~MoveValuesCoach() {
  worker_.CancelAndJoin();
}

void MoveValuesCoach::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  Follow();
}

bool MoveValuesCoach::Wanted() const {
  return on_ && !match_.Over() && match_.PersonToMove() && !match_.MustPass();
}

void MoveValuesCoach::Follow() {
  const bool wanted = Wanted();
  if (wanted == active_ && (!wanted || valuedFor_ == match_.Now())) return;
  worker_.Cancel();
  ++generation_;
  const bool hadValues = !values_.moves.empty();
  values_ = {};
  finished_ = false;
  active_ = wanted;
  if (wanted) {
    valuedFor_ = match_.Now();
    const uint64_t generation = generation_;
    worker_.Start(valuedFor_, limits_ ? *limits_ : search::CoachLimits(valuedFor_.Size()),
                  [this, generation](const search::MoveValues& values, bool finished) {
                    {
                      const std::lock_guard<std::mutex> lock(mutex_);
                      pending_ = Report{generation, values, finished};
                    }
                    // One delivery at a time: a later report replaces one not yet taken.
                    if (!deliveryQueued_.exchange(true))
                      QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
                  });
  }
  if (hadValues) changed_(true);
}

void MoveValuesCoach::Deliver() {
  std::optional<Report> report;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    deliveryQueued_.store(false);
    report.swap(pending_);
  }
  if (!report || report->generation != generation_ || !active_) return;
  const bool first = values_.moves.empty();
  finished_ = report->finished;
  // The last report of a cancelled search holds the last complete ply, already shown.
  if (report->values.moves.empty()) return;
  values_ = search::CoachValuesOf(report->values, valuedFor_);
  changed_(first || finished_);
}

std::optional<search::CoachValue> MoveValuesCoach::ValueAt(int row, int col) const {
  for (const search::CoachValue& v : values_.moves) {
    if (v.square.row == row && v.square.col == col) return v;
  }
  return std::nullopt;
}

}  // namespace ui
