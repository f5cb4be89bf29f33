// SPDX-License-Identifier: GPL-3.0-or-later
// A game taken whole as the match's history, with the undo records its play would have left.
#include <algorithm>

#include "Match.h"

namespace engine {

namespace {

bool SupportedSize(int16_t size) {
  return std::find(SupportedSizes.begin(), SupportedSizes.end(), size) != SupportedSizes.end();
}

// Two passes in a row or a full board, as Match::EndNow judges the position on the board.
bool Ended(const Position& position) {
  return position.Full() || position.Passes() > 1;
}

// What the turn flow leaves between two turns beside the position, followed through the
// turns so that each person's undo record holds what a game played here would have held.
struct Flow {
  bool timerRunning = false;
  bool colourChangeable = true;
  bool over = false;
};

}  // namespace

bool Match::LoadGame(const GameToLoad& game) {
  if (!SupportedSize(game.start.Size()) || !game.player1Colour ||
      (!game.twoPerson && !KnownSkill(game.skill))) {
    return false;
  }
  // The turns and the board speak in marks.
  const char player1 = MarkOf(*game.player1Colour);
  const auto discOf = [player1](Player p) { return p == Player1 ? player1 : OpponentOf(player1); };
  const auto playerOf = [player1](char disc) { return disc == player1 ? Player1 : Player2; };

  // The turns are taken into values first: the match changes only once every one is good.
  Position position(game.start, discOf(game.firstPlayer), 0);
  std::vector<MatchEntry> entries;
  Flow flow;
  // Every change of the status arms the timer while Player 2 is to move
  // (ArmReplyTimerOnPlayer2sTurn).
  const auto statusShown = [&] {
    if (!flow.over && playerOf(position.Mover()) == Player2) flow.timerRunning = true;
  };
  // Against the computer, a timer left running with Player 1 to move (the computer was
  // passed for at once) fires 1.5 s later and says whose turn it is: every reply is awaited.
  const auto settle = [&] {
    if (game.twoPerson || flow.over || !flow.timerRunning) return;
    if (playerOf(position.Mover()) != Player1) return;
    flow.timerRunning = false;
  };
  statusShown();
  for (size_t i = 0; i < game.turns.size(); ++i) {
    const TurnMade& turn = game.turns[i];
    if (flow.over || turn.disc != position.Mover()) return false;
    const Player mover = playerOf(turn.disc);
    // A side left without a square by the other's move passes at once, within that move's
    // action; against the computer only the computer is passed for so.
    const bool automaticPass =
        turn.pass && i > 0 && !game.turns[i - 1].pass && (game.twoPerson || mover == Player2);
    const bool persons = game.twoPerson ? !automaticPass : mover == Player1;
    MoveMade made;
    Position next;
    if (turn.pass) {
      if (!position.MustPass()) return false;
      next = position.Pass();
    } else {
      const Square square{turn.row, turn.col};
      if (!position.IsLegal(square)) return false;
      next = position.Play(square, &made);
    }
    if (persons) {
      settle();
      const TurnContext context{flow.timerRunning, false, game.player1Colour,
                                flow.colourChangeable};
      entries.push_back({position, std::move(made), MoveBy::Person, context});
      flow.colourChangeable = false;  // the click locks the colours
    } else {
      // The computer's own turn comes as its timer fires, and stops it.
      if (!game.twoPerson && !automaticPass) flow.timerRunning = false;
      entries.push_back({position, std::move(made), MoveBy::Game, std::nullopt});
    }
    position = next;
    statusShown();
    if (Ended(position)) {
      // As CheckGameOver leaves it once the result box is closed.
      flow.over = true;
      flow.timerRunning = false;
    }
  }
  settle();
  if (flow.over) {
    // The loser opens the next game, as at the end of play; a second person's win leaves the
    // move where it is.
    const int ones = position.Discs(discOf(Player1));
    const int twos = position.Discs(discOf(Player2));
    if (ones > twos) {
      position = Position(position.Cells(), discOf(Player2), position.Passes());
    } else if (twos > ones && !game.twoPerson) {
      position = Position(position.Cells(), discOf(Player1), position.Passes());
    }
  }

  // The game is good: it replaces the one on the board, with its settings and seats.
  settings_.boardSize = game.start.Size();
  settings_.modernOpening = game.modernOpening;
  settings_.firstPlayer = game.firstPlayer;
  settings_.player1Colour = game.player1Colour;
  settings_.twoPerson = game.twoPerson;
  if (!game.twoPerson) settings_.skill = game.skill;
  noiseSkill_.SetSpread(settings_.SkillSpread());
  personsContext_.reset();
  personsAction_.clear();
  ++gameSerial_;
  history_.Clear(1);
  for (MatchEntry& entry : entries) history_.Record(std::move(entry));
  SetPosition(position);
  over_ = flow.over;
  colourChangeable_ = flow.colourChangeable;
  reply_.ticks = 0;

  listener_->GameLoaded();
  for (const Setting setting : {Setting::BoardSize, Setting::Opening, Setting::FirstPlayer,
                                Setting::Colour, Setting::Skill, Setting::TwoPerson}) {
    ReportSettingChanged(setting);
  }
  listener_->ScoreChanged(Player1);
  listener_->ScoreChanged(Player2);
  listener_->ColourLockChanged();
  listener_->BoardChanged();
  SetReplyTimer(flow.timerRunning);
  StatusChanged();  // arms the timer when Player 2 is to move, and Master starts thinking
  if (!over_) listener_->TurnGoesOn();
  listener_->CommandsChanged();
  return true;
}

}  // namespace engine
