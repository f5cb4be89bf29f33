// SPDX-License-Identifier: GPL-3.0-or-later
// The presenter: the match's events worded and shown, and the menus' state.
#include "Presenter.h"

#include "HistoryNotices.h"
#include "StatusText.h"
#include "match/ResultClips.h"
#include "text/TextCatalog.h"

namespace engine {

namespace {

// The note for a person with nothing to play; a click anywhere on the board passes.
std::string NoLegalMoveNote() {
  //: The strip, with Show Legal Moves on, when the person has no square to play.
  return Translated("engine::Strip", "No legal move\nClick the board to pass");
}

constexpr MenuId BoardItems[] = {MenuId::Board8x8, MenuId::Board10x10, MenuId::Board16x16,
                                 MenuId::Board20x20};

}  // namespace

Presenter::Presenter(Match& match, GameView& view) : match_(match), view_(view) {
  match_.SetListener(this);
}

Presenter::~Presenter() {
  match_.SetListener(nullptr);
}

MenuState Presenter::Menus() const {
  MenuState m = kept_;
  const MatchSettings& s = match_.Settings();
  m[MenuId::ModernOpening].Checked = s.modernOpening;
  m[MenuId::RandomOpening].Checked = !s.modernOpening;
  for (size_t i = 0; i < SupportedSizes.size(); ++i) {
    m[BoardItems[i]].Checked = s.boardSize == SupportedSizes[i];
  }
  m[MenuId::Player1First].Checked = s.firstPlayer == Player1;
  m[MenuId::Player2First].Checked = s.firstPlayer != Player1;
  m[MenuId::TwoPerson].Checked = s.twoPerson;
  m[MenuId::SkillMenu].Enabled = !s.twoPerson;
  //: Under "Player 2:": who plays the second side, a person or the computer.
  m.Player2Label = s.twoPerson ? Translated("engine::Captions", "(Human)")
                               : Translated("engine::Captions", "(Computer)");
  m[MenuId::BlackForPlayer1].Checked = s.player1Colour == Colour::Black;
  m[MenuId::BlackForPlayer1].Enabled = match_.ColourChangeable();
  for (const Skill skill : AllSkills) m[SkillItem(skill)].Checked = skill == s.skill;
  m[MenuId::ShowLegalMoves].Checked = s.showLegalMoves;
  m[MenuId::MarkLastMove].Checked = s.markLastMove;
  m[MenuId::PassAutomatically].Checked = s.passAutomatically;
  m[MenuId::Sound].Checked = s.sound;
  return m;
}

std::vector<std::string> Presenter::StatusLines() const {
  if (linesUnderResult_) return *linesUnderResult_;
  if (match_.Over()) return ScoreDifferenceLines(match_);
  return TurnLines(match_);
}

std::vector<Square> Presenter::LegalMoveMarks() const {
  if (!match_.Settings().showLegalMoves || match_.Over() || !match_.PersonToMove()) return {};
  return match_.Now().LegalSquares();
}

Square Presenter::LastMoveMark() const {
  if (!match_.Settings().markLastMove) return {};
  return match_.LastMove();
}

void Presenter::LockGameMenuSettings() {
  const bool open = match_.Over() || match_.TurnNumber() == 1;
  for (MenuId id : LockedInGameMenu) kept_[id].Enabled = open;
  view_.RefreshMenus();
}

void Presenter::LockOptionsMenuSettings() {
  const bool open = match_.Over() || match_.TurnNumber() == 1;
  for (MenuId id : LockedInOptionsMenu) kept_[id].Enabled = open;
  view_.RefreshMenus();
}

void Presenter::RedrawAll() {
  view_.RepaintBoard();
  match_.ArmReplyTimerOnPlayer2sTurn();
  StatusChanged();
}

void Presenter::Noticed(Notice notice) {
  Feedback(NoticeText(notice));
  // Told it is not their turn, a person who has nothing to play learns how to pass.
  if (notice == Notice::Player1ToMove) NoteNoLegalMove();
}

void Presenter::CuePlayed(Cue cue) {
  switch (cue) {
    case Cue::Move:
      PlayCue("move");
      return;
    case Cue::NoMove:
      PlayCue("nomove");
      return;
    case Cue::Pass:
      PlayCue("pass");
      return;
  }
}

void Presenter::ResultCuePlayed(bool victory, int clip) {
  PlayCue(ResultCueName(victory ? VictoryCuePrefix : DefeatCuePrefix, clip));
}

void Presenter::DiscChanged(Square square) {
  view_.DrawDisc(match_.Cells()(square.row, square.col), square.row, square.col);
}

void Presenter::ScoreChanged(Player p) {
  view_.ShowScore(p, std::to_string(match_.Score(p)));
}

void Presenter::StatusChanged() {
  view_.RepaintStatus();
  UpdateCommandStates();
  RedrawMarks();
}

void Presenter::GameEnding() {
  // The status panel keeps the lines the turn left on it until the result box is closed.
  linesUnderResult_ = TurnLines(match_);
}

void Presenter::GameEnded(const EndOfGame& end) {
  view_.ShowResult(ResultText(end), EndTitle(end));
  linesUnderResult_.reset();
}

void Presenter::SettingChanged(Setting setting) {
  switch (setting) {
    case Setting::TwoPerson:
      view_.RefreshMenus();
      // Whether Player 2 is a person decides what the hint and the legal-move note may say.
      UpdateCommandStates();
      NoteNoLegalMove();
      RedrawMarks();
      return;
    case Setting::ShowLegalMoves:
      // Turning the dots on for a person with nothing to play says so, without a beep;
      // turning them off takes that note away.
      if (match_.Settings().showLegalMoves) {
        NoteNoLegalMove();
      } else if (feedbackText_ == NoLegalMoveNote()) {
        ShowNote("");
      }
      view_.RefreshMenus();
      view_.RepaintBoard();
      return;
    case Setting::MarkLastMove:
      view_.RefreshMenus();
      view_.RepaintBoard();
      return;
    default:
      view_.RefreshMenus();
      return;
  }
}

ShownContext Presenter::CaptureShown() const {
  ShownContext shown;
  shown.feedbackText = feedbackText_;
  for (size_t i = 0; i < LockedInGameMenu.size(); ++i)
    shown.gameMenuEnabled[i] = kept_[LockedInGameMenu[i]].Enabled;
  for (size_t i = 0; i < LockedInOptionsMenu.size(); ++i)
    shown.optionsMenuEnabled[i] = kept_[LockedInOptionsMenu[i]].Enabled;
  return shown;
}

ShownContext Presenter::ShownAfter(Notice notice) const {
  ShownContext shown = CaptureShown();
  shown.feedbackText = NoticeText(notice);
  return shown;
}

void Presenter::MomentRestoring(HistoryStep step) {
  const ShownContext present = CaptureShown();
  const size_t undoDepth = match_.UndoDepth();
  const size_t redoDepth = match_.RedoDepth();
  ShowAgain(step == HistoryStep::Undo ? moments_.Undone(present, undoDepth, redoDepth)
                                      : moments_.Redone(present, undoDepth, redoDepth));
}

void Presenter::GameLoaded() {
  // Each person's action of the game begins on what its play would have left, under the
  // settings lock as it stands now.
  std::vector<ShownContext> beforeEachAction;
  const std::vector<MatchEntry>& entries = match_.History();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].by == MoveBy::Person)
      beforeEachAction.push_back(ShownAfter(NoticeAfter(match_, i)));
  }
  moments_.Loaded(std::move(beforeEachAction));
  ShowAgain(ShownAfter(NoticeOfLoadedGame(match_)));
}

