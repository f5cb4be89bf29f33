// SPDX-License-Identifier: GPL-3.0-or-later
// The aids a person may switch on: undo, the hint, the legal-move and last-move marks, sound.
#include "Game.h"

namespace engine {

namespace {

// The note for a person with nothing to play; a click anywhere on the board passes.
const std::string NoLegalMoveNote = "No legal move\nClick the board to pass";

}  // namespace

void Game::UndoMove() {
  if (const auto moment = history_.Undo(Moment())) Restore(*moment);
}

void Game::RedoMove() {
  if (const auto moment = history_.Redo(Moment())) Restore(*moment);
}

void Game::ForgetRedo() {
  if (history_.ForgetRedo()) UpdateCommandStates();
}

TurnContext Game::Context() const {
  TurnContext c;
  c.FeedbackText = s_.FeedbackText;
  c.PendingRow = s_.PendingRow;
  c.PendingCol = s_.PendingCol;
  c.TimerEnabled = s_.TimerEnabled;
  c.GameOver = s_.GameOver;
  c.PlayerDisc = s_.PlayerDisc;
  c.PlayerColor = s_.PlayerColor;
  c.Colour = s_.Menus[MenuId::BlackForPlayer1];
  for (size_t i = 0; i < LockedInGameMenu.size(); ++i)
    c.GameMenuEnabled[i] = s_.Menus[LockedInGameMenu[i]].Enabled;
  for (size_t i = 0; i < LockedInOptionsMenu.size(); ++i)
    c.OptionsMenuEnabled[i] = s_.Menus[LockedInOptionsMenu[i]].Enabled;
  return c;
}

void Game::BeginPersonsAction() {
  personsContext_ = Context();
  personsAction_.clear();
}

void Game::Record(const Position& before, MoveMade move) {
  if (!personsContext_) {
    history_.Record({before, std::move(move), MoveBy::Game, std::nullopt});
    return;
  }
  // The first move or pass of a person's action is the person's; any that follows in it (a
  // side left without a square passing) is the game's.
  if (personsAction_.empty()) {
    personsAction_.push_back({before, std::move(move), MoveBy::Person, personsContext_});
  } else {
    personsAction_.push_back({before, std::move(move), MoveBy::Game, std::nullopt});
  }
}

void Game::EndPersonsAction() {
  personsContext_.reset();
  if (personsAction_.empty()) return;  // refused: nothing to take back
  for (MatchEntry& entry : personsAction_) history_.Record(std::move(entry));
  personsAction_.clear();
  history_.ForgetRedo();
  UpdateCommandStates();
}

void Game::Restore(const MatchMoment& moment) {
  // Master may be thinking about the position the undo or redo takes away.
  StopThinking();
  // The computer's reply to the move taken back must not come. In two-person mode the timer
  // only idles, and it is set back as it was.
  s_.Ticks = 0;
  const TurnContext& c = moment.context;
  SetTimerEnabled(s_.TwoPersonMode() && c.TimerEnabled);
  SetBoard(moment.position.Cells());
  s_.PassCount = moment.position.Passes();
  s_.WhoseMove = c.PlayerDisc[Player1] == moment.position.Mover() ? Player1 : Player2;
  s_.TurnNo = moment.turnNo;
  s_.LastMove = moment.lastMove;
  s_.GameOver = c.GameOver;
  s_.PendingRow = c.PendingRow;
  s_.PendingCol = c.PendingCol;
  s_.FeedbackText = c.FeedbackText;
  s_.PlayerDisc = c.PlayerDisc;
  s_.PlayerColor = c.PlayerColor;
  for (Player p : {Player1, Player2}) {
    s_.Score[p] = static_cast<int16_t>(s_.Cells.Count(s_.PlayerDisc[p]));
  }
  s_.DiscsOnBoard = static_cast<int16_t>(s_.Score[Player1] + s_.Score[Player2]);
  s_.Menus[MenuId::BlackForPlayer1] = c.Colour;
  // Only the enabled state is the lock's; the opening's and first player's check marks are
  // the player's settings.
  for (size_t i = 0; i < LockedInGameMenu.size(); ++i)
    s_.Menus[LockedInGameMenu[i]].Enabled = c.GameMenuEnabled[i];
  for (size_t i = 0; i < LockedInOptionsMenu.size(); ++i)
    s_.Menus[LockedInOptionsMenu[i]].Enabled = c.OptionsMenuEnabled[i];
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
  const bool canUndo = history_.UndoDepth() > 0;
  const bool canRedo = history_.RedoDepth() > 0;
  const bool canHint = !s_.GameOver && s_.PersonToMove() && !ForfeitAllowed();
  if (undo.Enabled == canUndo && redo.Enabled == canRedo && hint.Enabled == canHint) return;
  undo.Enabled = canUndo;
  redo.Enabled = canRedo;
  hint.Enabled = canHint;
  view_.RefreshMenus();
}

}  // namespace engine
