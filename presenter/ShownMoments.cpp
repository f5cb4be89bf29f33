// SPDX-License-Identifier: GPL-3.0-or-later
// The window's part of the moments undo and redo bring back, kept by the history's depths.
#include "ShownMoments.h"

#include <utility>

namespace engine {

void ShownMoments::Keep(std::vector<ShownContext>& steps, size_t depth, ShownContext moment) {
  if (depth == 0) return;
  // Moments deeper than `depth` belong to steps the history no longer has, so they go.
  steps.resize(depth);
  steps[depth - 1] = std::move(moment);
}

ShownContext ShownMoments::At(const std::vector<ShownContext>& steps, size_t index,
                              const ShownContext& present) {
  return index < steps.size() ? steps[index] : present;
}

void ShownMoments::ActionBooked(size_t undoDepth) {
  Keep(beforeAction_, undoDepth, pending_);
}

ShownContext ShownMoments::Undone(const ShownContext& present, size_t undoDepth, size_t redoDepth) {
  // The depth after the undo indexes the action undone: with three booked, undoing leaves depths 2
  // and 1, so beforeAction_[2] is returned and atUndo_[0] written.
  ShownContext back = At(beforeAction_, undoDepth, present);
  Keep(atUndo_, redoDepth, present);
  return back;
}

ShownContext ShownMoments::Redone(const ShownContext& present, size_t undoDepth, size_t redoDepth) {
  ShownContext back = At(atUndo_, redoDepth, present);
  Keep(beforeAction_, undoDepth, present);
  return back;
}

void ShownMoments::Loaded(std::vector<ShownContext> beforeEachAction) {
  beforeAction_ = std::move(beforeEachAction);
  // Without this, a redo in the loaded history could show a moment from the previous one; now At
  // returns `present`.
  atUndo_.clear();
}

}  // namespace engine
