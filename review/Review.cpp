// SPDX-License-Identifier: GPL-3.0-or-later
// Reviewing a game: its positions replayed, each valued move by move on a pool of threads.
#include "review/Review.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "match/record/Replay.h"
#include "search/LargeBoardWeights.h"
#include "search/MoveValues.h"
#include "search/PatternWeights.h"
#include "search/Position.h"

namespace review {

namespace {

// The hand-weighted evaluation has no unit of discs; this is the scale that fits it best to
// the exact scores of tests/data/eval-20-empties.txt (docs/MASTER-STRENGTH.md).
constexpr double HandWeightedDiscsPerUnit = 0.0386;

bool LearnedOn(int boardSize) {
  if (boardSize == 8) return search::BuiltInWeights() != nullptr;
  return search::BuiltInLargeWeights(boardSize) != nullptr;
}

int Empties(const record::Snapshot& s) {
  int empties = 0;
  for (const std::string& row : s.rows)
    empties += static_cast<int>(std::count(row.begin(), row.end(), '.'));
  return empties;
}

search::Position SearchPosition(const record::Snapshot& s) {
  return search::Position::FromRows(s.rows, s.toMove == record::Colour::Black ? 'B' : 'W');
}

double Tenths(double discs) {
  return std::round(discs * 10) / 10;
}

// The turn's review from the values of every move of the position it was played in.
TurnReview Judge(const record::Move& played, const search::MoveValues& values, int boardSize) {
  TurnReview turn;
  turn.played = played;
  const auto it = std::find_if(values.moves.begin(), values.moves.end(), [&](const auto& v) {
    return v.move.row == played.row && v.move.col == played.col;
  });
  if (values.moves.empty() || it == values.moves.end()) return turn;
  const search::MoveValue& best = values.moves.front();
  turn.valued = true;
  turn.best = record::Move::At(best.move.row, best.move.col);
  // Rounded to the tenth of a disc that the review's text shows, so that a mark read back
  // is the mark written.
  turn.bestValue = Tenths(ScoreInDiscs(best.score, best.exact, boardSize));
  turn.playedValue = Tenths(ScoreInDiscs(it->score, it->exact, boardSize));
  turn.loss = std::max(0.0, Tenths(turn.bestValue - turn.playedValue));
  turn.exact = values.exact;
  turn.depth = values.depth;
  turn.mark = MarkFor(turn.loss);
  return turn;
}

}  // namespace

Mark MarkFor(double loss) {
  if (loss >= BlunderLoss) return Mark::Blunder;
  if (loss >= MistakeLoss) return Mark::Mistake;
  return Mark::None;
}

double ScoreInDiscs(int32_t score, bool exact, int boardSize) {
  if (exact) return score;
  if (LearnedOn(boardSize)) return score / 100.0;
  return score * HandWeightedDiscsPerUnit;
}

std::optional<double> ValueForPlayer1After(const GameReview& review, size_t turn) {
  for (size_t t = std::min(turn + 1, review.turns.size()); t-- > 0;) {
    const TurnReview& r = review.turns[t];
    if (!r.valued) {
      if (r.played.pass) continue;
      return std::nullopt;  // a move not (yet) reviewed: its value is unknown
    }
    return r.moverSide == record::Player::Player1 ? r.playedValue : -r.playedValue;
  }
  return std::nullopt;
}

unsigned UsableCores() {
  // The cores this process may run on (taskset narrows them), not all the machine's.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    return std::max(1, CPU_COUNT(&set));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

ReviewOptions DefaultReviewOptions(int boardSize) {
  ReviewOptions options;
  options.threads = UsableCores();
  options.limits.learnedEvaluation = true;
  options.limits.builtInLargeWeights = true;  // discs on 10 x 10 as on 8 x 8
  options.limits.tableMegabytes = 16;
  // Plies of the middle-game search: deep enough on 8 x 8 to see most tactical losses, and
  // less on the larger boards, where every position has many more moves to value.
  options.limits.maxDepth = boardSize == 8 ? 10 : boardSize == 10 ? 6 : 4;
  // The search values every move exactly from this many empties on by itself.
  options.exactEmpties = boardSize == 8 ? 20 : boardSize == 10 ? 18 : boardSize == 16 ? 16 : 14;
  return options;
}

GameReview ReviewGame(const record::GameRecord& game, const ReviewOptions& options,
                      const std::atomic<bool>* cancel, const ReviewProgress& progress) {
  const auto positions = record::ReplayPositions(game);
  if (!positions) throw std::invalid_argument(positions.Error().Text());
  const std::vector<record::Snapshot>& snapshots = positions.Value();
  const int size = game.settings.boardSize;

  GameReview review;
  review.turns.resize(game.moves.size());
  record::Player side = game.settings.firstPlayer;
  for (size_t i = 0; i < game.moves.size(); ++i) {
    TurnReview& t = review.turns[i];
    t.played = game.moves[i];
    t.moverSide = side;
    t.mover = game.settings.ColourOf(side);
    side = engine::Other(side);
  }

  // The positions the search solves take the longest, the more empties the longer: they go
  // first, so that no thread is left with one of them while the others have finished.
  std::vector<size_t> order(game.moves.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto cost = [&](size_t i) {
    const int empties = Empties(snapshots[i]);
    return empties <= options.exactEmpties ? 1000 + empties : 0;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return cost(a) > cost(b); });

  std::atomic<size_t> next{0};
  std::mutex reporting;
  const auto work = [&] {
    while (!(cancel && cancel->load())) {
      const size_t taken = next.fetch_add(1);
      if (taken >= order.size()) return;
      const size_t i = order[taken];
      if (game.moves[i].pass) continue;
      search::Limits limits = options.limits;
      if (Empties(snapshots[i]) <= options.exactEmpties) {
        // Solved to the end, whatever budget the other positions have.
        limits.exact = true;
        limits.nodes = 0;
        limits.seconds = 0;
      }
      const search::MoveValues values =
          search::ValueEveryMove(SearchPosition(snapshots[i]), limits, cancel);
      if (values.cancelled) return;
      TurnReview judged = Judge(game.moves[i], values, size);
      const std::lock_guard lock(reporting);
      TurnReview& t = review.turns[i];
      judged.mover = t.mover;
      judged.moverSide = t.moverSide;
      t = judged;
      if (progress) progress(i, t);
    }
  };
  const unsigned threads = std::clamp<unsigned>(
      options.threads, 1, static_cast<unsigned>(std::max<size_t>(1, game.moves.size())));
  {
    std::vector<std::jthread> pool;
    for (unsigned k = 1; k < threads; ++k) pool.emplace_back(work);
    work();
  }
  review.complete = std::all_of(review.turns.begin(), review.turns.end(),
                                [](const TurnReview& t) { return t.valued || t.played.pass; });
  return review;
}

}  // namespace review
