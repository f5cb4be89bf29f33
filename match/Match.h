// SPDX-License-Identifier: GPL-3.0-or-later
// A match: the settings, who plays each side, the position and its history, and the turn flow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ComputerMoveSource.h"
#include "ComputerPlayer.h"
#include "HintChooser.h"
#include "MatchHistory.h"
#include "MatchListener.h"
#include "MatchSettings.h"
#include "NoiseSkillPlayer.h"
#include "RandomSource.h"
#include "ReplyTiming.h"
#include "rules/Board.h"
#include "rules/Position.h"
#include "rules/Types.h"

namespace engine {

// One turn made in a game, by either side: a disc placed at (row, col) (1 to the board's size
// each way) or a pass, and the disc letter of the side that made it.
struct TurnMade {
  bool pass = false;
  int16_t row = 0;
  int16_t col = 0;
  char disc = EmptyMark;
  bool operator==(const TurnMade&) const = default;
};

// The game between Player 1 (always a person) and Player 2 (the computer at one of six skills,
// or the second person), over a run of games on one window. It holds the rules' state as a
// Position value, the settings, the players and the history, and runs the turns: a person's
// square, a pass, the ticks of the computer's reply. It reports each thing that happens to its
// listener (MatchListener.h), which words it and shows it; nothing here knows of texts, menus
// or widgets. The random source, the listener and the move source are borrowed and must
// outlive the match. Every call runs to completion on the calling thread.
//
// The member functions are spread over a few files by concern: Match.cpp (start-up, new games,
// settings, queries), MatchTurns.cpp (the turn flow and the end of a game), MatchUndo.cpp
// (undo, redo and what they bring back), MasterThinking.cpp (the computer's players) and
// TurnLog.cpp (the record of turns).
class Match {
 public:
  explicit Match(RandomSource& random);

  // Who hears what happens; none (the default) lets the match play on unheard.
  void SetListener(MatchListener* listener);

  // Start-up: seeds the random source, makes the default settings and starts the first game
  // on 8 x 8. Run once, before the match is shown.
  void StartUp();
  // "New Game": a new game on the current board, opened by the side to move.
  void NewGame() { StartGame(position_.Size()); }

  // Settings, behind the menus.
  void SetBoardSize(int16_t size);
  void SetFirstPlayer(Player p);
  void SetModernOpening(bool modern);
  void SetSkill(Skill skill);
  // Gives Player 1 the colour `colour`: the colour to move keeps the move, so the move passes
  // to the other player, and so does every disc of that colour.
  void SetPlayer1Colour(Colour colour);
  // "Black for Player 1" (allowed only before a game's first click, ColourChangeable()).
  void TogglePlayer1Colour();
  // "Player 2 = Human".
  void ToggleTwoPersonMode();
  void ToggleShowLegalMoves();
  void ToggleMarkLastMove();
  void ToggleSound();
  // "Pass Automatically": switched on, a person who is to move with no legal square passes at
  // once, now and whenever a person's turn begins so; undo and redo never pass by it.
  void TogglePassAutomatically();

  // The players. The searching player Master asks for its squares; none (the default) makes
  // Master choose as Expert does. Any search of the old source is cancelled first.
  void SetComputerMoveSource(ComputerMoveSource* source);
  // Points the hint at another chooser, for example a stronger computer player.
  void SetHintChooser(HintChooser chooser);

  // The turns. A person's click on square (row, col), or off the board (any square outside
  // 1..size is refused like an occupied one): whoever is to move, this is the one way a person
  // plays. The window turns a click or a key into the square.
  void PlaySquare(int16_t row, int16_t col);
  // "< Pass >": a person with no legal square passes; otherwise the listener hears why not.
  void Pass();
  // One tick (100 ms) of the computer's reply timer; the fifteenth in a row makes the
  // computer's move. Master answers at the first tick from the fifteenth on at which its
  // search is ready.
  void ComputerReplyTick();
  // Arms the computer's timer when Player 2 is to move and the game is not over, and changes
  // nothing else. Every repaint of the status panel, the window's own or the window system's,
  // comes here (Presenter::StatusPanelRepainted), as such a repaint always has armed it.
  void ArmReplyTimerOnPlayer2sTurn();

