// The Reversi game: state, settings, move evaluation, the computer's choice and turn flow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Board.h"
#include "BoardUnits.h"
#include "ComputerMoveSource.h"
#include "ComputerPlayer.h"
#include "GameState.h"
#include "GameView.h"
#include "RandomSource.h"
#include "Types.h"

namespace engine {

// Owns every piece of game state for the whole run and tells its view what happened.
// The view, the random source and the move source are borrowed and must outlive the game. Nothing
// here draws or waits except through the view; every call runs to completion on the UI thread.
//
// The member functions are spread over a few files by concern: Game.cpp (start-up, new
// game, scores, settings, menus, status text), MoveEvaluation.cpp (judging and making moves
// on the board value, Board.cpp), TurnControl.cpp, and MasterThinking.cpp (the searching
// skill's source, started and cancelled as the game goes).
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
  void NewGame() { InitializeBoard(s_.BoardSize); }

  // Scores.
  void SetScore(Player p, int16_t score);
  void AdjustScores(Player p, int16_t turned);

  // Settings, behind the menus; each keeps its menu check marks in step.
  void SetBoardSize(int16_t size);
  void SetFirstPlayer(Player p);
  void SetModernOpening(bool modern);
  // Skill index 0..4 (Expert to Idiot) or MasterSkill.
  void SetSkill(int16_t index);
  void SetHumanPc(char pc);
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

  // Views. PaintStatus is the status panel's paint: it arms the computer's timer when
  // Player 2 is to move and returns the lines to print. StatusLines only reads.
  std::vector<std::string> PaintStatus();
  std::vector<std::string> StatusLines() const;
  void RedrawBoard();
  void Feedback(const std::string& text);
  // Size of one square in board units.
  float CellSize() const { return engine::CellSize(s_.BoardSize); }

  // Move evaluation, for the side to move.
  int16_t HalfRC(int16_t rc) const { return s_.Cells.HalfRC(rc); }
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
  // A mouse button released over the board at (x, y) in board units; any button counts.
  void ReleaseOnBoard(float x, float y);
  void MoveForHuman(int16_t row, int16_t col);
  void MoveForComputer();
  // "< Pass >".
  void PassCommand();
  // One tick of the 100 ms timer; the fifteenth in a row starts the computer's move. Master
  // answers at the first tick from the fifteenth on at which its search is ready.
  void OnTimerTick();
  void CheckGameOver();

  // Test and tool support: replaces the board with `rows` (one string a row, '.', 'B', 'W'),
  // sets the board size to their count and books the scores from the discs. Turn, pass
  // count, turn number and settings are left as they are.
  void LoadPosition(const std::vector<std::string>& rows);

 private:
  void SetTimerEnabled(bool enabled);
  // PaintStatus called by the engine itself: arms the timer and asks for a repaint.
  void RefreshStatus();
  std::vector<std::string> TurnLines() const;
  void SetBoard(Board board);
  bool OnBoardArray(int16_t row, int16_t col) const;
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
  // The computer's square for the side to move: Master's from its search, else the choice.
  ComputerChoice ComputerReply();

  GameView& view_;
  RandomSource& random_;
  GameState s_;
  ComputerMoveSource* moveSource_ = nullptr;
  // The position the running search was started on: it is taken only for that position.
  bool thinking_ = false;
  Board thinkingBoard_;
  char thinkingMover_ = EmptyMark;
};

}  // namespace engine
