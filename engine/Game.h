// The Reversi game: state, settings, move evaluation, the computer's choice and turn flow.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameState.h"
#include "GameView.h"
#include "RandomSource.h"
#include "Types.h"

namespace engine {

// The square the computer settled on, if any.
struct ComputerChoice {
  bool found = false;
  int16_t row = 0;
  int16_t col = 0;
};

// The board's unit system: the drawing and the mouse share it, and the grid is always
// BoardUnitsHigh units each way.
inline constexpr float BoardUnitsHigh = 3600.0f;
inline constexpr float BoardUnitsWide = 3660.0f;

// Owns every piece of game state for the whole run and tells its view what happened.
// The view and the random source are borrowed and must outlive the game. Nothing here
// draws or waits except through the view; every call runs to completion on the UI thread.
//
// The member functions are spread over a few files by concern: Game.cpp (start-up, new
// game, scores, settings, menus, status text), MoveEvaluation.cpp, ComputerPlayer.cpp and
// TurnControl.cpp.
class Game {
 public:
  Game(GameView& view, RandomSource& random);

  const GameState& State() const { return s_; }

  // Start-up and new game.
  void Form_Load();
  void InitializeBoard(int16_t size);
  void DoRandomOpening();

  // Scores.
  void SetScore(Player p, int16_t score);
  void AdjustScores(Player p, int16_t turned);

  // Settings, behind the menus.
  void SetBoardSize(int16_t size);
  void SetFirstPlayer(Player p);
  void SetModernOpening(bool modern);
  void SetSkill(int16_t index);
  void SetHumanPc(char pc);

  // Menu commands that are more than one setting.
  void menubarNewGame_Click() { InitializeBoard(s_.BoardSize); }
  void mnuCor_Click();
  void mnuPlayerHuman_Click();
  // The settings lock, applied as the Game and Options menus open.
  void menuGame_Click();
  void menuOptions_Click();
  // A click on the window outside its controls redraws everything.
  void Form_Click();

  // Views. MoveMsg_Paint is the status panel's paint event: it arms the computer's move
  // when Player 2 is to move and returns the lines to print. StatusLines only reads.
  std::vector<std::string> MoveMsg_Paint();
  std::vector<std::string> StatusLines() const;
  void Board_Paint();
  void Feedback(const std::string& text);
  // Size of one square in board units.
  float CellSize() const;

  // Move evaluation.
  int16_t HalfRC(int16_t rc) const;
  int32_t MoveValue(int16_t row, int16_t col, bool makingMove);
  bool ForfeitAllowed();
  const std::array<int16_t, 8>& DirValue() const { return dirValue_; }

  // The computer's choice for Player 2; changes nothing on the board.
  ComputerChoice ChooseComputerMove();

  // Turn control and game end.
  void Board_MouseUp(int16_t button, int16_t shift, float x, float y);
  void MoveForHuman(int16_t row, int16_t col);
  void MoveForComputer();
  void mnuPass_Click();
  void Timer1_Timer();
  void CheckGameOver();

  // Test and tool support: replaces the board with `rows` (one string a row, '.', 'B', 'W'),
  // sets the board size to their count and books the scores from the discs. Turn, pass
  // count, turn number and settings are left as they are.
  void LoadPosition(const std::vector<std::string>& rows);

 private:
  void SetTimer1Enabled(bool enabled);
  // MoveMsg_Paint called by the engine itself: arms the timer and asks for a repaint.
  void RefreshStatus();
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

  GameView& view_;
  RandomSource& random_;
  GameState s_;
  std::array<int16_t, 8> dirValue_{};
};

}  // namespace engine
