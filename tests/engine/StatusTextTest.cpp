// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel and the result box say, of games played to the moment they speak of.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "match/Match.h"
#include "presenter/StatusText.h"

namespace enginetest {
namespace {

using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// Hears only how a game ended.
class EndListener final : public engine::MatchListener {
 public:
  // The end stays empty until the match reports one, so a test can tell a game still going on from
  // one that has ended.
  void GameEnded(const engine::EndOfGame& end) override { this->end = end; }
  std::optional<engine::EndOfGame> end;
};

// A started match on 8 x 8 with nobody watching but `listener`.
struct Played {
  Played() : match(random) {
    random.ContinueWithSeed(5);
    match.SetListener(&listener);
    match.StartUp();
    match.SetSkill(engine::Skill::Expert);
  }
  // Stops as soon as the reply timer is off, so a game that ends partway gets no further ticks.
  // The computer replies on the fifteenth tick, which is why the cases ask for 15.
  void Tick(int ticks) {
    for (int i = 0; i < ticks && match.ReplyTimerRunning(); ++i) match.ComputerReplyTick();
  }
  // Declared ahead of the match, which is built from random and is given the listener's address:
  // members are built in this order and destroyed in reverse, so both outlive it.
  ScriptedRandom random;
  EndListener listener;
  engine::Match match;
};

// 56 White discs and an empty last column: White has nothing to turn, and Black has no disc to
// close a line with.
const Rows NobodyCanMove(8, "WWWWWWW.");
const Rows BlackAheadAndNobodyCanMove(8, "BBBBBBB.");
const Rows FullAndTied(8, "WBWBWBWB");
// White's disc on row 8, column 8 turns three discs up the column and three along the diagonal,
// none along the row: 32 + 1 + 6 makes 39 against 25.
const Rows WhiteFillsAndWins{"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
                             "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBB."};
const Rows BlackFillsAndWins{"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                             "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWW."};

TEST(StatusTextTest, TheEndsTitleAndTheResultsText) {
  struct Case {
    const char* name;
    std::function<void(Played&)> play;
    const char* title;  // none: the game goes on
    const char* text;
  };
  const std::vector<Case> cases{
      {"the game goes on", [](Played& p) { p.match.PlaySquare(3, 4); }, nullptr, nullptr},
      {"two passes, Player 1 ahead",
       [](Played& p) {
         // With no legal square, Player 1's click passes wherever it lands; the ticks then bring
         // the computer's own pass, the second in a row.
         p.match.LoadPosition(NobodyCanMove);
         p.match.PlaySquare(1, 1);
         p.Tick(15);
       },
       "Double Forfeit", "You Won!"},
      {"a full board, the computer ahead",
       [](Played& p) {
         p.match.LoadPosition(BlackFillsAndWins);
         // Giving the computer the move also starts the reply timer, without which Tick would
         // return at once.
         p.match.SetFirstPlayer(Player2);
         p.Tick(15);
       },
       "Board Full", "The Computer is the Winner"},
      // Player 1 passes; the board then fills before the computer passes too.
      {"a full board after two passes",
       [](Played& p) {
         p.match.LoadPosition(NobodyCanMove);
         p.match.PlaySquare(1, 1);
         p.match.LoadPosition(FullAndTied);
         p.Tick(15);
       },
       "Board Full", "Tie Game"},
      {"two persons, Player 1 ahead",
       [](Played& p) {
         p.match.ToggleTwoPersonMode();
         p.match.LoadPosition(WhiteFillsAndWins);
         p.match.PlaySquare(8, 8);
       },
       "Board Full", "Player1 Won!"},
      {"two persons, Player 2 ahead",
       [](Played& p) {
         p.match.ToggleTwoPersonMode();
         p.match.LoadPosition(BlackAheadAndNobodyCanMove);
         // The same click twice is two passes, first Player 1's and then Player 2's. Between two
         // persons no ticks are needed.
         p.match.PlaySquare(1, 1);
         p.match.PlaySquare(1, 1);
       },
       "Double Forfeit", "Player2 Won!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new match for each case, so no pass, mode or recorded end carries over to the next.
    Played p;
    c.play(p);
    EXPECT_EQ(p.match.Over(), c.title != nullptr);
    // Must stop the test on a mismatch, because the lines below read the recorded end without
    // checking it again.
    ASSERT_EQ(p.listener.end.has_value(), c.title != nullptr);
    if (c.title == nullptr) continue;
    EXPECT_EQ(engine::EndTitle(*p.listener.end), c.title);
    EXPECT_EQ(engine::ResultText(*p.listener.end), c.text);
  }
}

TEST(StatusTextTest, TheStatusLinesPrintNumbersWithASignPlaceAndATrailingSpace) {
  // Eleven moves between two persons bring the game to turn 12.
  Played p;
  p.match.ToggleTwoPersonMode();
  for (int move = 0; move < 11; ++move) {
    const std::vector<engine::Square> legal = p.match.Now().LegalSquares();
    // Guards front() below, which may not be called on an empty list.
    ASSERT_FALSE(legal.empty());
    p.match.PlaySquare(legal.front().row, legal.front().col);
  }
  ASSERT_EQ(p.match.TurnNumber(), 12);
  // White (Player 1) 30 discs, Black 23.
  p.match.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWW..", "BBBBBBBB", "BBBBBBBB",
                        "BBBBBBB.", "........"});
  // Loading the position replaced the discs but not the turn number, so the panel still says 12;
  // this call settles whose move it speaks of.
  p.match.SetFirstPlayer(Player1);
  EXPECT_EQ(engine::TurnLines(p.match),
            (std::vector<std::string>{"Turn #  12 ", "", " Your move for White",
                                      " (point and click on desired square)"}));
  p.match.SetFirstPlayer(Player2);
  EXPECT_EQ(engine::TurnLines(p.match),
            (std::vector<std::string>{"Turn #  12 ", "", " Computer's move for Black"}));
  // 30 - 23 = 7, printed as " 7 ". The blank kept for the sign follows the one after "=", hence
  // two blanks before the digit.
  EXPECT_EQ(engine::ScoreDifferenceLines(p.match),
            (std::vector<std::string>{"", "", " Score Difference =  7 "}));
  // A minus sign takes the place that is otherwise blank, and the trailing blank is there either
  // way.
  EXPECT_EQ(engine::PrintedNumber(-3), "-3 ");
  EXPECT_EQ(engine::PrintedNumber(0), " 0 ");
}

}  // namespace
}  // namespace enginetest
