// SPDX-License-Identifier: GPL-3.0-or-later
// A game taken whole (Match::LoadGame) against the same game played by hand: every moment the
// same, after the load and after each undo and redo, with the computer's reply to come.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <random>

#include "MatchSnapshot.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "match/Match.h"
#include "presenter/Presenter.h"

namespace enginetest {
namespace {

using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// A match with its presenter and a recording view, started up.
struct Table {
  Table() : match(random), presenter(match, view) {
    view.Attach(&presenter);
    random.ContinueWithSeed(7);
    match.StartUp();
    view.Clear();
  }
  MatchSnapshot Now() const { return Snapshot(match, presenter); }
  // Runs the reply timer while it runs, at most `ticks` times.
  void Tick(int ticks) {
    for (int i = 0; i < ticks && match.ReplyTimerRunning(); ++i) match.ComputerReplyTick();
  }

  RecordingView view;
  ScriptedRandom random;
  engine::Match match;
  engine::Presenter presenter;
};

// The game on `table` as LoadGame takes it: what a saved game of it holds.
engine::Match::GameToLoad GameOf(const engine::Match& match) {
  engine::Match::GameToLoad game;
  game.start = match.StartingBoard();
  game.modernOpening = match.Settings().modernOpening;
  game.turns = match.TurnsMade();
  const char opener = game.turns.empty() ? match.Now().Mover() : game.turns.front().disc;
  game.firstPlayer = opener == match.Disc(Player1) ? Player1 : Player2;
  game.player1Colour = match.ColourOf(Player1);
  game.twoPerson = match.Settings().twoPerson;
  game.skill = match.Settings().skill;
  return game;
}

// A pass made at once for a side left without a square by the other's move, with a move
// after it: the undo record of that move is where such a pass shows. Against the computer,
// only the computer is passed for so.
bool AutomaticPassIn(const engine::Match& match) {
  const std::vector<engine::TurnMade> turns = match.TurnsMade();
  const bool twoPeople = match.Settings().twoPerson;
  for (size_t i = 1; i + 1 < turns.size(); ++i) {
    if (turns[i].pass && !turns[i - 1].pass && !turns[i + 1].pass &&
        (twoPeople || turns[i].disc == match.Disc(Player2))) {
      return true;
    }
  }
  return false;
}

// A pass Player 1 made by a click after the computer's move.
bool Player1PassIn(const engine::Match& match) {
  const std::vector<engine::TurnMade> turns = match.TurnsMade();
  for (size_t i = 1; i < turns.size(); ++i) {
    if (turns[i].pass && !turns[i - 1].pass && turns[i].disc == match.Disc(Player1)) return true;
  }
  return false;
}

// Whether the last turn was Player 1's pass, with the computer's reply to it still to come.
bool Player1PassAwaitingReply(const engine::Match& match) {
  const std::vector<engine::TurnMade> turns = match.TurnsMade();
  return !match.Over() && !turns.empty() && turns.back().pass &&
         turns.back().disc == match.Disc(Player1);
}

// Whether the end of the game handed the move to its loser, away from the side after the
// last turn.
bool MoveHandedOverAtTheEnd(const engine::Match& match) {
  const std::vector<engine::TurnMade> turns = match.TurnsMade();
  return match.Over() && match.Now().Mover() != engine::OpponentOf(turns.back().disc);
}

enum class Shows : uint8_t {
  Nothing,
  AutomaticPass,
  Player1Pass,
  Player1PassLast,
  HandOverAtTheEnd
};

struct Case {
  const char* name;
  // The settings, chosen on a new game before the first move.
  std::function<void(engine::Match&)> setUp;
  // The person's actions at most; fewer when the game ends first.
  int actions;
  uint32_t seed;
  // What the game must hold, for the case to test what it says.
  Shows shows = Shows::Nothing;
};

// Plays a game by clicks, each on a random legal square or anywhere to pass, every reply of
// the computer awaited but the last: it stands as a player left it.
void PlayByHand(Table& t, const Case& c) {
  std::mt19937 pick(c.seed);
  for (int action = 0; action < c.actions && !t.match.Over(); ++action) {
    // The computer's reply, and a timer left to say whose turn it is, come before the click.
    t.Tick(100);
    if (t.match.Over()) break;
    const auto legal = t.match.Now().LegalSquares();
    if (legal.empty()) {
      t.match.PlaySquare(1, 1);
    } else {
      const engine::Square s = legal[pick() % legal.size()];
      t.match.PlaySquare(s.row, s.col);
    }
  }
  // A timer still running with Player 1 to move fires and says so, as it would before the
  // player's next click.
  if (!t.match.Settings().twoPerson && t.match.ToMove() == Player1) t.Tick(100);
}

class LoadGame : public ::testing::TestWithParam<Case> {};

TEST_P(LoadGame, IsTheGamePlayedByHandAfterTheLoadAndEveryUndoAndRedo) {
  const Case& c = GetParam();
  Table hand;
  c.setUp(hand.match);
  hand.match.NewGame();
  PlayByHand(hand, c);
  switch (c.shows) {
    case Shows::Nothing:
      break;
    case Shows::AutomaticPass:
      ASSERT_TRUE(AutomaticPassIn(hand.match));
      break;
    case Shows::Player1Pass:
      ASSERT_TRUE(Player1PassIn(hand.match));
      break;
    case Shows::Player1PassLast:
      ASSERT_TRUE(Player1PassAwaitingReply(hand.match));
      break;
    case Shows::HandOverAtTheEnd:
      ASSERT_TRUE(MoveHandedOverAtTheEnd(hand.match));
      break;
  }

  Table opened;
  ASSERT_TRUE(opened.match.LoadGame(GameOf(hand.match)));
  // Silently: no cue, no beep, no result box.
  EXPECT_EQ(opened.view.Calls({"cue", "beep", "result"}), Rows{});
  EXPECT_EQ(opened.Now(), hand.Now());
  EXPECT_EQ(opened.match.History(), hand.match.History());
  EXPECT_EQ(opened.match.TurnsMade(), hand.match.TurnsMade());
  EXPECT_EQ(opened.match.StartingBoard().Rows(), hand.match.StartingBoard().Rows());
  const size_t depth = hand.match.UndoDepth();
  ASSERT_EQ(opened.match.UndoDepth(), depth);
  ASSERT_GT(depth, 0U);

  for (size_t undone = 1; undone <= depth; ++undone) {
    SCOPED_TRACE("undo " + std::to_string(undone));
    hand.match.UndoMove();
    opened.match.UndoMove();
    ASSERT_EQ(opened.Now(), hand.Now());
    EXPECT_EQ(opened.match.History(), hand.match.History());
    // Nothing comes of itself after an undo: the computer does not answer again.
    hand.Tick(30);
    opened.Tick(30);
    EXPECT_EQ(opened.Now(), hand.Now());
    EXPECT_EQ(opened.match.RedoDepth(), undone);
  }
  for (size_t redone = 1; redone <= depth; ++redone) {
    SCOPED_TRACE("redo " + std::to_string(redone));
    hand.match.RedoMove();
    opened.match.RedoMove();
    ASSERT_EQ(opened.Now(), hand.Now());
    EXPECT_EQ(opened.match.History(), hand.match.History());
  }
  // The computer's reply to come, if any, comes in both, the same.
  hand.Tick(30);
  opened.Tick(30);
  EXPECT_EQ(opened.Now(), hand.Now());
  EXPECT_EQ(opened.match.TurnsMade(), hand.match.TurnsMade());
}

const auto AgainstExpert = [](engine::Match& m) { m.SetSkill(engine::Skill::Expert); };
const auto TwoPeople = [](engine::Match& m) { m.ToggleTwoPersonMode(); };

const std::vector<Case> Games{
    {"against Expert, six moves, the reply to the last to come", AgainstExpert, 3, 1},
    {"against Expert, to the end, won by Player 1", AgainstExpert, 1000, 3,
     Shows::HandOverAtTheEnd},
    {"against Expert, the computer passed for at once", AgainstExpert, 1000, 9,
     Shows::AutomaticPass},
    {"against Expert, Player 1 passing", AgainstExpert, 1000, 5, Shows::Player1Pass},
    {"against Expert, Player 1's pass the last turn, its reply to come", AgainstExpert, 30, 5,
     Shows::Player1PassLast},
    {"against Expert, the computer opening",
     [](engine::Match& m) {
       m.SetSkill(engine::Skill::Expert);
       m.SetFirstPlayer(Player2);
     },
     5, 3},
    {"against Expert, Black for Player 1, on 10 x 10",
     [](engine::Match& m) {
       m.SetSkill(engine::Skill::Expert);
       m.SetBoardSize(10);
       m.TogglePlayer1Colour();
     },
     12, 4},
    {"two people, eight moves", TwoPeople, 8, 5},
    {"two people, to the end", TwoPeople, 1000, 2, Shows::HandOverAtTheEnd},
    {"two people, a side passed for at once", TwoPeople, 1000, 12, Shows::AutomaticPass},
    {"two people, random opening, on 16 x 16",
     [](engine::Match& m) {
       m.ToggleTwoPersonMode();
       m.SetBoardSize(16);
       m.SetModernOpening(false);
     },
     30, 7},
};

INSTANTIATE_TEST_SUITE_P(Games, LoadGame, ::testing::ValuesIn(Games),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char ch : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(ch)) != 0) name += ch;
                           }
                           return name;
                         });

