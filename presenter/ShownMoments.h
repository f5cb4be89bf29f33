// SPDX-License-Identifier: GPL-3.0-or-later
// The window's part of each moment undo and redo bring back: the strip and the settings lock.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "MenuItems.h"

namespace engine {

// What the window showed at a moment beyond the match itself: the strip's text and the
// greying the settings lock left on the Game and Options menus.
struct ShownContext {
  std::string feedbackText;
  std::array<bool, LockedInGameMenu.size()> gameMenuEnabled{};
  std::array<bool, LockedInOptionsMenu.size()> optionsMenuEnabled{};
  bool operator==(const ShownContext&) const = default;
};

// The presenter's record beside the match's history: one moment for each undo step (what was
// shown as that person's action began) and one for each redo step (what was shown when that
// undo was made). They are kept by the history's depths, which the match reports after each
// step, so that a new game or a forgotten redo needs no word: a depth not reached again is
// overwritten before it is read.
class ShownMoments {
 public:
  // A person's action begins with `now` shown; it becomes an undo step if it is booked.
  void ActionBegins(ShownContext now) { pending_ = std::move(now); }
  // The action was booked; the history now holds `undoDepth` undo steps.
  void ActionBooked(size_t undoDepth);
  // An undo left the history `undoDepth` undo and `redoDepth` redo steps deep: `present` is
  // kept for the redo, and the moment to show again is returned.
  ShownContext Undone(const ShownContext& present, size_t undoDepth, size_t redoDepth);
  // A redo left it so deep: `present` becomes what a later undo brings back, as an action
  // begun now would have left, and the moment the undo left is returned.
  ShownContext Redone(const ShownContext& present, size_t undoDepth, size_t redoDepth);
  // A history taken whole: the moment before each person's action, the earliest first.
  void Loaded(std::vector<ShownContext> beforeEachAction);

 private:
  // Writes `moment` at `depth` - 1 of `steps`, forgetting the deeper ones.
  static void Keep(std::vector<ShownContext>& steps, size_t depth, ShownContext moment);
  // The moment at `index`, or `present` if none was kept (nothing then changes on screen).
  static ShownContext At(const std::vector<ShownContext>& steps, size_t index,
                         const ShownContext& present);

  ShownContext pending_;
  std::vector<ShownContext> beforeAction_;
  std::vector<ShownContext> atUndo_;
};

}  // namespace engine
