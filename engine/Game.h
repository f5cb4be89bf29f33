// SPDX-License-Identifier: GPL-3.0-or-later
// The Reversi game: state, settings, move evaluation, the computer's choice and turn flow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Board.h"
#include "BoardUnits.h"
#include "ComputerMoveSource.h"
#include "ComputerPlayer.h"
#include "GameState.h"
#include "GameView.h"
#include "HintChooser.h"
#include "MatchHistory.h"
#include "NoiseSkillPlayer.h"
#include "Position.h"
#include "RandomSource.h"
#include "Types.h"

namespace engine {

// One turn made in a game, by either side: a disc placed at (row, col) of the board array
// (1 to BoardSize each way) or a pass, and the disc letter of the side that made it.
struct TurnMade {
  bool pass = false;
  int16_t row = 0;
  int16_t col = 0;
  char disc = EmptyMark;
  bool operator==(const TurnMade&) const = default;
};

// Owns every piece of game state for the whole run and tells its view what happened.
// The view, the random source and the move source are borrowed and must outlive the game. Nothing
// here draws or waits except through the view; every call runs to completion on the UI thread.
//
// The member functions are spread over a few files by concern: Game.cpp (start-up, new
// game, scores, settings, menus, status text), MoveEvaluation.cpp (judging and making moves
// on the board value, Board.cpp), TurnControl.cpp, PlayAids.cpp (undo, the hint and the
// marks that help a person play), and MasterThinking.cpp (the searching skill's source,
// started and cancelled as the game goes).
class Game {
 public:
  Game(GameView& view, RandomSource& random);

  const GameState& State() const { return s_; }

  // The searching player Master asks for its squares; none (the default) makes Master
  // choose as Expert does. Any search of the old source is cancelled first.
  void SetComputerMoveSource(ComputerMoveSource* source);
  // True while Master's search for the present position has been started and not taken.
  bool ComputerThinking() const { return thinking_; }

  // Start-up: seeds the random source, sets the defaults through the settings and starts the
  // first game on 8 x 8. Run once, before the window is first shown.
  void StartUp();
  // A new game on a `size` x `size` board, opened by whichever side WhoseMove names.
  void InitializeBoard(int16_t size);
  void DoRandomOpening();
  // "New Game": a new game on the current board.
  void NewGame() { InitializeBoard(s_.BoardSize()); }

  // Scores.
  void SetScore(Player p, int16_t score);
  void AdjustScores(Player p, int16_t turned);

  // Settings, behind the menus; each keeps its menu check marks in step.
  void SetBoardSize(int16_t size);
  void SetFirstPlayer(Player p);
  void SetModernOpening(bool modern);
  // Skill index 0..4 (Expert to Idiot) or MasterSkill.
  void SetSkill(int16_t index);
  void SetPlayer1Colour(char pc);
  // "Black for Player 1": toggles Player 1's colour (enabled only before a game's first click).
  void TogglePlayer1Colour();
  // "Player 2 = Human": toggles two-person mode, relabels Player 2 and greys the skills.
  void ToggleTwoPersonMode();
  // The settings lock, applied as the Game and Options menus open: the opening, the board
  // size and the first player can be changed only before the first move or after the end.
  void LockGameMenuSettings();
  void LockOptionsMenuSettings();
  // A click on the window outside its controls redraws the board and the status panel.
  void RedrawAll();

  // Views. StatusLines only reads: the turn and the side to move, or after the end the score
  // difference; while the result box is open, still the lines the last turn left.
  std::vector<std::string> StatusLines() const;
  // The window system repainted the status panel (the window reports every repaint, its own
  // requests and the system's alike). As such a repaint always has, it arms the computer's
  // timer when Player 2 is to move and the game is not over; it changes nothing else.
  void StatusPanelRepainted();
  void RedrawBoard();
  void Feedback(const std::string& text);
  // Size of one square in board units.
  float CellSize() const { return engine::CellSize(s_.BoardSize()); }

