// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzzers' checks read of a match and of what its window was told, as one value.
#include "GameSeen.h"

namespace invariants {

// Gathers what a match holds and what its presenter shows into one value, so that states from
// different moments can be compared as a whole. The score captions come from the caller, which
// reads them off the window's labels. DifferencesFromRecorded then holds a present value against
// an earlier one and names what differs, leaving aside the fields that may have changed in
// between.
GameSeen See(const engine::Match& match, const engine::Presenter& presenter,
             const engine::PerPlayer<std::string>& scoreCaptions) {
  GameSeen seen;
  seen.position = match.Now();
  seen.toMove = match.ToMove();
  for (const engine::Player p : {engine::Player1, engine::Player2}) {
    seen.disc[p] = match.Disc(p);
    seen.colourName[p] = match.ColourName(p);
    seen.score[p] = match.Score(p);
  }
  seen.discsOnBoard = match.Now().DiscsOnBoard();
  seen.turnNo = match.TurnNumber();
  seen.over = match.Over();
  seen.lastMove = match.LastMove();
  seen.colourChangeable = match.ColourChangeable();
  seen.settings = match.Settings();
  seen.replyTimerRunning = match.ReplyTimerRunning();
  seen.replyTicks = match.ReplyTicks();
  seen.undoDepth = match.UndoDepth();
  seen.redoDepth = match.RedoDepth();
  seen.menus = presenter.Menus();
  seen.feedbackText = presenter.FeedbackText();
  seen.statusLines = presenter.StatusLines();
  seen.legalMoveMarks = presenter.LegalMoveMarks();
  seen.lastMoveMark = presenter.LastMoveMark();
  seen.scoreCaptions = scoreCaptions;
  return seen;
}

std::string DifferencesFromRecorded(const GameSeen& now, const GameSeen& recorded) {
  using engine::MenuId;
  // Tested against zero, not against the record: a state recorded at 7 ticks still matches if the
  // count is now 0.
  if (now.replyTicks != 0) return "the tick count is " + std::to_string(now.replyTicks);
  GameSeen expected = recorded;
  // The order matters: all settings are accepted as they are now, then Player 1's colour is put
  // back so that it must still match the record.
  expected.settings = now.settings;
  expected.settings.player1Colour = recorded.settings.player1Colour;
  expected.replyTimerRunning = now.replyTimerRunning;
  expected.replyTicks = 0;
  expected.redoDepth = now.redoDepth;
  expected.legalMoveMarks = now.legalMoveMarks;
  expected.lastMoveMark = now.lastMoveMark;
  // Menus are accepted as they are now, except that two items must match the record entirely and
  // the locked items in their enabled state alone; a changed check mark on one of those passes.
  expected.menus = now.menus;
  expected.menus[MenuId::BlackForPlayer1] = recorded.menus[MenuId::BlackForPlayer1];
  expected.menus[MenuId::UndoMove] = recorded.menus[MenuId::UndoMove];
  for (const MenuId id : engine::LockedInGameMenu) {
    expected.menus[id].Enabled = recorded.menus[id].Enabled;
  }
  for (const MenuId id : engine::LockedInOptionsMenu) {
    expected.menus[id].Enabled = recorded.menus[id].Enabled;
  }
  // This comparison alone decides the result; the tests below only put names to a mismatch, joined
  // as in "the board, the turn number".
  if (now == expected) return "";
  std::string d;
  const auto differs = [&d](bool different, const char* what) {
    if (different) d += std::string(d.empty() ? "" : ", ") + what;
  };
  differs(now.position.Cells() != expected.position.Cells(), "the board");
  differs(now.score != expected.score || now.discsOnBoard != expected.discsOnBoard, "the scores");
  differs(now.scoreCaptions != expected.scoreCaptions, "the score labels");
  differs(now.turnNo != expected.turnNo, "the turn number");
  differs(now.Passes() != expected.Passes(), "the pass count");
  differs(now.toMove != expected.toMove || now.position.Mover() != expected.position.Mover(),
          "the side to move");
  differs(now.over != expected.over, "the end of the game");
  differs(now.lastMove != expected.lastMove, "the last move");
  differs(now.feedbackText != expected.feedbackText, "the strip");
  differs(now.statusLines != expected.statusLines, "the status lines");
  differs(now.disc != expected.disc || now.colourName != expected.colourName ||
              now.settings.player1Colour != expected.settings.player1Colour,
          "the colours");
  differs(now.colourChangeable != expected.colourChangeable, "whether the colours may change");
  differs(now.undoDepth != expected.undoDepth, "what undo can take back");
  differs(!(now.menus == expected.menus), "the menus");
  // An empty string means a match, so a mismatch that none of the tests named must still return
  // some text.
  return d.empty() ? "another field" : d;
}

}  // namespace invariants
