// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game: the values, best moves, losses and marks of its turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "ReviewFixtures.h"
#include "match/record/Replay.h"
#include "review/BackgroundReview.h"
#include "review/Review.h"
#include "search/FindMove.h"
#include "search/Position.h"

namespace {

using review::Mark;
using review_test::BlunderGame;
using review_test::BlunderTurn;
using review_test::Game;
using review_test::QuickOptions;

search::Position Before(const record::GameRecord& game, size_t turn) {
  // Entry `turn` is the position before that turn is played, with 0 the start, so the number of
  // moves as `turn` gives the final position.
  const auto snapshots = record::ReplayPositions(game).Value();
  return search::Position::FromRows(snapshots[turn].rows,
                                    snapshots[turn].toMove == record::Colour::Black ? 'B' : 'W');
}

TEST(Review, MarksTheLossesOfFourAndTenDiscs) {
  const struct {
    double loss;
    Mark mark;
  } cases[] = {{0, Mark::None},      {3.9, Mark::None},   {4, Mark::Mistake},
               {9.9, Mark::Mistake}, {10, Mark::Blunder}, {64, Mark::Blunder}};
  // A limit belongs to the heavier mark: 4 is already a mistake and 10 already a blunder, while
  // 3.9 and 9.9 fall just short.
  for (const auto& c : cases) EXPECT_EQ(review::MarkFor(c.loss), c.mark) << c.loss;
}

TEST(Review, FindsTheBlunderTheSolverKnowsWithItsBestMove) {
  const record::GameRecord game = Game(BlunderGame);
  const review::GameReview r = review::ReviewGame(game, QuickOptions(4));
  ASSERT_TRUE(r.complete);
  ASSERT_EQ(r.turns.size(), game.moves.size());

  const review::TurnReview& blunder = r.turns[BlunderTurn];
  EXPECT_TRUE(blunder.valued);
  // Turn 49 is played with 12 empties, within the 14 that QuickOptions has solved, so its values
  // are whole discs and can be compared without a tolerance.
  EXPECT_TRUE(blunder.exact);
  EXPECT_EQ(blunder.mover, record::Colour::White);
  EXPECT_EQ(blunder.played, record::Move::At(2, 2));  // B2
  EXPECT_EQ(blunder.best, record::Move::At(1, 1));    // A1
  EXPECT_EQ(blunder.playedValue, -16);
  EXPECT_EQ(blunder.bestValue, 2);
  // The loss is the best value less the played one, 2 - (-16) = 18, which is past the 10 of a
  // blunder.
  EXPECT_EQ(blunder.loss, 18);
  EXPECT_EQ(blunder.mark, Mark::Blunder);

  // The solver, asked on its own, agrees: A1 is worth +2 and the position after B2 is worth
  // +16 to Black.
  search::Limits exact;
  exact.exact = true;
  const search::SearchResult best = search::FindMove(Before(game, BlunderTurn), exact);
  EXPECT_EQ(best.move, (search::Square{1, 1}));
  EXPECT_EQ(best.score, 2);
  // A score is given for the side to move. After B2 that is Black, so 16 here is the same result
  // as White's -16 above.
  EXPECT_EQ(search::FindMove(Before(game, BlunderTurn + 1), exact).score, 16);

  // From 14 empties on every other move is the solver's own: exact, no loss, no mark.
  for (size_t i = 46; i < r.turns.size(); ++i) {
    if (i == BlunderTurn || r.turns[i].played.pass) continue;
    EXPECT_TRUE(r.turns[i].exact) << "turn " << i + 1;
    EXPECT_EQ(r.turns[i].loss, 0) << "turn " << i + 1;
    EXPECT_EQ(r.turns[i].mark, Mark::None) << "turn " << i + 1;
  }
}

TEST(Review, EveryTurnIsJudgedConsistently) {
  const record::GameRecord game = Game(BlunderGame);
  const review::GameReview r = review::ReviewGame(game, QuickOptions(3));
  const auto snapshots = record::ReplayPositions(game).Value();
  for (size_t i = 0; i < r.turns.size(); ++i) {
    const review::TurnReview& t = r.turns[i];
    SCOPED_TRACE("turn " + std::to_string(i + 1));
    EXPECT_EQ(t.played, game.moves[i]);
    EXPECT_EQ(t.mover, snapshots[i].toMove);
    // A pass leaves nothing to choose between and stays unvalued, so it must be left out before
    // the checks below, which need values.
    if (t.played.pass) {
      EXPECT_FALSE(t.valued);
      continue;
    }
    ASSERT_TRUE(t.valued);
    EXPECT_GE(t.bestValue, t.playedValue);
    EXPECT_NEAR(t.loss, t.bestValue - t.playedValue, 1e-9);
    EXPECT_EQ(t.mark, review::MarkFor(t.loss));
    // A loss of 0 does not mean that the best move was played: another move of equal value loses
    // nothing either, hence the second half of the condition.
    EXPECT_EQ(t.loss == 0, t.played == t.best || t.bestValue == t.playedValue);
  }
}

TEST(Review, TheSameOnOneThreadAsOnSeveral) {
  const record::GameRecord game = Game(BlunderGame);
  // The reviews are compared whole. That works because the limits are a depth and a number of
  // nodes, which do not depend on how the threads are timed.
  EXPECT_EQ(review::ReviewGame(game, QuickOptions(1)), review::ReviewGame(game, QuickOptions(5)));
}

TEST(Review, ACancelledReviewKeepsOnlyTheTurnsFinished) {
  const record::GameRecord game = Game(BlunderGame);
  // The complete review is the measure for the turns that the cancelled one below still finishes.
  const review::GameReview full = review::ReviewGame(game, QuickOptions(2));

  std::atomic<bool> cancel{true};
  const review::GameReview none = review::ReviewGame(game, QuickOptions(2), &cancel);
  EXPECT_FALSE(none.complete);
  for (const auto& t : none.turns) EXPECT_FALSE(t.valued);

  // The flag is still up from the run before and must be lowered, or this review would stop before
  // its first turn.
  cancel = false;
  // This is a plain counter, so the test relies on the callback being run by one thread at a time,
  // and on its last call coming before ReviewGame returns.
  size_t reported = 0;
  const review::GameReview part =
      review::ReviewGame(game, QuickOptions(2), &cancel, [&](size_t, const review::TurnReview&) {
        if (++reported == 5) cancel = true;
      });
  EXPECT_FALSE(part.complete);
  size_t valued = 0;
  for (size_t i = 0; i < part.turns.size(); ++i) {
    if (!part.turns[i].valued) continue;
    ++valued;
    // A turn marked as valued must hold its full result; a search broken off by the cancel may not
    // leave a half-made value behind.
    EXPECT_EQ(part.turns[i], full.turns[i]) << "turn " << i + 1;
  }
  EXPECT_EQ(valued, reported);
  // Turns under way on the two threads may still finish after the fifth report, so the bound is
  // looser than 5, yet far below the game's 60 turns.
  EXPECT_LT(valued, 10u);
}

TEST(Review, ThePositionsValueForPlayerOneCarriesOverPasses) {
  review::GameReview r;
  r.turns.resize(4);
  r.turns[0] = {.valued = true, .moverSide = record::Player::Player1, .playedValue = 3};
  // A turn's value is for its mover: Player 2's +5 is -5 for Player 1.
  r.turns[1] = {.valued = true, .moverSide = record::Player::Player2, .playedValue = 5};
  r.turns[2].played = record::Move::Pass();
  r.turns[2].moverSide = record::Player::Player1;
  // Like the pass before it, this turn has no value. It differs in not being a pass, so the value
  // before it must not be carried over.
  r.turns[3] = {.valued = false, .moverSide = record::Player::Player2};
  EXPECT_EQ(review::ValueForPlayer1After(r, 0), 3);
  EXPECT_EQ(review::ValueForPlayer1After(r, 1), -5);
  EXPECT_EQ(review::ValueForPlayer1After(r, 2), -5);            // a pass changes nothing
  EXPECT_EQ(review::ValueForPlayer1After(r, 3), std::nullopt);  // not reviewed yet
}

TEST(Review, ReviewsTheLargerBoards) {
  for (const int size : {10, 16, 20}) {
    SCOPED_TRACE("size " + std::to_string(size));
    // Eight turns from the start keep the large boards quick. The loop below needs a game without
    // passes, since it expects a value for every turn.
    const record::GameRecord game = review_test::RandomGame(size, 7, 8);
    review::ReviewOptions options = review::DefaultReviewOptions(size);
    options.limits.maxDepth = 2;
    options.threads = 2;
    const review::GameReview r = review::ReviewGame(game, options);
    ASSERT_TRUE(r.complete);
    const auto snapshots = record::ReplayPositions(game).Value();
    for (size_t i = 0; i < r.turns.size(); ++i) {
      const review::TurnReview& t = r.turns[i];
      ASSERT_TRUE(t.valued);
      EXPECT_GE(t.bestValue, t.playedValue);
      // The best move is one of the position's legal squares.
      record::Replayer replayer(game.settings);
      // A new replayer plays the moves before turn `i`, so it stands at the position in which the
      // best move was chosen.
      for (size_t k = 0; k < i; ++k) replayer.Apply(game.moves[k]);
      EXPECT_TRUE(replayer.Board().IsLegal(t.best.row, t.best.col, replayer.ColourToMove()));
      // A move valued as the best loses nothing.
      if (t.played == t.best) {
        EXPECT_EQ(t.loss, 0);
      }
    }
  }
}

}  // namespace