  // Undo takes back the latest person's move with everything after it (the computer's reply,
  // any passes, the end of the game) and cancels a computer's reply under way; redo puts back
  // what the latest undo took away. Any new move or pass forgets what there was to redo; a
  // new game, a new board size or opening and LoadPosition forget the history.
  void UndoMove();
  void RedoMove();
  size_t UndoDepth() const { return history_.UndoDepth(); }
  size_t RedoDepth() const { return history_.RedoDepth(); }
  // Every position moved or passed from, the earliest first, with that move and who made it.
  const std::vector<MatchEntry>& History() const { return history_.Entries(); }

  // Test and tool support: replaces the board with `rows` (one string a row, '.', 'B', 'W').
  // The side to move, the passes, the turn number and the settings are left as they are; the
  // history and the last move are cleared, as the position they spoke of is gone.
  void LoadPosition(const std::vector<std::string>& rows);

  // A game taken whole (MatchLoad.cpp): a saved game opened, a kept game resumed.
  struct GameToLoad {
    // The board the game began with: the opening's four discs on a board of a supported size.
    Board start;
    bool modernOpening = true;
    // Who made the first turn, and Player 1's colour (a game without one is refused).
    Player firstPlayer = Player1;
    std::optional<Colour> player1Colour = Colour::White;
    // Who played Player 2: the second person, or the computer at `skill` (kept as it is for
    // the second person, as the settings keep it).
    bool twoPerson = false;
    Skill skill = Skill::Poor;
    // Every move and pass in the order made, each with the disc of the side that made it.
    std::vector<TurnMade> turns;
  };
  // Makes `game` the match's game, its turns the history, as if they had been played here one
  // after another with every reply awaited: an undo record before each person's move (Player
  // 1's against the computer, every one but the automatic passes in two-person mode), the
  // settings and seats the game's, the computer's reply timer running when the computer is
  // to move. Reported as undo reports a moment, silently: no cue, beep or result box. False,
  // and nothing changed, when a turn breaks the rules or a setting is out of range.
  bool LoadGame(const GameToLoad& game);

  // The position now: the board, the colour to move, the passes in a row.
  const Position& Now() const { return position_; }
  const Board& Cells() const { return position_.Cells(); }
  int16_t BoardSize() const { return position_.Size(); }
  const MatchSettings& Settings() const { return settings_; }
  // The side to move: the player whose disc is the position's colour to move. After the end,
  // the loser of the game (it opens the next one); after a tie, the side that was to move.
  Player ToMove() const { return Disc(Player1) == position_.Mover() ? Player1 : Player2; }
  // Whether the side to move is a person: Player 1 always, Player 2 in two-person mode.
  bool PersonToMove() const { return ToMove() == Player1 || settings_.twoPerson; }
  // Player p's colour; none before start-up.
  std::optional<Colour> ColourOf(Player p) const;
  // The mark of player p's discs on the board (the board, the positions and the turns made
  // speak in marks), EmptyMark before start-up.
  char Disc(Player p) const;
  // "Black" or "White", "" before start-up.
  std::string ColourName(Player p) const;
  // The discs each side holds.
  int Score(Player p) const { return position_.Discs(Disc(p)); }
  // The turn number: 1 for a new game's first move, one more for every move made since.
  int16_t TurnNumber() const;
  bool Over() const { return over_; }
  // Which game this is: one more for every game begun (a new game, a game loaded). Undo and
  // redo stay within a game.
  uint32_t GameSerial() const { return gameSerial_; }
  // The square of the disc placed last, by either side; (0, 0) before a game's first move.
  Square LastMove() const;
  // True until the first click of a game, and again after undo takes it back.
  bool ColourChangeable() const { return colourChangeable_; }
  // True when the side to move has no legal square.
  bool MustPass() const { return position_.MustPass(); }
  // The judgement of `square` for the side to move; changes nothing.
  MoveEvaluation Judge(Square square) const { return position_.Judge(square); }

  // The computer's reply timer: whether it runs, and the ticks counted towards the reply.
  bool ReplyTimerRunning() const { return reply_.running; }
  uint8_t ReplyTicks() const { return reply_.ticks; }
  // True while Master's search for the present position has been started and not taken.
  bool ComputerThinking() const { return thinking_; }

