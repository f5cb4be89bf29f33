// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a record's turns from its start, each checked against the rules.
#include "match/record/Replay.h"

#include <algorithm>

#include "match/record/RecordText.h"
#include "text/TextCatalog.h"

namespace record {

// Judges a game by playing it out on a RulesBoard. ReplayAll checks the settings, builds a
// Replayer and gives it one move after another until the first fault; ReplayPositions collects a
// snapshot of each position on the way, and ResultOf reads only the last one. Replayer keeps the
// board, the side to move and the run of passes in step, and Apply is where they change, after its
// checks have passed.
std::optional<std::string> SettingsProblem(const GameSettings& settings) {
  if (!IsBoardSize(settings.boardSize)) {
    //: %1 is a number of squares along a side.
    return engine::Filled(
        engine::Translated("record::Replay", "the board size %1 is not one of 8, 10, 16 and 20"),
        {std::to_string(settings.boardSize)});
  }
  const auto blacks = std::count(settings.centre.begin(), settings.centre.end(), Colour::Black);
  if (blacks != 2)
    return engine::Translated("record::Replay",
                              "the four centre discs must be two black and two white");
  if (settings.opening == Opening::Modern && settings.centre != ModernCentre) {
    return engine::Translated(
        "record::Replay",
        "a modern opening starts with Black on the upper-left and lower-right centre squares");
  }
  return std::nullopt;
}

Replayer::Replayer(const GameSettings& settings)
    : settings_(settings),
      board_(settings.boardSize, settings.centre),
      toMove_(settings.firstPlayer) {}

std::optional<std::string> Replayer::Apply(const Move& move) {
  const Colour mover = ColourToMove();
  const std::string who = ColourShown(mover);
  if (Over()) return engine::Translated("record::Replay", "the game is already over");
  if (move.pass) {
    // A pass is legal only when the mover has no square, and the message names one that disproves
    // it.
    if (const auto square = board_.FirstLegalSquare(mover)) {
      //: %1 is a colour ("Black"), %2 a square it can play ("E3").
      return engine::Filled(engine::Translated("record::Replay", "%1 may not pass: it can play %2"),
                            {who, SquareName(square->row, square->col)});
    }
    ++passesInARow_;
  } else {
    const int size = board_.Size();
    // This must come before IsLegal, since RulesBoard takes only squares that lie on the board.
    if (move.row < 1 || move.row > size || move.col < 1 || move.col > size) {
      //: %1 is the square's row, %2 its column, both numbers.
      return engine::Filled(
          engine::Translated("record::Replay", "the square (%1, %2) is off the board"),
          {std::to_string(move.row), std::to_string(move.col)});
    }
    if (!board_.IsLegal(move.row, move.col, mover)) {
      //: %1 is a square ("E3"), %2 a colour ("Black").
      return engine::Filled(engine::Translated("record::Replay", "%1 is not a legal move for %2"),
                            {SquareName(move.row, move.col), who});
    }
    board_.Play(move.row, move.col, mover);
    // Only passes in a row end a game, so a disc clears the count: pass, disc, pass leaves it at
    // 1.
    passesInARow_ = 0;
  }
  toMove_ = engine::Other(toMove_);
  return std::nullopt;
}

GameResult Replayer::Result() const {
  // The counts are filled in for an unfinished game too; only the outcome waits for Over().
  GameResult result{Outcome::Unfinished, board_.Count(Colour::Black), board_.Count(Colour::White)};
  if (!Over()) return result;
  if (result.black == result.white) {
    result.outcome = Outcome::Tie;
    return result;
  }
  const Colour winner = result.black > result.white ? Colour::Black : Colour::White;
  // The discs decide the colour, and the settings say who played it: at 33-31 for Black with
  // Player 1 as White, the outcome is Player2Won.
  result.outcome = settings_.player1Colour == winner ? Outcome::Player1Won : Outcome::Player2Won;
  return result;
}

namespace {

// Replays every turn of `game`, handing each position to `see`; the first fault ends it.
template <class See>
std::optional<RecordError> ReplayAll(const GameRecord& game, See see,
                                     std::optional<Replayer>& replayer) {
  // The settings are checked first because a Replayer may be built only from ones that pass.
  if (auto problem = SettingsProblem(game.settings)) return RecordError{0, *problem};
  replayer.emplace(game.settings);
  // The start counts as a position, so a game of 3 turns calls `see` 4 times.
  see(*replayer);
  for (size_t i = 0; i < game.moves.size(); ++i) {
    if (auto fault = replayer->Apply(game.moves[i])) {
      //: A fault in a game's moves: %1 is the move's number, %2 what is wrong with it.
      return RecordError{0, engine::Filled(engine::Translated("record::Replay", "move %1: %2"),
                                           {std::to_string(i + 1), *fault})};
    }
    see(*replayer);
  }
  return std::nullopt;
}

}  // namespace

Checked<std::vector<Snapshot>> ReplayPositions(const GameRecord& game) {
  std::vector<Snapshot> positions;
  std::optional<Replayer> replayer;
  const auto fault = ReplayAll(
      game,
      [&](const Replayer& r) {
        positions.push_back({r.Board().Rows(), r.ColourToMove()});
      },
      replayer);
  // Positions gathered before the fault are dropped; the caller gets the error alone.
  if (fault) return *fault;
  return positions;
}

Checked<GameResult> ResultOf(const GameRecord& game) {
  std::optional<Replayer> replayer;
  if (const auto fault = ReplayAll(
          game, [](const Replayer&) {}, replayer))
    return *fault;
  // No fault means that ReplayAll got past the settings and filled `replayer`, so it can be read
  // here.
  return replayer->Result();
}

}  // namespace record
