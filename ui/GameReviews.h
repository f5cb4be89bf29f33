// SPDX-License-Identifier: GPL-3.0-or-later
// Game → Review Game: the review of the game on the board, made in the background or read
// with the game, and what the Move List, its graph and the board show of it.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "match/Match.h"
#include "match/record/GameRecord.h"
#include "review/Review.h"
#include "rules/Board.h"

class QWidget;

namespace ui {

class ReviewDialog;

// Holds at most one review: of the game it was made for, whose turns the game on the board
// may share in part (after an undo, or a game played on from a reviewed one). Each turn is
// shown only while every turn up to it is the one reviewed, in a game of the same start.
class GameReviews final : public QObject {
  Q_OBJECT

 public:
  GameReviews(const engine::Match& match, QWidget* window);
  ~GameReviews() override;

  // Reviews the game on the board in a modal box with a progress bar and Cancel, which
  // runs while the search works on threads of its own; the Move List's graph fills in as
  // it goes. True when the review is complete and kept; a cancel keeps the review there was.
  bool ReviewGameOnBoard();
  // Whether a review is running (the box is up).
  bool Running() const { return running_ != nullptr; }
  // Whether there is a review to show, running or kept.
  bool Any() const { return Shown() != nullptr; }

  // A review read with a saved game, or none.
  void Keep(const record::GameRecord& game, std::optional<review::GameReview> review);

  // The review of the turn at `index` of a game of `settings` whose turns are `turns`: the
  // one running, else the one kept; null when it has none for that turn.
  const review::TurnReview* TurnOf(const record::GameSettings& settings,
                                   const std::vector<engine::TurnMade>& turns, size_t index) const;
  // The square the review found best for the turn that led to the position on the board
  // (against the computer: for the person's last turn, which the computer answered), when
  // another move was played there.
  std::optional<engine::Square> BestBeforeNow() const;

  // The text of saved game `game` with its review, as far as the review covers its turns;
  // the game alone when it has none.
  record::Checked<std::string> SavedText(const record::GameRecord& game) const;

 signals:
  // The review shown changed: a turn was reviewed, a review ended or was taken.
  void Changed();

 private:
  struct Kept {
    record::GameRecord game;
    review::GameReview review;
    review::ReviewOptions options;
  };
  // The number of turns from the first that `turns` share with the review's game.
  static size_t Agreeing(const Kept& kept, const record::GameSettings& settings,
                         const std::vector<engine::TurnMade>& turns);
  const Kept* Shown() const;

  const engine::Match& match_;
  QWidget* window_;
  std::optional<Kept> kept_;
  // While a review runs: its snapshot, polled by the box.
  std::unique_ptr<Kept> running_;
};

}  // namespace ui