  // The noise skill's choice for the side to move at the current skill; draws one number per
  // legal square from the match's random source and changes nothing else.
  ComputerChoice ChooseComputerMove() const;
  // The square the strongest skill would choose for the person to move; found is false when
  // the game is over, the computer is to move or the person has no legal square. Changes
  // nothing and draws no random number.
  ComputerChoice Hint() const;

  // The game's record (TurnLog.cpp), read from History(): every move and pass since the game
  // on the board began, the computer's and the automatic passes included, the earliest first;
  // after undo only those that led to the position now on the board, after redo those again.
  std::vector<TurnMade> TurnsMade() const;
  // The board the game began with: the opening's four discs, or the position loaded.
  const Board& StartingBoard() const;

 private:
  // A new game on a `size` x `size` board, opened by the side to move.
  void StartGame(int16_t size);
  // The four middle discs: the fixed opening's diagonals, or one of the random arrangements,
  // drawn from the random source.
  static Board FixedOpening(int16_t size);
  Board RandomOpening(int16_t size);
  void ReportSettingChanged(Setting setting);
  void SetReplyTimer(bool running);
  // Arms the computer's timer for the present turn: a timer still counting for another turn
  // (after Player 2's pass, or idling for a second person) starts again from its first tick.
  void ArmReplyTimer();
  // With "Pass Automatically" on, the person to move with no legal square passes.
  void PassForPersonWithoutASquare();
  // The status changed: arms the timer as a repaint of the panel does and tells the listener.
  void StatusChanged();
  void SetPosition(Position position);
  // The position with `p` to move, everything else kept.
  void SetSideToMove(Player p);

  // The turn flow (MatchTurns.cpp).
  // Player 1's click, and the second person's (Player 2 to move in two-person mode).
  void MoveForPerson(int16_t row, int16_t col);
  void MoveForSecondPerson(int16_t row, int16_t col);
  // The reply timer's count is up: the computer moves or passes, if it is still its turn.
  void ComputerReplyDue();
  void MakeComputerMove();
  // Makes the legal move `square` for the side to move and books it in the history.
  void PlaceDisc(Square square);
  // A person's click on `square` for the side to move: refused unless legal, else made, with
  // the status, the "move" cue and the end test. False if refused.
  bool PlayClickedSquare(Square square);
  void Refuse(Notice notice);
  // A pass by the side to move, made by a click, with its notice.
  void PassByClick(Notice notice);
  // The side to move passes: booked, counted, the move handed over.
  void PassForSideToMove();
  // Ends the game after two passes in a row or on a full board: stops the timer, plays the
  // result cue and shows the result, after which the loser is to move.
  void CheckGameOver();
  std::optional<EndReason> EndNow() const;
  Outcome Result() const;
  void PlayResultCue(bool victory, int clipCount);

  // The history (MatchUndo.cpp).
  TurnContext Context() const;
  MatchMoment Moment() const { return {position_, Context(), TurnNumber(), LastMove()}; }
  // A person's click or pass begins: the first move or pass it makes is the person's.
  void BeginPersonsAction();
  // It has run: what it did goes into the history at once, as undo's one step.
  void EndPersonsAction();
  void Record(const Position& before, MoveMade move);
  void Restore(const MatchMoment& moment, HistoryStep step);
  void ForgetRedo();

  // The computer's players (MasterThinking.cpp).
  bool MasterToMove() const;
  void UpdateThinking();
  void StopThinking();
  ComputerChoice ComputerReply();
  ComputerMoveSource* PlayerFor(Player p);
  ComputerChoice NoiseSkillReply();

  RandomSource& random_;
  MatchListener defaultListener_;
  MatchListener* listener_ = &defaultListener_;
  MatchSettings settings_;
  Position position_;
  bool over_ = false;
  uint32_t gameSerial_ = 0;
  bool colourChangeable_ = true;
  ReplyClock reply_;
  MatchHistory history_;
  // While a person's action runs: the match as it stood before it, and what it has done.
  std::optional<TurnContext> personsContext_;
  std::vector<MatchEntry> personsAction_;
  ComputerMoveSource* moveSource_ = nullptr;
  NoiseSkillPlayer noiseSkill_{random_};
  HintChooser hintChooser_ = &ExpertChoiceWithoutNoise;
  // The position the running search was started on: it is taken only for that position.
  bool thinking_ = false;
  Position thinkingPosition_;
};

}  // namespace engine
