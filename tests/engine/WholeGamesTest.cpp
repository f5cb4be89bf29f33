// SPDX-License-Identifier: GPL-3.0-or-later
// Complete games on every board size, checking after every event that what is shown matches the
// board.
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"
#include "match/SelfPlay.h"

namespace enginetest {
namespace {

using engine::Player1;
using engine::Player2;

// One parameter of the suite. The seed feeds both the engine's random source and the person's
// choice of squares, so a failing case repeats exactly.
struct GameCase {
  int16_t size;
  std::optional<engine::Skill> skill;  // none: two-person mode
  uint32_t seed;
};

// Gives the trace text and, with its punctuation replaced, the test's name, so two cases must
// never describe themselves alike.
std::string Describe(const GameCase& tc) {
  return std::to_string(tc.size) + "x" + std::to_string(tc.size) +
         (!tc.skill ? " two-person" : " skill " + std::to_string(static_cast<int>(*tc.skill))) +
         " seed " + std::to_string(tc.seed);
}

class WholeGameTest : public GameFixture, public ::testing::WithParamInterface<GameCase> {
 protected:
  // The scores and the captions last shown against the discs, their sum, the frame, the
  // marks, and one turn per move made.
  void ExpectBooksMatchTheBoard(const std::string& after) {
    // The ASSERT macros below return only from this helper, so the caller has to look for a fatal
    // failure itself.
    SCOPED_TRACE(after);
    const engine::Board& cells = match.Cells();
    const int edge = cells.Edge();
    engine::PerPlayer<int> discs;
    // Both loops include 0 and edge, because the frame is stored in the same grid; the playable
    // squares lie strictly between.
    for (int r = 0; r <= edge; ++r) {
      for (int c = 0; c <= edge; ++c) {
        const char mark = cells(r, c);
        const bool frame = r == 0 || c == 0 || r == edge || c == edge;
        if (frame) {
          ASSERT_EQ(mark, 'x') << r << "," << c;
          continue;
        }
        ASSERT_TRUE(mark == '.' || mark == 'B' || mark == 'W') << r << "," << c;
        for (engine::Player p : {Player1, Player2}) {
          if (mark == match.Disc(p)) ++discs[p];
        }
      }
    }
    ASSERT_EQ(match.Score(Player1), discs[Player1]);
    ASSERT_EQ(match.Score(Player2), discs[Player2]);
    // The log holds only what was shown since the last Clear. A label not redrawn keeps its
    // earlier caption, so a score that changed without being shown again fails below. For
    // "score:Player 1=2" the '=' is at index 14 and the caption is "2".
    for (const std::string& call : view.Calls({"score"})) {
      const size_t equals = call.find('=');
      const bool one = call.compare(0, equals, "score:Player 1") == 0;
      captions[one ? Player1 : Player2] = call.substr(equals + 1);
    }
    view.Clear();
    ASSERT_EQ(captions[Player1], std::to_string(discs[Player1]));
    ASSERT_EQ(captions[Player2], std::to_string(discs[Player2]));
    ASSERT_EQ(match.Now().DiscsOnBoard(), discs[Player1] + discs[Player2]);
    // Every move adds exactly one disc.
    ASSERT_EQ(match.TurnNumber(), 1 + match.Now().DiscsOnBoard() - 4);
  }

  // Asks the match's own judgement of each square, row by row; an empty result means the player to
  // move can only pass.
  std::vector<std::pair<int, int>> LegalSquares() {
    std::vector<std::pair<int, int>> squares;
    for (int16_t r = 1; r <= match.BoardSize(); ++r) {
      for (int16_t c = 1; c <= match.BoardSize(); ++c) {
        if (match.Judge({r, c}).value > engine::NoMoveValue) squares.emplace_back(r, c);
      }
    }
    return squares;
  }

  // A person's release: a random legal square, or anywhere when there is none.
  void PersonClicks(std::mt19937& chooser) {
    const auto squares = LegalSquares();
    std::pair<int, int> square{1, 1};
    if (!squares.empty()) {
      // The upper bound is inclusive, and size() - 1 would wrap round on an empty list, hence the
      // check above.
      square = squares[std::uniform_int_distribution<size_t>(0, squares.size() - 1)(chooser)];
    }
    ClickSquare(square.first, square.second);
  }

  // The caption each score label was given last.
  engine::PerPlayer<std::string> captions;
};

TEST_P(WholeGameTest, PlaysToTheEndWithConsistentBooks) {
  const GameCase tc = GetParam();
  SCOPED_TRACE(Describe(tc));
  random.ContinueWithSeed(tc.seed);
  std::mt19937 chooser(tc.seed);
  if (!tc.skill) {
    match.ToggleTwoPersonMode();
  } else {
    match.SetSkill(*tc.skill);
  }
  match.SetBoardSize(tc.size);
  int results = 0;
  // Counts the announcements of a result, so that a game ending twice, or without a word, is
  // caught after the loop.
  view.onResult = [&] { ++results; };

  int events = 0;
  while (!match.Over()) {
    // Ends a game that makes no progress. On 8x8 the limit is 256, while only 60 squares are free
    // at the start and two passes in a row finish the game.
    ASSERT_LT(++events, 4 * tc.size * tc.size) << "the game does not end";
    // Without a skill Player 2 is a person too, and both sides are played by clicks.
    const bool computerToMove = match.ToMove() == Player2 && tc.skill.has_value();
    if (computerToMove) {
      ASSERT_TRUE(match.ReplyTimerRunning());
      Tick(15);
    } else {
      PersonClicks(chooser);
    }
    ExpectBooksMatchTheBoard("event " + std::to_string(events));
    // Stops at the first broken event; otherwise the loop would play on and bury it under later
    // failures.
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(match.Now().Full() || match.Now().Passes() > 1);
}

// The two runs get different seeds, 0 and 1, so equal final boards show that chance has no part in
// the play.
TEST(SelfPlay, ExpertAgainstExpertIsTheSameGameEveryTime) {
  std::vector<std::string> finals;
  for (int run = 0; run < 2; ++run) {
    ScriptedRandom random;
    random.ContinueWithSeed(static_cast<uint32_t>(run));  // noise is 0 at this skill
    engine::Match match(random);                          // nobody listening
    match.StartUp();
    engine::SelfPlay play(match);
    play.SetSkills(engine::Skill::Expert, engine::Skill::Expert);
    const int turns = play.PlayToEnd();
    EXPECT_TRUE(match.Over());
    EXPECT_GE(turns, 30);  // a real game, not an early double pass
    std::string final;
    for (int r = 1; r <= 8; ++r) {
      for (int c = 1; c <= 8; ++c) final += match.Cells()(r, c);
    }
    finals.push_back(final);
  }
  EXPECT_EQ(finals[0], finals[1]);
}

std::vector<GameCase> AllGames() {
  std::vector<GameCase> cases;
  for (int16_t size : engine::SupportedSizes) {
    // Adding ten times the size gives each size its own seeds: 81 and 82 for 8x8, 201 and 202 for
    // 20x20.
    for (uint32_t seed : {1u, 2u}) cases.push_back({size, std::nullopt, seed + 10u * size});
    for (const engine::Skill skill : engine::NoiseSkills) {
      for (uint32_t seed : {1u, 2u}) cases.push_back({size, skill, seed + 10u * size});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EverySizeAndSkill, WholeGameTest, ::testing::ValuesIn(AllGames()),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores here: "8x8
                           // two-person seed 81" becomes "8x8_two_person_seed_81".
                           std::string name = Describe(info.param);
                           for (char& ch : name) {
                             // The cast matters because isalnum is undefined for a negative char.
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace enginetest