  // Move evaluation, for the side to move.
  int16_t DistanceClass(int16_t rc) const { return s_.Cells.DistanceClass(rc); }
  // The square's value, or NoMoveValue. With `makingMove` the captured discs are turned,
  // drawn and booked, the pass count reset and the turn counted; the caller places the disc.
  int32_t MoveValue(int16_t row, int16_t col, bool makingMove);
  // The whole judgement of (row, col) for the side to move; changes nothing.
  MoveEvaluation EvaluateMove(int16_t row, int16_t col) const;
  // True when the side to move has no legal square.
  bool ForfeitAllowed() const;
  // The computer's choice for the side to move at the current skill; draws one number per
  // legal square from the game's random source and changes nothing else.
  ComputerChoice ChooseComputerMove() const;

  // Turn control and game end.
  // A person's click (any mouse button) or key on square (row, col) of the board array, or
  // off it: the window turns a release or a key into the square (engine::SquareAt turns a
  // point in board units into one). Whoever is to move, this is the one way a person plays.
  void PlaySquare(int16_t row, int16_t col);
  void MoveForHuman(int16_t row, int16_t col);
  void MoveForComputer();
  // The "< Pass >" command: a person with no legal square passes; otherwise the strip says why
  // not.
  void Pass();
  // One tick (100 ms) of the computer's reply timer; the fifteenth in a row starts the computer's
  // move. Master answers at the first tick from the fifteenth on at which its search is ready.
  void ComputerReplyTick();
  // Ends the game after two passes in a row or on a full board: stops the timer, plays the
  // result cue and shows the result box, after which the status shows the score difference.
  void CheckGameOver();

  // Play aids. None of them changes a game while it is switched off, and the defaults are
  // all off except the sound.
  //
  // Undo. Every move or pass a person makes through PlaySquare or Pass is recorded
  // in the history (MatchHistory.h says what an entry holds); every new game, a new board size or
  // opening, and LoadPosition clear the records. UndoMove takes back the latest person's
  // move with everything after it (the computer's reply, any passes, the end of the game),
  // cancels a computer's reply still under way (timer stopped, ticks at 0), and redraws the
  // board, the scores, the status panel, the strip and the menus. With nothing recorded it
  // does nothing; the "Undo Move" item is greyed then.
  void UndoMove();
  size_t UndoDepth() const { return history_.UndoDepth(); }
  // The game's history, the earliest first: every position moved or passed from, with that
  // move and who made it (MatchHistory.h).
  const std::vector<MatchEntry>& History() const { return history_.Entries(); }
  // Redo. Every undo keeps the game as it stood before it; RedoMove puts the latest such
  // state back, exactly as undo would have brought it back had it been recorded, and keeps the
  // state it replaces for undo. Any move or pass made otherwise, and everything that clears
  // the undo records, forgets what there was to redo; the "Redo Move" item is greyed then.
  void RedoMove();
  size_t RedoDepth() const { return history_.RedoDepth(); }
  // The square the strongest skill would choose for the person to move; found is false when
  // the game is over, the computer is to move or the person has no legal square (the "Hint"
  // item is greyed then). Changes nothing and draws no random number.
  ComputerChoice Hint() const;
  // Points the hint at another chooser, for example a stronger computer player.
  void SetHintChooser(HintChooser chooser);
  // The squares to mark with a dot: those where the person to move may play, in reading
  // order, while "Show Legal Moves" is checked; otherwise none.
  std::vector<Square> LegalMoveMarks() const;
  // The disc to mark as placed last, while "Mark Last Move" is checked and a move has been
  // made in this game; otherwise (0, 0).
  Square LastMoveMark() const;
  // The three switches of the Options menu. Turning legal moves on while the person to move
  // has no square says so in the strip, without a beep; turning it off takes that note away.
  void ToggleShowLegalMoves();
  void ToggleMarkLastMove();
  // Unchecked, no cue plays; the strip's beep is not a cue and stays.
  void ToggleSound();

  // The game's record (TurnLog.cpp), read from History(). Every move and pass made since the game
  // on the board began, the computer's and the automatic passes included, the earliest first; after
  // undo, only those that led to the position now on the board, and after redo those again. A new
  // game, a new board size or opening and LoadPosition start it afresh.
  std::vector<TurnMade> TurnsMade() const;
  // The board the game began with: the opening's four discs, or the position loaded.
  const Board& StartingBoard() const;

