// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a match into what the window shows: the strip, the status, the menus, cues, the result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameView.h"
#include "MenuItems.h"
#include "ShownMoments.h"
#include "match/Match.h"
#include "match/MatchListener.h"

namespace engine {

// Listens to one match and tells one view what to show, in the order the match's events come.
// It words every notice, keeps the strip's text, every menu item's check mark and enabled
// state (the settings lock among them) and the caption under Player 2's score, and answers
// the window's questions about them. It changes the match only where the window asks
// (StatusPanelRepainted). The match and the view are borrowed and must outlive it; it
// registers itself as the match's listener for its lifetime.
class Presenter final : public MatchListener {
 public:
  Presenter(Match& match, GameView& view);
  ~Presenter() override;
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // What the menus show: every item's state and the caption under Player 2's score.
  MenuState Menus() const;
  // What the feedback strip shows now, "" while it is hidden.
  const std::string& FeedbackText() const { return feedbackText_; }
  // The turn and the side to move, or after the end the score difference; while the result
  // box is open, still the lines the last turn left.
  std::vector<std::string> StatusLines() const;
  // The squares to mark with a dot: those where the person to move may play, in reading
  // order, while "Show Legal Moves" is checked; otherwise none.
  std::vector<Square> LegalMoveMarks() const;
  // The disc to mark as placed last, while "Mark Last Move" is checked and a move has been
  // made in this game; otherwise (0, 0).
  Square LastMoveMark() const;

  // The window system repainted the status panel (the window reports every repaint, its own
  // requests and the system's alike). As such a repaint always has, it arms the computer's
  // timer when Player 2 is to move and the game is not over
  // (Match::ArmReplyTimerOnPlayer2sTurn).
  void StatusPanelRepainted() { match_.ArmReplyTimerOnPlayer2sTurn(); }
  // The settings lock, applied as the Game and Options menus open: the opening, the board
  // size and the first player can be changed only before the first move or after the end.
  void LockGameMenuSettings();
  void LockOptionsMenuSettings();
  // A click on the window outside its controls redraws the board and the status panel.
  void RedrawAll();

  // MatchListener.
  void Noticed(Notice notice) override;
  void CuePlayed(Cue cue) override;
  void ResultCuePlayed(bool victory, int clip) override;
  void DiscChanged(Square square) override;
  void BoardChanged() override { view_.RepaintBoard(); }
  void ScoreChanged(Player p) override;
  void StatusChanged() override;
  void TurnGoesOn() override { NoteNoLegalMove(); }
  void GameEnding() override;
  void GameEnded(const EndOfGame& end) override;
  void SettingChanged(Setting setting) override;
  void ColourLockChanged() override { view_.RefreshMenus(); }
  void CommandsChanged() override { UpdateCommandStates(); }
  void ReplyTimerChanged(bool running) override { view_.SetTimerEnabled(running); }
  void PersonsActionBegins() override { moments_.ActionBegins(CaptureShown()); }
  void PersonsActionBooked() override { moments_.ActionBooked(match_.UndoDepth()); }
  void MomentRestoring(HistoryStep step) override;
  void GameLoaded() override;
  void MomentRestored() override;

 private:
  // Shows `text` in the strip, with the beep that goes with every non-empty text.
  void Feedback(const std::string& text);
  // Shows `text` in the strip without a beep.
  void ShowNote(const std::string& text);
  void PlayCue(const std::string& name);
  // With "Show Legal Moves" on, tells a person who has no legal square how to pass.
  void NoteNoLegalMove();
  // A change of turn, or of who is a person, moves the legal-move dots and the last-move
  // marker all over the board: with either aid on, the whole board is redrawn.
  void RedrawMarks();
  // Greys or enables "Undo Move", "Redo Move" and "Hint" as the match now stands, and tells
  // the view when any of them changed.
  void UpdateCommandStates();
  // The strip's text and the settings lock's greying as they stand, and shown again.
  ShownContext CaptureShown() const;
  ShownContext ShownAfter(Notice notice) const;
  void ShowAgain(const ShownContext& shown);

  Match& match_;
  GameView& view_;
  std::string feedbackText_;
  // The items whose state is the presenter's own: the commands' greying, kept between
  // updates, and the settings lock, kept from one opening of its menu to the next.
  MenuState kept_;
  // While the result box is open: the lines the status panel showed before the end.
  std::optional<std::vector<std::string>> linesUnderResult_;
  // What undo and redo show again beside the moments the match brings back.
  ShownMoments moments_;
};

}  // namespace engine