TEST(LoadGameRefusal, ATurnAgainstTheRulesChangesNothing) {
  Table played;
  played.match.ToggleTwoPersonMode();
  played.match.PlaySquare(3, 4);
  played.match.PlaySquare(3, 3);
  const engine::Match::GameToLoad good = GameOf(played.match);

  Table t;
  t.match.PlaySquare(3, 4);
  const MatchSnapshot before = t.Now();
  const auto history = t.match.History();
  struct Bad {
    const char* name;
    std::function<void(engine::Match::GameToLoad&)> spoil;
  };
  const std::vector<Bad> cases{
      {"an occupied square", [](auto& g) { g.turns[1].row = 4, g.turns[1].col = 4; }},
      {"a square off the board", [](auto& g) { g.turns[1].row = 9; }},
      {"a pass with a square to play", [](auto& g) { g.turns[1].pass = true; }},
      {"the wrong side's disc", [](auto& g) { g.turns[1].disc = g.turns[0].disc; }},
      {"a board size the game does not offer", [](auto& g) { g.start = engine::Board(12); }},
      {"no colour for Player 1", [](auto& g) { g.player1Colour = std::nullopt; }},
      {"a skill the game does not have",
       [](auto& g) {
         g.twoPerson = false;
         g.skill = static_cast<engine::Skill>(9);
       }},
  };
  for (const Bad& b : cases) {
    SCOPED_TRACE(b.name);
    engine::Match::GameToLoad bad = good;
    b.spoil(bad);
    t.view.Clear();
    EXPECT_FALSE(t.match.LoadGame(bad));
    EXPECT_EQ(t.Now(), before);
    EXPECT_EQ(t.match.History(), history);
    EXPECT_EQ(t.view.Calls(), Rows{});
  }
  // A turn after the end of a game.
  Table finished;
  finished.match.ToggleTwoPersonMode();
  while (!finished.match.Over()) {
    const auto legal = finished.match.Now().LegalSquares();
    const engine::Square s = legal.empty() ? engine::Square{1, 1} : legal.front();
    finished.match.PlaySquare(s.row, s.col);
  }
  engine::Match::GameToLoad longer = GameOf(finished.match);
  EXPECT_TRUE(Table().match.LoadGame(longer));
  longer.turns.push_back({true, 0, 0, finished.match.Now().Mover()});
  EXPECT_FALSE(t.match.LoadGame(longer));
  EXPECT_EQ(t.Now(), before);

  EXPECT_TRUE(t.match.LoadGame(good));
  EXPECT_EQ(t.match.TurnsMade(), played.match.TurnsMade());
}

