// SPDX-License-Identifier: GPL-3.0-or-later
// A match's history: recording moves, taking them back and putting them back.
#include "MatchHistory.h"

#include <algorithm>

namespace engine {

void MatchHistory::Clear(int16_t firstTurn) {
  firstTurn_ = firstTurn;
  entries_.clear();
  redo_.clear();
}

bool MatchHistory::ForgetRedo() {
  if (redo_.empty()) return false;
  redo_.clear();
  return true;
}

size_t MatchHistory::UndoDepth() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const auto& e) { return e.by == MoveBy::Person; }));
}

// `count` must not exceed the number of entries. With firstTurn_ at 1 and the entries move, pass,
// move, a count of 3 gives 1 + 2 = 3.
int16_t MatchHistory::TurnAfter(size_t count) const {
  // Every move counts a turn; a pass does not.
  const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(count);
  const auto moves =
      std::count_if(entries_.begin(), end, [](const auto& e) { return !e.move.pass; });
  return static_cast<int16_t>(firstTurn_ + moves);
}

// Walks back from entry `count` - 1 past any passes, so a pass leaves the earlier disc as the last
// move; with no disc placed, a default Square is returned.
Square MatchHistory::LastMoveAfter(size_t count) const {
  for (size_t i = count; i > 0; --i) {
    if (!entries_[i - 1].move.pass) return entries_[i - 1].move.square;
  }
  return {};
}

std::optional<MatchMoment> MatchHistory::Undo(const MatchMoment& present) {
  const auto latest = std::find_if(entries_.rbegin(), entries_.rend(),
                                   [](const auto& e) { return e.by == MoveBy::Person; });
  if (latest == entries_.rend()) return std::nullopt;
  // base() points one past the entry found, so one step back lands on it. With entries person,
  // game, person, game, `from` is index 2 and the last two come off.
  const auto from = std::prev(latest.base());
  // Copied out first, because the erase below destroys these entries.
  Undone undone{{from, entries_.end()}, present.position, present.context};
  entries_.erase(from, entries_.end());
  const MatchEntry& target = undone.entries.front();
  // Dereferencing the context relies on every person's entry having been recorded with one.
  MatchMoment moment{target.position, *target.context, TurnAfter(entries_.size()),
                     LastMoveAfter(entries_.size())};
  redo_.push_back(std::move(undone));
  return moment;
}

std::optional<MatchMoment> MatchHistory::Redo(const MatchMoment& present) {
  if (redo_.empty()) return std::nullopt;
  Undone undone = std::move(redo_.back());
  redo_.pop_back();
  // A later undo brings back the game as it stands now, as an undo recorded now would.
  undone.entries.front().position = present.position;
  undone.entries.front().context = present.context;
  entries_.insert(entries_.end(), std::make_move_iterator(undone.entries.begin()),
                  std::make_move_iterator(undone.entries.end()));
  // The size now includes the entries put back, so both values count them again.
  return MatchMoment{undone.present, undone.context, TurnAfter(entries_.size()),
                     LastMoveAfter(entries_.size())};
}

}  // namespace engine
