// SPDX-License-Identifier: GPL-3.0-or-later
// The review of the game on the board: made in its box, kept, matched turn by turn.
#include "ui/GameReviews.h"

#include <QWidget>

#include "match/record/SavedGameFormat.h"
#include "review/ReviewText.h"
#include "ui/ReviewDialog.h"
#include "ui/SavedGames.h"

namespace ui {

namespace {

// A pass is built without the turn's row and col, so whatever they hold cannot affect the
// comparison in Agreeing.
record::Move MoveOf(const engine::TurnMade& turn) {
  return turn.pass ? record::Move::Pass() : record::Move::At(turn.row, turn.col);
}

}  // namespace

GameReviews::GameReviews(const engine::Match& match, QWidget* window)
    : QObject(window), match_(match), window_(window) {}

GameReviews::~GameReviews() = default;

bool GameReviews::ReviewGameOnBoard() {
  if (running_) return false;
  const record::GameRecord game = RecordOf(match_);
  if (game.moves.empty()) return false;
  running_ = std::make_unique<Kept>();
  running_->game = game;
  running_->options = review::DefaultReviewOptions(game.settings.boardSize);
  // Agreeing counts no further than review.turns reaches, so there is one slot per move from the
  // start, before the first snapshot arrives.
  running_->review.turns.resize(game.moves.size());
  ReviewDialog box(game, running_->options, window_);
  connect(&box, &ReviewDialog::Progressed, this, [this, &box] {
    running_->review = box.Snapshot();
    emit Changed();
  });
  const bool complete = box.Run();
  if (complete) {
    running_->review = box.Snapshot();
    kept_ = std::move(*running_);
  }
  // Dropped before Changed goes out, because Shown prefers running_: listeners then find the new
  // review in kept_, or after a cancel the one that was there before.
  running_.reset();
  emit Changed();
  return complete;
}

// Without a review, the one kept so far is dropped. The options are the defaults for the game's
// board size, not read from the caller.
void GameReviews::Keep(const record::GameRecord& game, std::optional<review::GameReview> review) {
  if (review) {
    kept_ = Kept{game, std::move(*review), review::DefaultReviewOptions(game.settings.boardSize)};
  } else {
    kept_.reset();
  }
  emit Changed();
}

const GameReviews::Kept* GameReviews::Shown() const {
  if (running_) return running_.get();
  return kept_ ? &*kept_ : nullptr;
}

// Settings that differ give 0. Otherwise counting stops at the first difference: if turns 0 to 2
// match and turn 3 does not, the result is 3, and TurnOf answers for indexes 0 to 2 only, even if
// later moves match again.
size_t GameReviews::Agreeing(const Kept& kept, const record::GameSettings& settings,
                             const std::vector<engine::TurnMade>& turns) {
  if (!(kept.game.settings == settings)) return 0;
  const size_t most = std::min({turns.size(), kept.game.moves.size(), kept.review.turns.size()});
  size_t n = 0;
  while (n < most && MoveOf(turns[n]) == kept.game.moves[n]) ++n;
  return n;
}

const review::TurnReview* GameReviews::TurnOf(const record::GameSettings& settings,
                                              const std::vector<engine::TurnMade>& turns,
                                              size_t index) const {
  const Kept* shown = Shown();
  if (shown == nullptr || index >= Agreeing(*shown, settings, turns)) return nullptr;
  const review::TurnReview& t = shown->review.turns[index];
  return t.valued ? &t : nullptr;
}

std::optional<engine::Square> GameReviews::BestBeforeNow() const {
  const std::vector<engine::TurnMade> turns = match_.TurnsMade();
  if (turns.empty()) return std::nullopt;
  const record::GameSettings settings = RecordOf(match_).settings;
  size_t index = turns.size() - 1;
  // Against the computer the board stops only before the person's moves, so the turn shown
  // is the computer's answer: the ring is for the person's move before it.
  if (settings.player2 != record::Person) {
    // Walks back to the person's last turn: with Black the person and discs Black, White, Black,
    // White, index goes from 3 to 2.
    const char person =
        settings.player1Colour == record::Colour::Black ? engine::BlackMark : engine::WhiteMark;
    while (index > 0 && turns[index].disc != person) --index;
    // The loop stops at index 0 without testing it, so a game where only the computer has moved
    // yet ends here.
    if (turns[index].disc != person) return std::nullopt;
  }
  const review::TurnReview* t = TurnOf(settings, turns, index);
  if (t == nullptr || t->best == t->played || t->loss <= 0) return std::nullopt;
  return engine::Square{static_cast<int16_t>(t->best.row), static_cast<int16_t>(t->best.col)};
}

// Reads kept_ and not Shown, so a review still running is never written.
record::Checked<std::string> GameReviews::SavedText(const record::GameRecord& game) const {
  if (!kept_) return record::WriteGame(game);
  const size_t n = [&] {
    const record::GameRecord& reviewed = kept_->game;
    if (!(reviewed.settings == game.settings)) return size_t{0};
    size_t k = 0;
    while (k < game.moves.size() && k < reviewed.moves.size() && game.moves[k] == reviewed.moves[k])
      ++k;
    return k;
  }();
  if (n == 0) return record::WriteGame(game);
  // Works on a copy, so kept_ stays whole: with 40 turns reviewed and the first 20 shared, 20 are
  // written and kept_ still has 40.
  review::GameReview part = kept_->review;
  part.turns.resize(n);
  return review::WriteReviewedGame(game, part, kept_->options);
}

}  // namespace ui
