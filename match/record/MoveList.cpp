// SPDX-License-Identifier: GPL-3.0-or-later
// The move-list form in which Othello programs exchange 8x8 games: "f5d6c3d3c4...".
#include "match/record/MoveList.h"

#include <cctype>
#include <optional>
#include <vector>

#include "match/record/RecordText.h"
#include "match/record/Replay.h"
#include "text/TextCatalog.h"

namespace record {

namespace {

// Converts between a record and move-list text by classing the start as one of three kinds and
// mapping columns through Column in both directions. Writing replays the record first, then drops
// its passes; reading plays square by square on a Replayer, and FillPasses puts the passes back.
// Both turn away a start of Other before they look at a move.
enum class Start { Standard, Mirrored, Other };

// SettingsProblem guarantees two discs of each colour, so once each diagonal is of one colour the
// two must differ, and c[1] alone tells who holds the rising one. ModernCentre has White at c[1]:
// White opening gives Standard, Black opening gives Mirrored.
Start StartOf(const GameSettings& s) {
  if (s.boardSize != 8 || SettingsProblem(s)) return Start::Other;
  const Colour opener = s.ColourOf(s.firstPlayer);
  const Centre& c = s.centre;  // upper left, upper right, lower left, lower right
  if (c[0] != c[3] || c[1] != c[2]) return Start::Other;
  return c[1] == opener ? Start::Standard : Start::Mirrored;
}

std::string StartProblem(const GameSettings& s) {
  if (s.boardSize != 8) {
    return engine::Translated("record::MoveList", "the move-list form is for 8x8 games only");
  }
  return engine::Translated(
      "record::MoveList",
      "the move-list form starts with the side that opens on E4 and D5 and the other on D4 "
      "and E5 (or the mirror image); this game starts otherwise");
}

// Mirroring left to right is its own inverse.
int Column(int col, Start start) {
  // Columns run from 1 to 8, so 9 - col swaps A with H: column 6 (f) becomes 3 (c), and 3 becomes
  // 6 again.
  return start == Start::Mirrored ? 9 - col : col;
}

// Makes, and records, the passes the position forces on the side to move.
void FillPasses(Replayer& replayer, std::vector<Move>& moves) {
  // Over() is what ends the loop when neither side can move: the second pass in a row finishes the
  // game. A full board adds no pass.
  while (!replayer.Over() && !replayer.Board().HasLegalMove(replayer.ColourToMove())) {
    (void)replayer.Apply(Move::Pass());
    moves.push_back(Move::Pass());
  }
}

}  // namespace

Checked<std::string> WriteMoveList(const GameRecord& game) {
  const Start start = StartOf(game.settings);
  if (start == Start::Other) return RecordError{0, StartProblem(game.settings)};
  // The replay also proves that each disc lies on the board, which keeps the characters below
  // within a-h and 1-8.
  if (const Checked<GameResult> result = ResultOf(game); !result) return result.Error();
  std::string text;
  for (const Move& move : game.moves) {
    if (move.pass) continue;
    text += static_cast<char>('a' + Column(move.col, start) - 1);
    text += static_cast<char>('0' + move.row);
  }
  return text;
}

Checked<GameRecord> ReadMoveList(std::string_view text, const GameSettings& settings) {
  const Start start = StartOf(settings);
  if (start == Start::Other) return RecordError{0, StartProblem(settings)};
  if (text.size() > MaxMoveListBytes) {
    //: %1 is a number of characters.
    return RecordError{
        0, engine::Filled(engine::Translated("record::MoveList",
                                             "the move list is longer than %1 characters, far "
                                             "longer than any game"),
                          {std::to_string(MaxMoveListBytes)})};
  }
  GameRecord game{settings, {}};
  Replayer replayer(settings);
  int number = 0;
  size_t at = text.substr(0, ByteOrderMark.size()) == ByteOrderMark ? ByteOrderMark.size() : 0;
  while (true) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
      ++at;
    }
    if (at >= text.size()) break;
    // Counts the squares read, not the passes filled in between them.
    ++number;
    // A lone last character gives a word of one letter, which SquareNamed refuses.
    const std::string_view word = text.substr(at, 2);
    const std::string number_text = std::to_string(number);
    // A fault in move `number`: the same words as a saved game's moves.
    const auto at_move = [&number_text](const std::string& fault) {
      return RecordError{0, engine::Filled(engine::Translated("record::Replay", "move %1: %2"),
                                           {number_text, fault})};
    };
    const auto square = SquareNamed(word, 8);
    if (!square) {
      //: %1 is the two letters read where a square was expected.
      return at_move(engine::Filled(
          engine::Translated("record::MoveList", "\"%1\" is not a square of the 8x8 board"),
          {std::string(word)}));
    }
    at += 2;
    const int row = square->row;
    const int col = Column(square->col, start);
    // Passes go in before the legality test because they decide whose turn this square is.
    FillPasses(replayer, game.moves);
    if (replayer.Over()) {
      return at_move(engine::Translated("record::Replay", "the game is already over"));
    }
    const Colour mover = replayer.ColourToMove();
    if (!replayer.Board().IsLegal(row, col, mover)) {
      // The message shows the square as it was typed, in lower case, and not the mirrored column
      // that was tried.
      std::string shown(word);
      for (char& ch : shown) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return at_move(
          engine::Filled(engine::Translated("record::Replay", "%1 is not a legal move for %2"),
                         {shown, ColourShown(mover)}));
    }
    (void)replayer.Apply(Move::At(row, col));
    game.moves.push_back(Move::At(row, col));
  }
  // If neither side can move after the last square, this adds the two closing passes; without them
  // a replay would call the game unfinished.
  FillPasses(replayer, game.moves);
  return game;
}

}  // namespace record