  // Test and tool support: replaces the board with `rows` (one string a row, '.', 'B', 'W'),
  // sets the board size to their count and books the scores from the discs. Turn, pass
  // count, turn number and settings are left as they are; the undo history and the last
  // move are cleared, as the position they spoke of is gone.
  void LoadPosition(const std::vector<std::string>& rows);

 private:
  void SetTimerEnabled(bool enabled);
  // Every cue goes through here, so that the sound switch silences them all.
  void PlayCue(const std::string& name);
  // Shows `text` in the strip without a beep.
  void ShowNote(const std::string& text);
  // With "Show Legal Moves" on, tells a person who has no legal square how to pass.
  void NoteNoLegalMove();
  // A change of turn, or of who is a person, moves the legal-move dots and the last-move
  // marker all over the board: with either aid on, the whole board is redrawn.
  void RedrawMarks();
  // Greys or enables "Undo Move" and "Hint" as the game now stands.
  void UpdateCommandStates();
  // What undo needs back of the game as it stands, beside the position.
  TurnContext Context() const;
  MatchMoment Moment() const { return {CurrentPosition(), Context(), s_.TurnNo, s_.LastMove}; }
  // A person's click or pass begins: the first move or pass it makes is the person's.
  void BeginPersonsAction();
  // It has run: what it did goes into the history at once, as undo's one step.
  void EndPersonsAction();
  // Books a move or pass made from `before` in the history.
  void Record(const Position& before, MoveMade move);
  // Brings back a moment kept for undo or redo, cancelling any computer's reply under way.
  void Restore(const MatchMoment& moment);
  // A move or pass was made: what an undo took away cannot be put back any more.
  void ForgetRedo();
  // The status changed: arms the timer as a repaint of the panel does and asks for one.
  void RefreshStatus();
  void SetBoard(Board board);
  bool WithinBoardArray(int16_t row, int16_t col) const;
  // Makes a legal move for `mover`: turns and books the captured discs, then places its own.
  void PlaceDisc(Player mover, int16_t row, int16_t col);
  // A person's click on (row, col) for `mover`: refused unless legal, else made, with the
  // turn handed over, the status redrawn, the "move" cue and the end test. False if refused.
  bool PlayClickedSquare(Player mover, int16_t row, int16_t col);
  // A refused click: the reason in the strip and the "nomove" cue.
  void Refuse(const std::string& feedback);
  // A pass made by a click: message, cue, count, turn to `next`, status and end test.
  void PassFor(Player next, const std::string& feedback);
  // The result cue for a win or a defeat, from one draw.
  void PlayResultCue(const char* prefix, int clipCount);

  // Master's thinking (MasterThinking.cpp). True when Master is to answer the position on
  // the board: the computer's turn, Master chosen, a source given, the game not over.
  bool MasterToMove() const;
  // Keeps the search in step with the game: started on the present position when Master
  // is to move and none runs for it, otherwise cancelled.
  void UpdateThinking();
  void StopThinking();
  // The computer's square for the side to move, from the player Player 2 is: Master's
  // search, or else the noise skill's choice.
  ComputerChoice ComputerReply();
  // Who answers for `p` when the game asks a player object: none for a person (Player 1
  // always, Player 2 in two-person mode), Master's source while Master plays and has one,
  // else the noise skill.
  ComputerMoveSource* PlayerFor(Player p);
  ComputerChoice NoiseSkillReply();
  // The position as the rules see it: the board, the colour to move and the passes.
  Position CurrentPosition() const;

  GameView& view_;
  RandomSource& random_;
  GameState s_;
  ComputerMoveSource* moveSource_ = nullptr;
  NoiseSkillPlayer noiseSkill_{random_};
  // The position the running search was started on: it is taken only for that position.
  bool thinking_ = false;
  Board thinkingBoard_;
  char thinkingMover_ = EmptyMark;
  MatchHistory history_;
  // While a person's action runs: the game as it stood before it, and what it has done.
  std::optional<TurnContext> personsContext_;
  std::vector<MatchEntry> personsAction_;
  HintChooser hintChooser_ = &ExpertChoiceWithoutNoise;
  // While the result box is open: the lines the status panel showed before the end.
  std::optional<std::vector<std::string>> linesUnderResult_;
};

}  // namespace engine
