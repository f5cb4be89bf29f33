// SPDX-License-Identifier: GPL-3.0-or-later
// A review's lines, and the block a saved game keeps it in, written and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ReviewFixtures.h"
#include "match/record/SavedGameFormat.h"
#include "review/ReviewText.h"

namespace {

using review_test::BlunderGame;
using review_test::BlunderTurn;
using review_test::Game;
using review_test::QuickOptions;

// What the block keeps of a turn: neither the depth nor whether it was solved.
review::GameReview AsKept(review::GameReview r) {
  // The review comes in by value, so the one that BlunderReview shares between the tests keeps its
  // depths and exact flags.
  for (auto& t : r.turns) {
    t.exact = false;
    t.depth = 0;
  }
  return r;
}

// The review is made at the first call and shared after that, as it is the slow part of these
// tests. It is handed out const: a test that wants to change it takes a copy.
const review::GameReview& BlunderReview() {
  static const review::GameReview r = review::ReviewGame(Game(BlunderGame), QuickOptions(4));
  return r;
}

TEST(ReviewText, ATurnIsOneLineOfItsNumberMoveValuesLossAndMark) {
  using record::Move;
  // The index counts from 0 and the line from 1, so 48 is written as 49. Values carry a sign and
  // the loss does not. A turn without a mark ends after its loss, a pass is only number, colour
  // and "pass", and a value of -0.0 must come out as "+0.0".
  const struct {
    review::TurnReview turn;
    size_t index;
    const char* line;
  } cases[] = {
      {{.valued = true,
        .mover = record::Colour::White,
        .played = Move::At(2, 2),
        .best = Move::At(1, 1),
        .playedValue = -16,
        .bestValue = 2,
        .loss = 18,
        .mark = review::Mark::Blunder},
       48,
       "49 White B2 -16.0 A1 +2.0 18.0 blunder"},
      {{.valued = true,
        .mover = record::Colour::Black,
        .played = Move::At(5, 6),
        .best = Move::At(3, 4),
        .playedValue = 0.5,
        .bestValue = 4.5,
        .loss = 4,
        .mark = review::Mark::Mistake},
       0,
       "1 Black F5 +0.5 D3 +4.5 4.0 mistake"},
      {{.valued = true,
        .mover = record::Colour::Black,
        .played = Move::At(20, 20),
        .best = Move::At(20, 20),
        .playedValue = -1.2,
        .bestValue = -1.2},
       9,
       "10 Black T20 -1.2 T20 -1.2 0.0"},
      {{.mover = record::Colour::White, .played = Move::Pass()}, 29, "30 White pass"},
      {{.valued = true,
        .mover = record::Colour::White,
        .played = Move::At(1, 1),
        .best = Move::At(1, 8),
        .playedValue = -0.0,
        .bestValue = 0},
       3,
       "4 White A1 +0.0 H1 +0.0 0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(review::TurnLine(c.index, c.turn), c.line);
}

TEST(ReviewText, AReviewedGameReadsBackWithItsReview) {
  const record::GameRecord game = Game(BlunderGame);
  const auto text = review::WriteReviewedGame(game, BlunderReview(), QuickOptions(1));
  ASSERT_TRUE(text) << text.Error().Text();
  // The '#' in front is what makes the block a run of comments to the game's reader.
  EXPECT_NE(text.Value().find("#review 49 White B2 -16.0 A1 +2.0 18.0 blunder\n"),
            std::string::npos);

  // The game's own reader, the one every version has, takes the game and skips the block.
  const auto read = record::ReadGame(text.Value());
  ASSERT_TRUE(read) << read.Error().Text();
  EXPECT_EQ(read.Value(), game);

  const auto kept = review::ReadReview(text.Value(), read.Value());
  // There are two questions here: the outer result fails when a block is damaged, and the optional
  // inside it is empty when the text has no block.
  ASSERT_TRUE(kept) << kept.Error().Text();
  ASSERT_TRUE(kept.Value().has_value());
  // The block writes values with one decimal, so this equality also needs the review's values to
  // have no finer digits.
  EXPECT_EQ(*kept.Value(), AsKept(BlunderReview()));
  EXPECT_EQ(kept.Value()->turns[BlunderTurn].mark, review::Mark::Blunder);
}

TEST(ReviewText, AGameWithoutAReviewHasNone) {
  const record::GameRecord game = Game(BlunderGame);
  // A plain saved game is not an error: the read succeeds and the optional is empty.
  const auto kept = review::ReadReview(record::WriteGame(game).Value(), game);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept.Value().has_value());
}

TEST(ReviewText, AReviewOfTheFirstTurnsOnlyIsKeptAsSuch) {
  const record::GameRecord game = Game(BlunderGame);
  review::GameReview part = BlunderReview();
  // Index 10 is the eleventh turn, so ten turns are kept. The later ones still have values in
  // `part`, but the block ends at the first turn without one.
  part.turns[10].valued = false;  // as a review cancelled there
  part.complete = false;
  const std::string text = review::WriteReviewedGame(game, part, QuickOptions(1)).Value();
  const auto kept = review::ReadReview(text, game);
  ASSERT_TRUE(kept) << kept.Error().Text();
  ASSERT_EQ(kept.Value()->turns.size(), 10u);
  EXPECT_FALSE(kept.Value()->complete);
}

// The block's lines of the blunder game with one line changed.
std::string WithLine(const std::string& from, const std::string& to) {
  std::string text =
      review::WriteReviewedGame(Game(BlunderGame), BlunderReview(), QuickOptions(1)).Value();
  const size_t at = text.find(from);
  // This is an EXPECT because an ASSERT cannot be used in a function that returns a value. If
  // `from` is not found, replace then throws std::out_of_range, so an unchanged text cannot reach
  // a test.
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(ReviewText, ADamagedBlockIsRefusedNamingItsLine) {
  const std::string blunder = "#review 49 White B2 -16.0 A1 +2.0 18.0 blunder\n";
  // Each case spoils one thing and leaves the rest in agreement. The loss of 8.0 is marked
  // "mistake", as 8 discs should be, so only the sum 2 - (-16) = 18 is wrong. A line without its
  // mark is judged as wrongly marked, since the mark may be absent from a line, while one cut off
  // after the best move has too few words.
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"#review version 1\n", "#review version 2\n",
       "the review: expected \"#review version 1\", the only version known"},
      {blunder, "#review 50 White B2 -16.0 A1 +2.0 18.0 blunder\n",
       "the review: expected the review of turn 49, as \"#review 49 White ...\""},
      {blunder, "#review 49 Black B2 -16.0 A1 +2.0 18.0 blunder\n",
       "the review: turn 49 was White's"},
      {blunder, "#review 49 White A1 -16.0 A1 +2.0 18.0 blunder\n",
       "the review: turn 49 was B2, not A1"},
      {blunder, "#review 49 White B2 -16.0 H8 +2.0 18.0 blunder\n",
       "the review: the best move H8 is not a legal move there"},
      {blunder, "#review 49 White B2 -16.0 A1 +2.0 8.0 mistake\n",
       "the review: the loss 8.0 is not the best value less the value"},
      {blunder, "#review 49 White B2 -16.0 A1 +2.0 18.0 mistake\n",
       "the review: a loss of 18.0 discs is marked \"blunder\""},
      {blunder, "#review 49 White B2 -16.0 A1 +2.0 18.0\n",
       "the review: a loss of 18.0 discs is marked \"blunder\""},
      {blunder, "#review 49 White B2 -16 A1 2.0 18.0 blunder\n",
       "the review: a value is a number of discs, as +2.5 or 3.0"},
      {blunder, "#review 49 White B2 -16.0 A1\n",
       "the review: expected the turn, colour, move, value, best move, best value, loss and "
       "mark"},
      {blunder, "#review 49 White B2 -16.0 A1 +2.0 18.0 blunder\n# a note\n",
       "the review: expected a turn's review or \"#review end\""},
      {"#review end\n", "", "the review: the file ends before \"#review end\""},
  };
  const record::GameRecord game = Game(BlunderGame);
  for (const auto& c : cases) {
    const std::string text = WithLine(c.from, c.to);
    // The game itself still reads: an older Tavolen opens it without the review.
    ASSERT_TRUE(record::ReadGame(text)) << c.to;
    const auto kept = review::ReadReview(text, game);
    ASSERT_FALSE(kept) << c.to;
    // The message is compared without the line number, which the error holds in a field of its
    // own.
    EXPECT_EQ(kept.Error().message, c.message) << c.to;
    // The game takes up the first 70 lines: 7 of heading, a blank one, 60 moves, another blank one
    // and the result. An error in the block must therefore name a later line.
    EXPECT_GT(kept.Error().line, 70) << c.to;
  }
}

TEST(ReviewText, TheReviewHasNoMoreTurnsThanTheGame) {
  record::GameRecord game = Game(BlunderGame);
  const std::string text =
      review::WriteReviewedGame(game, BlunderReview(), QuickOptions(1)).Value();
  // The game is shortened only after the text is written, so the block's first 20 turns agree with
  // it and the twenty-first has no move to belong to.
  game.moves.resize(20);
  const auto kept = review::ReadReview(text, game);
  ASSERT_FALSE(kept);
  EXPECT_EQ(kept.Error().message, "the review: the review has more turns than the game (20)");
}

TEST(ReviewText, AFileIsReadWithItsReviewOrRefusedAsAGameIs) {
  const auto dir = std::filesystem::temp_directory_path() / "tavolen-review-text-test";
  std::filesystem::create_directories(dir);
  const auto path = dir / "reviewed.txt";
  {
    // The stream must be closed by the end of the block before the file is read. The same holds
    // for the second one, which replaces the file's contents, since opening for output empties it.
    std::ofstream out(path, std::ios::binary);
    out << review::WriteReviewedGame(Game(BlunderGame), BlunderReview(), QuickOptions(1)).Value();
  }
  const auto read = review::ReadReviewedGameFile(path);
  ASSERT_TRUE(read) << read.Error().Text();
  ASSERT_TRUE(read.Value().review.has_value());
  EXPECT_EQ(*read.Value().review, AsKept(BlunderReview()));

  {
    std::ofstream out(path, std::ios::binary);
    out << "Tavolen saved game, version 1\nBoard: 13x13\n";
  }
  const auto bad = review::ReadReviewedGameFile(path);
  ASSERT_FALSE(bad);
  // The expected text is taken from the game's own reader for the same file, so the two readers
  // must agree on the wording whatever it is.
  EXPECT_EQ(bad.Error().Text(), record::ReadGameFile(path).Error().Text());
  EXPECT_FALSE(review::ReadReviewedGameFile(dir / "missing.txt"));
  std::filesystem::remove_all(dir);
}

}  // namespace
