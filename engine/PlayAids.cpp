// SPDX-License-Identifier: GPL-3.0-or-later
// The aids a person may switch on: undo, the hint, the legal-move and last-move marks, sound.
#include "Game.h"

namespace engine {

namespace {

// The note for a person with nothing to play; a click anywhere on the board passes.
const std::string NoLegalMoveNote = "No legal move\nClick the board to pass";

}  // namespace

void Game::UndoMove() {
  if (history_.Empty()) return;
  redo_.Push(TurnSnapshot::Of(s_));
  Restore(history_.Pop());
}

void Game::RedoMove() {
  if (redo_.Empty()) return;
  history_.Push(TurnSnapshot::Of(s_));
  Restore(redo_.Pop());
}

void Game::ForgetRedo() {
  if (redo_.Empty()) return;
  redo_.Clear();
  UpdateCommandStates();
}

void Game::Restore(const TurnSnapshot& snapshot) {
  // Master may be thinking about the position the undo or redo takes away.
  StopThinking();
  // The computer's reply to the move taken back must not come. In two-person mode the timer
  // only idles, and it is set back as it was.
  s_.Ticks = 0;
  SetTimerEnabled(s_.TwoPersonMode() && snapshot.TimerEnabled);
  snapshot.RestoreInto(s_);
  view_.ShowFeedback(s_.FeedbackText);
  for (Player p : {Player1, Player2}) view_.ShowScore(p, std::to_string(s_.Score[p]));
  RedrawBoard();
  RefreshStatus();  // arms the timer again when Player 2 is to move
  NoteNoLegalMove();
  UpdateCommandStates();
  view_.RefreshMenus();
}

ComputerChoice Game::Hint() const {
  if (s_.GameOver || !s_.PersonToMove()) return {};
  return hintChooser_(Position(s_.Cells, s_.PlayerDisc[s_.WhoseMove], s_.PassCount));
}

void Game::SetHintChooser(HintChooser chooser) {
  hintChooser_ = chooser;
  UpdateCommandStates();
}

std::vector<Square> Game::LegalMoveMarks() const {
  if (!s_.Menus[MenuId::ShowLegalMoves].Checked || s_.GameOver || !s_.PersonToMove()) return {};
  return s_.Cells.LegalSquares(s_.PlayerDisc[s_.WhoseMove]);
}

Square Game::LastMoveMark() const {
  if (!s_.Menus[MenuId::MarkLastMove].Checked) return {};
  return s_.LastMove;
}

void Game::ToggleShowLegalMoves() {
  MenuItem& item = s_.Menus[MenuId::ShowLegalMoves];
  item.Checked = !item.Checked;
  if (item.Checked) {
    NoteNoLegalMove();
  } else if (s_.FeedbackText == NoLegalMoveNote) {
    ShowNote("");
  }
  view_.RefreshMenus();
  RedrawBoard();
}

void Game::ToggleMarkLastMove() {
  MenuItem& item = s_.Menus[MenuId::MarkLastMove];
  item.Checked = !item.Checked;
  view_.RefreshMenus();
  RedrawBoard();
}

void Game::ToggleSound() {
  MenuItem& item = s_.Menus[MenuId::Sound];
  item.Checked = !item.Checked;
  view_.RefreshMenus();
}

void Game::PlayCue(const std::string& name) {
  if (s_.Menus[MenuId::Sound].Checked) view_.PlayCue(name);
}

void Game::ShowNote(const std::string& text) {
  s_.FeedbackText = text;
  view_.ShowFeedback(text);
}

void Game::NoteNoLegalMove() {
  if (!s_.Menus[MenuId::ShowLegalMoves].Checked || s_.GameOver || !s_.PersonToMove()) return;
  if (ForfeitAllowed()) ShowNote(NoLegalMoveNote);
}

void Game::RedrawMarks() {
  if (s_.Menus[MenuId::ShowLegalMoves].Checked || s_.Menus[MenuId::MarkLastMove].Checked) {
    RedrawBoard();
  }
}

void Game::UpdateCommandStates() {
  MenuItem& undo = s_.Menus[MenuId::UndoMove];
  MenuItem& redo = s_.Menus[MenuId::RedoMove];
  MenuItem& hint = s_.Menus[MenuId::Hint];
  const bool canUndo = !history_.Empty();
  const bool canRedo = !redo_.Empty();
  const bool canHint = !s_.GameOver && s_.PersonToMove() && !ForfeitAllowed();
  if (undo.Enabled == canUndo && redo.Enabled == canRedo && hint.Enabled == canHint) return;
  undo.Enabled = canUndo;
  redo.Enabled = canRedo;
  hint.Enabled = canHint;
  view_.RefreshMenus();
}

void Game::RecordIfPersonMoved(TurnSnapshot before) {
  // Every move counts a turn and every pass counts a pass, so a refused click changes
  // neither.
  if (s_.TurnNo == before.TurnNo && s_.PassCount == before.position.Passes()) return;
  // A move counts a turn; otherwise the person passed.
  MoveMade made;
  if (s_.TurnNo != before.TurnNo) (void)before.position.Play(s_.LastMove, &made);
  before.personsMove = std::move(made);
  history_.Push(std::move(before));
  redo_.Clear();
  UpdateCommandStates();
}

}  // namespace engine