namespace {

TEST(BackgroundReview, EndsWithTheReviewOfTheGameAndEveryTurnDone) {
  const record::GameRecord game = Game(BlunderGame);
  review::BackgroundReview run(game, QuickOptions(3));
  EXPECT_EQ(run.Total(), game.moves.size());
  while (!run.Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(run.Done(), run.Total());
  // The game is reviewed again in the foreground on one thread: running it in the background on
  // three may not change anything in the result.
  EXPECT_EQ(run.Snapshot(), review::ReviewGame(game, QuickOptions(1)));
  EXPECT_TRUE(run.Snapshot().complete);
}

TEST(BackgroundReview, ACancelStopsItAndKeepsTheTurnsDone) {
  const record::GameRecord game = Game(BlunderGame);
  review::ReviewOptions deep = QuickOptions(2);
  deep.limits.maxDepth = 60;  // far longer than the test waits
  deep.limits.nodes = 0;
  review::BackgroundReview run(game, deep);
  // The wait lets the review get under way, so that the cancel meets searches that are already
  // running.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  run.Cancel();
  // Nothing waits between the two calls, so Cancel may return only once the review has stopped.
  // The snapshot and the count below then belong to the same final state.
  EXPECT_TRUE(run.Finished());
  const review::GameReview part = run.Snapshot();
  EXPECT_FALSE(part.complete);
  const size_t valued = static_cast<size_t>(
      std::count_if(part.turns.begin(), part.turns.end(), [](const auto& t) { return t.valued; }));
  // Some turns may be done within the wait, such as those near the end that are solved, so the
  // count has only an upper bound.
  EXPECT_LT(valued, game.moves.size());
  // The equality rests on the game having no passes: a pass can be done without ever being valued.
  EXPECT_EQ(run.Done(), valued);  // the game has no passes
}

}  // namespace
