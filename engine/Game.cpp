// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, new game, scores, settings, the menus' state and the status and feedback texts.
#include "Game.h"

#include <cstdlib>

namespace engine {

namespace {

// A number as the status panel prints it: a space where a minus sign would stand, the
// digits, and a trailing space.
std::string PrintedNumber(int value) {
  std::string printed(1, value < 0 ? '-' : ' ');
  printed += std::to_string(std::abs(value));
  printed += ' ';
  return printed;
}

}  // namespace

Game::Game(GameView& view, RandomSource& random) : view_(view), random_(random) {}

void Game::StartUp() {
  random_.SeedFromClock();
  // A size of 1 makes the last step below see a change and start the first real game.
  s_.BoardSize = 1;
  // The only aid that starts switched on; the cues of the first game need it.
  s_.Menus[MenuId::Sound].Checked = true;
  // The evaluation tables are compile-time constants (Board.cpp): nothing to fill.
  Feedback("");
  SetPlayer1Colour(WhiteMark);
  SetFirstPlayer(Player1);
  // Starts a throw-away game on the one-square board; its array runs 0..2, so the fixed
  // opening written around the middle square 0 stays inside it.
  SetModernOpening(true);
  SetSkill(0);
  SetSkill(3);
  SetBoardSize(8);
}

void Game::InitializeBoard(int16_t size) {
  Feedback("");
  history_.Clear();
  redo_.Clear();
  s_.LastMove = {};
  SetBoard(Board(size));
  if (s_.UseModern) {
    const int m = s_.BoardMid;
    s_.Cells(m, m) = BlackMark;
    s_.Cells(m + 1, m + 1) = BlackMark;
    s_.Cells(m, m + 1) = WhiteMark;
    s_.Cells(m + 1, m) = WhiteMark;
  } else {
    DoRandomOpening();
  }
  SetScore(Player1, 2);
  SetScore(Player2, 2);
  s_.PassCount = 0;
  s_.TurnNo = 1;
  s_.GameOver = false;
  RefreshStatus();
  s_.Menus[MenuId::BlackForPlayer1].Enabled = true;
  view_.RefreshMenus();
  RedrawBoard();
}

void Game::DoRandomOpening() {
  const int m = s_.BoardMid;
  char& topLeft = s_.Cells(m, m);
  char& topRight = s_.Cells(m, m + 1);
  char& bottomLeft = s_.Cells(m + 1, m);
  char& bottomRight = s_.Cells(m + 1, m + 1);
  const bool whiteFirst = random_.Draw() > 0.5f;
  const char x = whiteFirst ? WhiteMark : BlackMark;
  const char y = whiteFirst ? BlackMark : WhiteMark;
  topLeft = x;
  if (random_.Draw() > 0.5f) {  // rows: the top pair one colour, the bottom pair the other
    topRight = x;
    bottomLeft = y;
    bottomRight = y;
  } else {
    topRight = y;
    if (random_.Draw() > 0.5f) {  // columns
      bottomLeft = x;
      bottomRight = y;
    } else {  // diagonals
      bottomLeft = y;
      bottomRight = x;
    }
  }
}

void Game::SetScore(Player p, int16_t score) {
  s_.Score[p] = score;
  s_.DiscsOnBoard = static_cast<int16_t>(s_.Score[Player1] + s_.Score[Player2]);
  view_.ShowScore(p, std::to_string(score));
}

void Game::AdjustScores(Player p, int16_t turned) {
  SetScore(p, static_cast<int16_t>(s_.Score[p] + turned + 1));
  SetScore(Other(p), static_cast<int16_t>(s_.Score[Other(p)] - turned));
  s_.DiscsOnBoard = static_cast<int16_t>(s_.Score[Player1] + s_.Score[Player2]);
}

void Game::SetBoardSize(int16_t size) {
  MenuState& m = s_.Menus;
  m[MenuId::Board8x8].Checked = size == 8;
  m[MenuId::Board10x10].Checked = size == 10;
  m[MenuId::Board16x16].Checked = size == 16;
  m[MenuId::Board20x20].Checked = size == 20;
  view_.RefreshMenus();
  if (size != s_.BoardSize) InitializeBoard(size);
}

void Game::SetFirstPlayer(Player p) {
  s_.Menus[MenuId::Player1First].Checked = p == Player1;
  s_.Menus[MenuId::Player2First].Checked = p != Player1;
  view_.RefreshMenus();
  s_.WhoseMove = p;
  RefreshStatus();
}

void Game::SetModernOpening(bool modern) {
  s_.Menus[MenuId::ModernOpening].Checked = modern;
  s_.Menus[MenuId::RandomOpening].Checked = !modern;
  view_.RefreshMenus();
  s_.UseModern = modern;
  InitializeBoard(s_.BoardSize);
}

void Game::SetSkill(int16_t index) {
  StopThinking();
  for (int16_t i = 0; i <= MasterSkill; ++i) s_.Menus[SkillItem(i)].Checked = i == index;
  view_.RefreshMenus();
  s_.Master = index == MasterSkill;
  s_.SkillSpread = static_cast<int16_t>(s_.Master ? 0 : index * 100);
  noiseSkill_.SetSpread(s_.SkillSpread);
}

void Game::SetPlayer1Colour(char colour) {
  if (colour == s_.PlayerDisc[Player1]) return;
  // The colour to move keeps the move; it now belongs to the other player, and so does
  // every disc of that colour on the board.
  s_.WhoseMove = Other(s_.WhoseMove);
  const int16_t player1Score = s_.Score[Player1];
  SetScore(Player1, s_.Score[Player2]);
  SetScore(Player2, player1Score);
  const bool black = colour == BlackMark;
  s_.PlayerDisc[Player1] = black ? BlackMark : WhiteMark;
  s_.PlayerDisc[Player2] = black ? WhiteMark : BlackMark;
  s_.PlayerColor[Player1] = black ? "Black" : "White";
  s_.PlayerColor[Player2] = black ? "White" : "Black";
  if (s_.TurnNo == 1) SetFirstPlayer(s_.WhoseMove);
  RefreshStatus();
}

void Game::TogglePlayer1Colour() {
  MenuItem& black = s_.Menus[MenuId::BlackForPlayer1];
  if (black.Checked) {
    SetPlayer1Colour(WhiteMark);
    black.Checked = false;
  } else {
    black.Checked = true;
    SetPlayer1Colour(BlackMark);
  }
  view_.RefreshMenus();
}

void Game::ToggleTwoPersonMode() {
  StopThinking();
  MenuState& m = s_.Menus;
  const bool was = m[MenuId::TwoPerson].Checked;
  m.Player2Label = was ? "(Computer)" : "(Human)";
  m[MenuId::SkillMenu].Enabled = was;
  m[MenuId::TwoPerson].Checked = !was;
  view_.RefreshMenus();
  // Whether Player 2 is a person decides what the hint and the legal-move note may say.
  UpdateCommandStates();
  NoteNoLegalMove();
  RedrawMarks();
}

void Game::LockGameMenuSettings() {
  const bool open = s_.GameOver || s_.TurnNo == 1;
  for (MenuId id : LockedInGameMenu) s_.Menus[id].Enabled = open;
  view_.RefreshMenus();
}

void Game::LockOptionsMenuSettings() {
  const bool open = s_.GameOver || s_.TurnNo == 1;
  for (MenuId id : LockedInOptionsMenu) s_.Menus[id].Enabled = open;
  view_.RefreshMenus();
}

void Game::RedrawAll() {
  RedrawBoard();
  RefreshStatus();
}

std::vector<std::string> Game::StatusLines() const {
  if (linesUnderResult_) return *linesUnderResult_;
  if (s_.GameOver) {
    const int difference = std::abs(s_.Score[Player1] - s_.Score[Player2]);
    return {"", "", " Score Difference = " + PrintedNumber(difference)};
  }
  return TurnLines();
}

std::vector<std::string> Game::TurnLines() const {
  std::vector<std::string> lines{"Turn # " + PrintedNumber(s_.TurnNo), ""};
  if (s_.WhoseMove == Player1) {
    lines.push_back(" Your move for " + s_.PlayerColor[Player1]);
    lines.push_back(" (point and click on desired square)");
  } else {
    lines.push_back(" Computer's move for " + s_.PlayerColor[Player2]);
  }
  return lines;
}

void Game::StatusPanelRepainted() {
  if (!s_.GameOver && s_.WhoseMove != Player1) SetTimerEnabled(true);
}

void Game::RefreshStatus() {
  StatusPanelRepainted();
  view_.RepaintStatus();
  UpdateCommandStates();
  RedrawMarks();
}

void Game::RedrawBoard() {
  view_.RepaintBoard();
}

void Game::Feedback(const std::string& text) {
  s_.FeedbackText = text;
  view_.ShowFeedback(text);
  if (!text.empty()) view_.Beep();
}

void Game::SetTimerEnabled(bool enabled) {
  s_.TimerEnabled = enabled;
  view_.SetTimerEnabled(enabled);
  // The timer is armed as the computer's turn begins: Master starts thinking then.
  if (enabled) UpdateThinking();
}

void Game::LoadPosition(const std::vector<std::string>& rows) {
  SetBoard(Board::FromRows(rows));
  history_.Clear();
  redo_.Clear();
  s_.LastMove = {};
  PerPlayer<int16_t> discs;
  for (Player p : {Player1, Player2}) {
    discs[p] = static_cast<int16_t>(s_.Cells.Count(s_.PlayerDisc[p]));
  }
  SetScore(Player1, discs[Player1]);
  SetScore(Player2, discs[Player2]);
  RedrawBoard();
  UpdateCommandStates();
}

void Game::SetBoard(Board board) {
  turns_.clear();  // a board set afresh begins a game of its own
  // A new game or a loaded position: whatever Master was thinking about is gone.
  StopThinking();
  const int16_t size = board.Size();
  s_.BoardSize = size;
  s_.BoardMid = static_cast<int16_t>(size / 2);
  s_.BoardEdge = static_cast<int16_t>(size + 1);
  s_.BoardSquares = static_cast<int16_t>(size * size);
  s_.Cells = std::move(board);
}

}  // namespace engine
