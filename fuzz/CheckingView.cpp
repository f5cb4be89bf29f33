// SPDX-License-Identifier: GPL-3.0-or-later
// A GameView for the engine's fuzzer that checks every report against the match it comes from.
#include "CheckingView.h"

#include <set>

namespace enginefuzz {

// Checks calls from the match and presenter and collects what is wrong as text, without stopping.
// A feedback text leaves a beep owed, which the next Beep settles; discs and scores are compared
// with the match as it stands at the call. TakeFailures closes a round by reporting a beep still
// owed and handing over the list. Attach must come first, since several checks go through its
// pointers.
void CheckingView::ShowFeedback(const std::string& text) {
  if (beepOwed_) failures_.push_back("a feedback text was shown without its beep");
  beepOwed_ = !text.empty() && !takingBack_;
}

void CheckingView::Beep() {
  if (!beepOwed_) failures_.push_back("a beep came without a feedback text");
  beepOwed_ = false;
}

void CheckingView::DrawDisc(char colour, int16_t row, int16_t col) {
  const engine::Position& s = match_->Now();
  if (row < 1 || row > s.Size() || col < 1 || col > s.Size()) {
    failures_.push_back("a disc was drawn off the board at (" + std::to_string(row) + ", " +
                        std::to_string(col) + ")");
    // Leaving here keeps At() from being asked about a square off the board.
    return;
  }
  // The second half catches an empty mark drawn on an empty square, which would agree with the
  // board.
  if (s.At(row, col) != colour || (colour != engine::BlackMark && colour != engine::WhiteMark)) {
    failures_.push_back("a '" + std::string(1, colour) + "' was drawn where the board holds '" +
                        std::string(1, s.At(row, col)) + "'");
  }
}

void CheckingView::RepaintStatus() {
  // The panel redraws from these lines; reading them must work in every state.
  if (presenter_->StatusLines().empty()) failures_.push_back("the status panel has no text");
}

void CheckingView::ShowScore(engine::Player p, const std::string& caption) {
  // The caption is kept before it is judged, so ScoreCaptions() returns what was given even when
  // it is wrong.
  captions_[p] = caption;
  if (caption != std::to_string(match_->Score(p))) {
    failures_.push_back("a score label was given \"" + caption + "\" for a score of " +
                        std::to_string(match_->Score(p)));
  }
}

void CheckingView::PlayCue(const std::string& name) {
  static const std::set<std::string> clips{
      "move",  "pass",   "nomove", "Vit01",  "Vit02",  "Vit03",  "Vit04",  "Vit05",  "Vit06",
      "Vit07", "Derr01", "Derr02", "Derr03", "Derr04", "Derr05", "Derr06", "Derr07", "Derr08"};
  if (clips.count(name) == 0) failures_.push_back("the cue \"" + name + "\" has no clip");
}

void CheckingView::ShowResult(const std::string& text, const std::string& title) {
  // Title and text stay after the box, so a caller tells a new box by the rise in this count.
  ++resultBoxes_;
  resultTitle_ = title;
  resultText_ = text;
}

std::vector<std::string> CheckingView::TakeFailures() {
  if (beepOwed_) failures_.push_back("a feedback text was shown without its beep");
  // Clearing the debt reports a missing beep once and lets the next round start with none owed.
  beepOwed_ = false;
  std::vector<std::string> taken;
  taken.swap(failures_);
  return taken;
}

}  // namespace enginefuzz