TEST(LoadGameReply, TheComputerToMoveAnswersOnTheFifteenthTickAndUndoStopsIt) {
  Table played;
  played.match.SetSkill(engine::Skill::Expert);
  played.match.PlaySquare(3, 4);
  Table t;
  ASSERT_TRUE(t.match.LoadGame(GameOf(played.match)));
  ASSERT_EQ(t.match.ToMove(), Player2);
  EXPECT_TRUE(t.match.ReplyTimerRunning());
  const Rows timer = t.view.Calls({"timer"});
  ASSERT_FALSE(timer.empty());
  EXPECT_EQ(timer.back(), "timer:on");
  t.Tick(14);
  EXPECT_EQ(t.match.TurnsMade().size(), 1U);
  t.Tick(1);
  EXPECT_EQ(t.match.TurnsMade().size(), 2U);
  EXPECT_FALSE(t.match.ReplyTimerRunning());

  // Opened again and taken back at once: the person's move goes, and no reply comes.
  ASSERT_TRUE(t.match.LoadGame(GameOf(played.match)));
  t.match.UndoMove();
  EXPECT_TRUE(t.match.TurnsMade().empty());
  EXPECT_FALSE(t.match.ReplyTimerRunning());
  EXPECT_EQ(t.match.RedoDepth(), 1U);
  t.match.RedoMove();
  EXPECT_EQ(t.match.TurnsMade(), played.match.TurnsMade());
  EXPECT_TRUE(t.match.ReplyTimerRunning());
}

}  // namespace
}  // namespace enginetest
