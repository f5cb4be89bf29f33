// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after each turn: moves, discs turned, refusals, passes, result.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "presenter/TurnAnnouncer.h"

namespace enginetest {
namespace {

using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// The match as the window drives it: each action, then what its strip showed handed to the
// announcer, then one announcement; the result box says what the announcer composes then.
class TurnAnnouncerTest : public GameFixture {
 protected:
  TurnAnnouncerTest() {
    random.ContinueWithSeed(3);
    view.onResult = [this] {
      const std::string text = view.Calls({"result:"}).back().substr(7);
      HandStripTexts();
      announcer.ResultShown(text.substr(0, text.find('/')));
      box = announcer.Compose(match);
    };
    announcer.Skip(match);
    view.Clear();
  }

  // The announcement that follows `action`.
  template <class Action>
  std::string After(Action action) {
    view.Clear();
    action();
    HandStripTexts();
    return announcer.Compose(match);
  }
  std::string AfterClick(int row, int col) {
    return After([&] { ClickSquare(row, col); });
  }
  std::string AfterReply() {
    return After([&] { Tick(15); });
  }

  // The last move of the history, as the announcer words it.
  std::string LastMoveSaid() const {
    const engine::MatchEntry& entry = match.History().back();
    const engine::Square square = entry.move.square;
    return std::string(entry.position.Mover() == 'B' ? "Black " : "White ") +
           static_cast<char>('A' + square.col - 1) + std::to_string(square.row) + ", " +
           std::to_string(entry.move.turned.size()) + " turned.";
  }

  engine::TurnAnnouncer announcer;
  std::string box;  // what the result box said, if it opened

 private:
  void HandStripTexts() {
    for (const std::string& call : view.Calls({"feedback:"})) {
      std::string text = call.substr(9);
      for (char& c : text) {
        if (c == '|') c = '\n';
      }
      announcer.StripShown(text);
    }
    view.Clear();
  }
};

TEST_F(TurnAnnouncerTest, APersonsMoveThenTheComputersReplyWithTheScoresAndWhoseMove) {
  EXPECT_EQ(AfterClick(3, 4), "White D3, 1 turned.");
  const std::string reply = AfterReply();
  ASSERT_EQ(match.History().size(), 2u);
  EXPECT_EQ(reply, LastMoveSaid() + " White " + std::to_string(match.Score(Player1)) + ", Black " +
                       std::to_string(match.Score(Player2)) + ". Your move for White.");
  // Nothing new, nothing said: each turn once.
  EXPECT_EQ(announcer.Compose(match), "");
  EXPECT_EQ(AfterReply(), "");
}

TEST_F(TurnAnnouncerTest, EachRefusalIsSaidAsTheStripShowsItEvenTheSameAgain) {
  EXPECT_EQ(AfterClick(1, 1), "Invalid move! Try another square.");
  EXPECT_EQ(AfterClick(1, 1), "Invalid move! Try another square.");
  EXPECT_EQ(AfterClick(0, 9), "Invalid move! Try another square.");
  ClickSquare(3, 4);
  announcer.Compose(match);
  EXPECT_EQ(AfterClick(5, 6), "Player2's Move.");
}

TEST_F(TurnAnnouncerTest, PassesAreSaidAsTheStripShowsThem) {
  struct Case {
    const char* what;
    Rows position;
    int row, col;
    const char* said;
  };
  const std::vector<Case> cases{
      {"the person has no square: any click passes", Rows(8, "WWWWWWW."), 1, 8,
       "Pass ! You have no legal move."},
      // White takes the last Black disc: Black has nothing left to play.
      {"the computer is left without a square",
       {"........", "........", "..WB....", "........", "........", "........", "........",
        "........"},
       3,
       5,
       "White E3, 1 turned. Player2 pass ! Move again. White 3, Black 0. Your move for White."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    match.NewGame();
    match.SetFirstPlayer(Player1);
    match.LoadPosition(c.position);
    announcer.Skip(match);
    EXPECT_EQ(AfterClick(c.row, c.col), c.said);
  }
}

TEST_F(TurnAnnouncerTest, APassFromTheMenuIsSaidByItsSide) {
  match.LoadPosition(Rows(8, "WWWWWWW."));
  announcer.Skip(match);
  EXPECT_EQ(After([&] { match.Pass(); }), "White passes.");
}

TEST_F(TurnAnnouncerTest, TheResultBoxSaysTheLastMoveTheResultAndTheFinalScore) {
  // White fills the board and wins.
  match.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB",
                      "BBBBBBBB", "BBBBBBB."});
  announcer.Skip(match);
  const std::string after = AfterClick(8, 8);
  ASSERT_TRUE(match.Over());
  EXPECT_EQ(box, "White H8, 6 turned. You Won! White 39, Black 25.");
  // Once the box is closed: the strip's word, and not the move again.
  EXPECT_EQ(after, "Game Over.");
  EXPECT_EQ(AfterClick(1, 1), "Game Already Over Select Game, New Game.");
}

TEST_F(TurnAnnouncerTest, AComputersLastMoveIsInTheResultBox) {
  match.SetSkill(engine::Skill::Expert);
  match.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "WWWWWWWW", "WWWWWWWW",
                      "WWWWWWWW", "WWWWWWW."});
  match.SetFirstPlayer(Player2);
  announcer.Skip(match);
  random.script = {0.0f, 0.0f};  // the computer's noise, then the clip
  AfterReply();
  ASSERT_TRUE(match.Over());
  EXPECT_EQ(box, "Black H8, 6 turned. The Computer is the Winner. White 25, Black 39.");
}

TEST_F(TurnAnnouncerTest, WhereTheGameStandsAfterUndoANewGameOrAnotherGameReplayed) {
  ClickSquare(3, 4);
  Tick(15);
  announcer.Compose(match);
  ASSERT_EQ(match.History().size(), 2u);
  EXPECT_EQ(After([&] { match.UndoMove(); }), "White 2, Black 2. Your move for White.");
  EXPECT_EQ(match.History().size(), 0u);
  ClickSquare(3, 4);
  announcer.Compose(match);
  EXPECT_EQ(After([&] { match.NewGame(); }), "");  // the computer opens the next game
  const std::string opening = AfterReply();
  EXPECT_EQ(opening, LastMoveSaid() + " White 1, Black 4. Your move for White.");
  // Many turns at once are no news to read out one by one.
  const std::string replayed = After([&] {
    for (int i = 0; i < 4; ++i) {
      const engine::Square square = match.Now().LegalSquares().front();
      ClickSquare(square.row, square.col);
      Tick(15);
    }
  });
  EXPECT_EQ(replayed, "White " + std::to_string(match.Score(Player1)) + ", Black " +
                          std::to_string(match.Score(Player2)) + ". Your move for White.");
}

TEST_F(TurnAnnouncerTest, ASecondPersonIsToldTheirTurnByTheirName) {
  match.ToggleTwoPersonMode();
  announcer.Compose(match);
  EXPECT_EQ(AfterClick(3, 4), "White D3, 1 turned. White 4, Black 1. Player 2's move for Black.");
}

TEST_F(TurnAnnouncerTest, SkippedTurnsAreNotSaidLater) {
  ClickSquare(3, 4);
  Tick(15);
  announcer.Skip(match);
  EXPECT_EQ(announcer.Compose(match), "");
  announcer.StripShown("");  // an emptied strip says nothing
  EXPECT_EQ(announcer.Compose(match), "");
}

}  // namespace
}  // namespace enginetest
