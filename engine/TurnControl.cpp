// SPDX-License-Identifier: GPL-3.0-or-later
// Turn flow: clicks, the computer's timed reply, passes, and the end of a game.
#include "Game.h"
#include "ResultClips.h"

namespace engine {

namespace {

constexpr const char* GameAlreadyOver = "Game Already Over";
constexpr uint8_t TicksPerComputerMove = 15;

}  // namespace

void Game::PlaySquare(int16_t row, int16_t col) {
  // Taken before the colour item is greyed, so that undoing the first move frees it again.
  TurnSnapshot before = TurnSnapshot::Of(s_);
  MenuItem& colour = s_.Menus[MenuId::BlackForPlayer1];
  if (colour.Enabled) {
    colour.Enabled = false;
    view_.RefreshMenus();
  }
  if (s_.WhoseMove != Player2 || !s_.TwoPersonMode()) {
    MoveForHuman(row, col);
  } else {
    s_.PendingRow = row;
    s_.PendingCol = col;
    MoveForComputer();
  }
  RecordIfPersonMoved(std::move(before));
}

bool Game::WithinBoardArray(int16_t row, int16_t col) const {
  return row >= 0 && row <= s_.BoardEdge && col >= 0 && col <= s_.BoardEdge;
}

void Game::PlaceDisc(Player mover, int16_t row, int16_t col) {
  NoteTurn(false, row, col);
  turns_.back().turn.disc = s_.PlayerDisc[mover];
  Feedback("");
  MoveValue(row, col, true);
  s_.Cells(row, col) = s_.PlayerDisc[mover];
  s_.LastMove = {row, col};
  view_.DrawDisc(s_.PlayerDisc[mover], row, col);
}

bool Game::PlayClickedSquare(Player mover, int16_t row, int16_t col) {
  if (!WithinBoardArray(row, col) || MoveValue(row, col, false) == NoMoveValue) {
    Refuse("Invalid move!\nTry another square");
    return false;
  }
  PlaceDisc(mover, row, col);
  s_.WhoseMove = Other(mover);
  RefreshStatus();  // when Player 2 is next, this arms the timer
  PlayCue("move");
  CheckGameOver();
  return true;
}

void Game::Refuse(const std::string& feedback) {
  Feedback(feedback);
  PlayCue("nomove");
}

void Game::PassFor(Player next, const std::string& feedback) {
  Feedback(feedback);
  PlayCue("pass");
  NoteTurn(true, 0, 0);
  ++s_.PassCount;
  ForgetRedo();
  s_.WhoseMove = next;
  RefreshStatus();
  CheckGameOver();
}

void Game::MoveForHuman(int16_t row, int16_t col) {
  if (s_.GameOver) {
    Refuse(std::string(GameAlreadyOver) + "\nSelect Game, New Game");
    return;
  }
  if (s_.WhoseMove == Player2) {
    Refuse("Player2's Move");
    SetTimerEnabled(true);
    return;
  }
  if (ForfeitAllowed()) {
    PassFor(Player2, "Pass !\nYou have no legal move");
    return;
  }
  if (!PlayClickedSquare(Player1, row, col)) return;
  if (s_.GameOver || !ForfeitAllowed()) return;
  // Player 2 has no square. The timer armed above still fires, finds Player 1 to move and
  // says so.
  PassFor(Player1, "Player2 pass !\nMove again");
}

void Game::MoveForComputer() {
  if (s_.GameOver) {
    Refuse(std::string(GameAlreadyOver) + "\nSelect Game, New Game");
    return;
  }
  if (s_.WhoseMove == Player1) {
    Feedback("It's Player1 turn");
    NoteNoLegalMove();
    return;
  }
  if (s_.TwoPersonMode()) {
    // The second person's click, checked and made like Player 1's.
    if (ForfeitAllowed()) {
      PassFor(Player1, "Pass !\nYou have no legal move");
      return;
    }
    if (!PlayClickedSquare(Player2, s_.PendingRow, s_.PendingCol)) return;
    if (s_.GameOver) return;
    if (!ForfeitAllowed()) {
      RefreshStatus();
      CheckGameOver();
      return;
    }
    // Player 1 is left without a square: the pass is counted once and the second person
    // plays again.
    PassFor(Player2, "Player1 pass !\nPlayer2 move again");
    return;
  }
  const ComputerChoice choice = ComputerReply();
  if (choice.found) {
    PlaceDisc(Player2, choice.row, choice.col);
    PlayCue("move");
  } else {
    Feedback("Player2 pass !\n Move again");
    NoteTurn(true, 0, 0);
    ++s_.PassCount;
    ForgetRedo();
    PlayCue("pass");
  }
  s_.WhoseMove = Player1;
  RefreshStatus();
  CheckGameOver();
}

void Game::Pass() {
  TurnSnapshot before = TurnSnapshot::Of(s_);
  if (s_.GameOver) {
    Feedback(std::string(GameAlreadyOver) + "\n Select Game, New Game");
    return;
  }
  if (s_.WhoseMove != Player2) {
    if (!ForfeitAllowed()) {
      Feedback("You have a valid move");
      return;
    }
    Feedback("");
    NoteTurn(true, 0, 0);
    ++s_.PassCount;
    ForgetRedo();
    s_.WhoseMove = Player2;
    RefreshStatus();
    CheckGameOver();
    RecordIfPersonMoved(std::move(before));
    return;
  }
  Feedback("Computer's Move");
  SetTimerEnabled(true);
}

void Game::ComputerReplyTick() {
  if (s_.TwoPersonMode()) return;  // the timer runs on idle; the second person clicks
  UpdateThinking();
  ++s_.Ticks;
  if (s_.Ticks < TicksPerComputerMove) return;
  if (thinking_ && !moveSource_->Ready()) {
    // Master's search runs on within its budget: the count waits at its last tick.
    s_.Ticks = TicksPerComputerMove - 1;
    return;
  }
  s_.Ticks = 0;
  SetTimerEnabled(false);
  MoveForComputer();
}

void Game::CheckGameOver() {
  if (s_.GameOver) {
    Feedback("(Game already over)");
    return;
  }
  std::string title;
  if (s_.PassCount > 1) {
    s_.GameOver = true;
    title = "Double Forfeit";
  }
  if (s_.DiscsOnBoard == s_.BoardSquares) {
    s_.GameOver = true;
    title = "Board Full";
  }
  if (!s_.GameOver) {
    NoteNoLegalMove();
    return;
  }
  // The game is over: a timer armed by the move that ended it would otherwise find the game
  // over 1.5 s later and refuse a click nobody made.
  SetTimerEnabled(false);
  s_.Ticks = 0;
  // The status panel keeps the lines the turn left on it until the result box is closed.
  linesUnderResult_ = TurnLines();

  std::string text;
  if (s_.Score[Player1] > s_.Score[Player2]) {
    text = s_.TwoPersonMode() ? "Player1 Won!" : "You Won!";
    s_.WhoseMove = Player2;
    PlayResultCue(VictoryCuePrefix, VictoryClipCount);
  } else if (s_.Score[Player1] == s_.Score[Player2]) {
    text = "Tie Game";
  } else if (s_.TwoPersonMode()) {
    text = "Player2 Won!";
    PlayCue(ResultCueName(VictoryCuePrefix, SecondPersonVictoryClip));
  } else {
    text = "The Computer is the Winner";
    PlayResultCue(DefeatCuePrefix, DefeatClipCount);
    s_.WhoseMove = Player1;
  }
  view_.ShowResult(text, title);
  linesUnderResult_.reset();
  Feedback("Game Over");
  RefreshStatus();
}

void Game::PlayResultCue(const char* prefix, int clipCount) {
  PlayCue(ResultCueName(prefix, ClipNumber(clipCount, random_.Draw())));
}

}  // namespace engine