void Presenter::ShowAgain(const ShownContext& shown) {
  feedbackText_ = shown.feedbackText;
  // Only the enabled state is the lock's; the opening's and first player's check marks are
  // the player's settings.
  for (size_t i = 0; i < LockedInGameMenu.size(); ++i)
    kept_[LockedInGameMenu[i]].Enabled = shown.gameMenuEnabled[i];
  for (size_t i = 0; i < LockedInOptionsMenu.size(); ++i)
    kept_[LockedInOptionsMenu[i]].Enabled = shown.optionsMenuEnabled[i];
  view_.ShowFeedback(feedbackText_);
}

void Presenter::MomentRestored() {
  NoteNoLegalMove();
  UpdateCommandStates();
  view_.RefreshMenus();
}

void Presenter::Feedback(const std::string& text) {
  feedbackText_ = text;
  view_.ShowFeedback(text);
  if (!text.empty()) view_.Beep();
}

void Presenter::ShowNote(const std::string& text) {
  feedbackText_ = text;
  view_.ShowFeedback(text);
}

void Presenter::PlayCue(const std::string& name) {
  // Every cue goes through here, so that the sound switch silences them all; the strip's
  // beep is not a cue and stays.
  if (match_.Settings().sound) view_.PlayCue(name);
}

void Presenter::NoteNoLegalMove() {
  if (!match_.Settings().showLegalMoves || match_.Over() || !match_.PersonToMove()) return;
  if (match_.MustPass()) ShowNote(NoLegalMoveNote());
}

void Presenter::RedrawMarks() {
  if (match_.Settings().showLegalMoves || match_.Settings().markLastMove) view_.RepaintBoard();
}

void Presenter::UpdateCommandStates() {
  MenuItem& undo = kept_[MenuId::UndoMove];
  MenuItem& redo = kept_[MenuId::RedoMove];
  MenuItem& hint = kept_[MenuId::Hint];
  const bool canUndo = match_.UndoDepth() > 0;
  const bool canRedo = match_.RedoDepth() > 0;
  const bool canHint = !match_.Over() && match_.PersonToMove() && !match_.MustPass();
  if (undo.Enabled == canUndo && redo.Enabled == canRedo && hint.Enabled == canHint) return;
  undo.Enabled = canUndo;
  redo.Enabled = canRedo;
  hint.Enabled = canHint;
  view_.RefreshMenus();
}

}  // namespace engine
