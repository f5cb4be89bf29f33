// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, new games, the settings and what the match tells of itself.
#include "Match.h"

#include <array>
#include <string_view>

namespace engine {

Match::Match(RandomSource& random) : random_(random) {}

void Match::SetListener(MatchListener* listener) {
  listener_ = listener != nullptr ? listener : &defaultListener_;
}

void Match::StartUp() {
  random_.SeedFromClock();
  // A size of 1 makes the last step below see a change and start the first real game.
  position_ = Position(Board(1), position_.Mover(), 0);
  listener_->Noticed(Notice::Cleared);
  SetPlayer1Colour(Colour::White);
  SetFirstPlayer(Player1);
  // Starts a throw-away game on the one-square board; its array runs 0..2, so the fixed
  // opening written around the middle square 0 stays inside it.
  SetModernOpening(true);
  SetSkill(Skill::Expert);
  SetSkill(Skill::Poor);
  SetBoardSize(8);
}

void Match::StartGame(int16_t size) {
  listener_->Noticed(Notice::Cleared);
  ++gameSerial_;
  // The game about to start counts its turns from 1.
  history_.Clear(1);
  SetPosition(Position(settings_.modernOpening ? FixedOpening(size) : RandomOpening(size),
                       position_.Mover(), 0));
  listener_->ScoreChanged(Player1);
  listener_->ScoreChanged(Player2);
  over_ = false;
  StatusChanged();
  colourChangeable_ = true;
  listener_->ColourLockChanged();
  listener_->BoardChanged();
}

Board Match::FixedOpening(int16_t size) {
  Board board(size);
  const int m = size / 2;
  board(m, m) = BlackMark;
  board(m + 1, m + 1) = BlackMark;
  board(m, m + 1) = WhiteMark;
  board(m + 1, m) = WhiteMark;
  return board;
}

Board Match::RandomOpening(int16_t size) {
  Board board(size);
  const int m = size / 2;
  char& topLeft = board(m, m);
  char& topRight = board(m, m + 1);
  char& bottomLeft = board(m + 1, m);
  char& bottomRight = board(m + 1, m + 1);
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
  return board;
}

void Match::SetBoardSize(int16_t size) {
  settings_.boardSize = size;
  ReportSettingChanged(Setting::BoardSize);
  if (size != BoardSize()) StartGame(size);
}

void Match::SetFirstPlayer(Player p) {
  settings_.firstPlayer = p;
  ReportSettingChanged(Setting::FirstPlayer);
  SetSideToMove(p);
  StatusChanged();
}

void Match::SetModernOpening(bool modern) {
  settings_.modernOpening = modern;
  ReportSettingChanged(Setting::Opening);
  StartGame(BoardSize());
}

void Match::SetSkill(Skill skill) {
  StopThinking();
  settings_.skill = skill;
  ReportSettingChanged(Setting::Skill);
  noiseSkill_.SetSpread(settings_.SkillSpread());
}

void Match::SetPlayer1Colour(Colour colour) {
  if (settings_.player1Colour == colour) return;
  // The turns an undo took away were made by the other colours' players: put back, they
  // would either take the new colours away again or hand those moves to the wrong side.
  ForgetRedo();
  // The colour to move keeps the move; it now belongs to the other player, and so does every
  // disc of that colour on the board.
  const Player next = Other(ToMove());
  settings_.player1Colour = colour;
  SetSideToMove(next);
  listener_->ScoreChanged(Player1);
  listener_->ScoreChanged(Player2);
  if (TurnNumber() == 1) SetFirstPlayer(ToMove());
  StatusChanged();
}

void Match::TogglePlayer1Colour() {
  SetPlayer1Colour(settings_.player1Colour == Colour::Black ? Colour::White : Colour::Black);
  ReportSettingChanged(Setting::Colour);
}

void Match::ToggleTwoPersonMode() {
  StopThinking();
  settings_.twoPerson = !settings_.twoPerson;
  ReportSettingChanged(Setting::TwoPerson);
  if (settings_.twoPerson) {
    // Player 2's turn is the second person's from now on.
    if (ToMove() == Player2) PassForPersonWithoutASquare();
    return;
  }
  // The timer idled for the second person: the computer's turn, if it is one, begins now,
  // and on Player 1's turn the timer has nothing to count.
  if (reply_.running) SetReplyTimer(false);
  ArmReplyTimerOnPlayer2sTurn();
}

void Match::ToggleShowLegalMoves() {
  settings_.showLegalMoves = !settings_.showLegalMoves;
  ReportSettingChanged(Setting::ShowLegalMoves);
}

void Match::ToggleMarkLastMove() {
  settings_.markLastMove = !settings_.markLastMove;
  ReportSettingChanged(Setting::MarkLastMove);
}

void Match::ToggleSound() {
  settings_.sound = !settings_.sound;
  ReportSettingChanged(Setting::Sound);
}

void Match::TogglePassAutomatically() {
  settings_.passAutomatically = !settings_.passAutomatically;
  ReportSettingChanged(Setting::PassAutomatically);
  // Switched on while a person waits with nothing to play: that person passes now.
  PassForPersonWithoutASquare();
}

void Match::SetHintChooser(HintChooser chooser) {
  hintChooser_ = chooser;
  listener_->CommandsChanged();
}

void Match::LoadPosition(const std::vector<std::string>& rows) {
  const int16_t turn = TurnNumber();
  SetPosition(Position(Board::FromRows(rows), position_.Mover(), position_.Passes()));
  history_.Clear(turn);
  listener_->ScoreChanged(Player1);
  listener_->ScoreChanged(Player2);
  listener_->BoardChanged();
  listener_->CommandsChanged();
}

std::optional<Colour> Match::ColourOf(Player p) const {
  const std::optional<Colour> player1 = settings_.player1Colour;
  if (!player1 || p == Player1) return player1;
  return OtherColour(*player1);
}

char Match::Disc(Player p) const {
  const std::optional<Colour> colour = ColourOf(p);
  return colour ? MarkOf(*colour) : EmptyMark;
}

std::string Match::ColourName(Player p) const {
  // Read from a table rather than returned as literals, which the compiler stores as
  // immediates: their bytes then run into the next instruction's in the binary's text.
  static constexpr std::array<std::string_view, 3> kNames{"", "Black", "White"};
  const std::optional<Colour> colour = ColourOf(p);
  const size_t which = !colour ? 0 : *colour == Colour::Black ? 1 : 2;
  return std::string(kNames[which]);
}

ComputerChoice Match::ChooseComputerMove() const {
  return engine::ChooseComputerMove(Cells(), position_.Mover(), settings_.SkillSpread(), random_);
}

ComputerChoice Match::Hint() const {
  if (over_ || !PersonToMove()) return {};
  return hintChooser_(position_);
}

void Match::ReportSettingChanged(Setting setting) {
  listener_->SettingChanged(setting);
}

void Match::SetReplyTimer(bool running) {
  reply_.running = running;
  listener_->ReplyTimerChanged(running);
  // The timer is armed as the computer's turn begins: Master starts thinking then.
  if (running) UpdateThinking();
}

void Match::ArmReplyTimerOnPlayer2sTurn() {
  if (!over_ && ToMove() != Player1) ArmReplyTimer();
}

void Match::ArmReplyTimer() {
  // The count belongs to the turn it began on. One still running from another (the idle
  // count after Player 2's pass, which a move of Player 1's ends early) starts again, so
  // that every reply comes on the fifteenth tick of its own turn. Arming it again in the
  // same turn (a repaint, a refused click) keeps the count.
  if (reply_.running && !settings_.twoPerson && !(reply_.countedFor == position_)) {
    SetReplyTimer(false);
  }
  if (!reply_.running) {
    reply_.ticks = 0;
    reply_.countedFor = position_;
  }
  SetReplyTimer(true);
}

void Match::StatusChanged() {
  ArmReplyTimerOnPlayer2sTurn();
  listener_->StatusChanged();
}

void Match::SetPosition(Position position) {
  // A new game or a loaded position: whatever Master was thinking about is gone.
  StopThinking();
  position_ = std::move(position);
}

void Match::SetSideToMove(Player p) {
  position_ = Position(position_.Cells(), Disc(p), position_.Passes());
}

}  // namespace engine
