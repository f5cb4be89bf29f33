// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a review as lines, and reading the block of a saved game back, checked line by line.
#include "review/ReviewText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "match/record/RecordText.h"
#include "match/record/Replay.h"
#include "match/record/SavedGameFormat.h"
#include "text/TextCatalog.h"

namespace review {

namespace {

std::string Discs(double value, bool sign) {
  if (value == 0) value = 0;  // no "-0.0"
  char text[32];
  std::snprintf(text, sizeof text, sign ? "%+.1f" : "%.1f", value);
  return text;
}

std::string MoveName(const record::Move& m) {
  return m.pass ? std::string("pass") : record::SquareName(m.row, m.col);
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ') ++at;
    const size_t start = at;
    while (at < line.size() && line[at] != ' ') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

std::optional<double> Number(std::string_view text, bool sign) {
  if (text.empty()) return std::nullopt;
  if (sign) {
    if (text.front() != '+' && text.front() != '-') return std::nullopt;
  } else if (text.front() == '+' || text.front() == '-') {
    return std::nullopt;
  }
  const bool negative = text.front() == '-';
  if (sign) text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
      value > 100000) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<Mark> MarkNamed(std::string_view word) {
  if (word == "mistake") return Mark::Mistake;
  if (word == "blunder") return Mark::Blunder;
  return std::nullopt;
}

// The lines of a text that ReadGame has taken: no line is long, and the whole is bounded.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The reading of one block, turn by turn, against the game's own positions.
class BlockReading {
 public:
  explicit BlockReading(const record::GameRecord& game)
      : game_(game), replayer_(game.settings), side_(game.settings.firstPlayer) {}

  // Reads the turn line `words` (the prefix taken off); an error text, or nothing.
  std::optional<std::string> Turn(const std::vector<std::string_view>& words) {
    const size_t index = review_.turns.size();
    const std::string number = std::to_string(index + 1);
    if (index >= game_.moves.size()) {
      //: %1 is the number of turns in the game.
      return engine::Filled(
          engine::Translated("review::ReviewText", "the review has more turns than the game (%1)"),
          {std::to_string(game_.moves.size())});
    }
    const record::Move& played = game_.moves[index];
    const std::string colour = record::ColourName(game_.settings.ColourOf(side_));
    if (words.size() < 3 || words[0] != number) {
      //: %1 is the turn's number, %2 the line's start as the file writes it, in quotes.
      return engine::Filled(
          engine::Translated("review::ReviewText", "expected the review of turn %1, as %2"),
          {number, "\"" + std::string(LinePrefix) + number + " " + colour + " ...\""});
    }
    if (words[1] != colour) {
      //: %1 is the turn's number, %2 the colour that played it ("Black").
      return engine::Filled(engine::Translated("review::ReviewText", "turn %1 was %2's"),
                            {number, record::ColourShown(game_.settings.ColourOf(side_))});
    }
    if (words[2] != MoveName(played)) {
      //: %1 is the turn's number, %2 the move played ("E3" or "pass"), %3 the file's.
      return engine::Filled(engine::Translated("review::ReviewText", "turn %1 was %2, not %3"),
                            {number, MoveName(played), std::string(words[2])});
    }
    TurnReview t;
    t.played = played;
    t.mover = game_.settings.ColourOf(side_);
    t.moverSide = side_;
    if (played.pass) {
      if (words.size() != 3)
        return engine::Translated("review::ReviewText", "a pass has no values");
    } else if (auto fault = Values(words, t)) {
      return fault;
    }
    replayer_.Apply(played);  // the game was read, so its turns replay
    side_ = engine::Other(side_);
    review_.turns.push_back(t);
    return std::nullopt;
  }

  GameReview Done() {
    review_.complete = review_.turns.size() == game_.moves.size();
    return review_;
  }

 private:
  std::optional<std::string> Values(const std::vector<std::string_view>& words, TurnReview& t) {
    if (words.size() != 7 && words.size() != 8) {
      return engine::Translated(
          "review::ReviewText",
          "expected the turn, colour, move, value, best move, best value, loss and mark");
    }
    const auto value = Number(words[3], true);
    const auto bestValue = Number(words[5], true);
    const auto loss = Number(words[6], false);
    if (!value || !bestValue || !loss)
      return engine::Translated("review::ReviewText",
                                "a value is a number of discs, as +2.5 or 3.0");
    const int size = game_.settings.boardSize;
    const auto best = record::SquareNamed(words[4], size);
    if (!best || !replayer_.Board().IsLegal(best->row, best->col, replayer_.ColourToMove())) {
      //: %1 is the square the file names.
      return engine::Filled(
          engine::Translated("review::ReviewText", "the best move %1 is not a legal move there"),
          {std::string(words[4])});
    }
    // The loss is the difference the line shows, as rounded when it was written.
    if (std::abs(*bestValue - *value - *loss) > 0.15 || *loss < 0) {
      //: %1 is the number the file gives.
      return engine::Filled(engine::Translated("review::ReviewText",
                                               "the loss %1 is not the best value less the value"),
                            {std::string(words[6])});
    }
    const Mark mark = MarkFor(*loss);
    const std::optional<Mark> named = words.size() == 8 ? MarkNamed(words[7]) : Mark::None;
    if (!named || *named != mark) {
      if (mark == Mark::None) {
        //: %1 is a number of discs, as "1.5".
        return engine::Filled(
            engine::Translated("review::ReviewText", "a loss of %1 discs is marked with nothing"),
            {std::string(words[6])});
      }
      //: %1 is a number of discs, %2 the mark the file must give, in quotes ("mistake").
      return engine::Filled(
          engine::Translated("review::ReviewText", "a loss of %1 discs is marked %2"),
          {std::string(words[6]), "\"" + MarkName(mark) + "\""});
    }
    t.valued = true;
    t.best = record::Move::At(best->row, best->col);
    t.playedValue = *value;
    t.bestValue = *bestValue;
    t.loss = *loss;
    t.mark = mark;
    return std::nullopt;
  }

  const record::GameRecord& game_;
  record::Replayer replayer_;
  record::Player side_;
  GameReview review_;
};

}  // namespace

std::string MarkName(Mark mark) {
  switch (mark) {
    case Mark::Mistake:
      return "mistake";
    case Mark::Blunder:
      return "blunder";
    case Mark::None:
      break;
  }
  return "";
}

std::string TurnLine(size_t turn, const TurnReview& t) {
  std::string line =
      std::to_string(turn + 1) + " " + record::ColourName(t.mover) + " " + MoveName(t.played);
  if (t.played.pass || !t.valued) return line;
  line += " " + Discs(t.playedValue, true) + " " + MoveName(t.best) + " " +
          Discs(t.bestValue, true) + " " + Discs(t.loss, false);
  if (t.mark != Mark::None) line += " " + MarkName(t.mark);
  return line;
}

std::string ReviewBlock(const GameReview& review, const ReviewOptions& options) {
  std::string text = "# reviewed at depth " + std::to_string(options.limits.maxDepth) +
                     ", solved from " + std::to_string(options.exactEmpties) + " empties\n";
  text += std::string(BlockFirstLine) + "\n";
  for (size_t i = 0; i < review.turns.size(); ++i) {
    const TurnReview& t = review.turns[i];
    if (!t.valued && !t.played.pass) break;
    text += std::string(LinePrefix) + TurnLine(i, t) + "\n";
  }
  text += std::string(BlockLastLine) + "\n";
  return text;
}

record::Checked<std::string> WriteReviewedGame(const record::GameRecord& game,
                                               const GameReview& review,
                                               const ReviewOptions& options) {
  record::Checked<std::string> text = record::WriteGame(game);
  if (!text) return text;
  return text.Value() + "\n" + ReviewBlock(review, options);
}

record::Checked<std::optional<GameReview>> ReadReview(std::string_view text,
                                                      const record::GameRecord& game) {
  const std::vector<std::string_view> lines = Lines(text);
  size_t at = 0;
  while (at < lines.size() && lines[at].substr(0, LinePrefix.size()) != LinePrefix) ++at;
  if (at == lines.size()) return std::optional<GameReview>{};
  const auto fault = [&](const std::string& message) {
    //: A fault in the review kept with a game; %1 is what is wrong.
    return record::RecordError{
        static_cast<int>(at + 1),
        engine::Filled(engine::Translated("review::ReviewText", "the review: %1"), {message})};
  };
  if (lines[at] != BlockFirstLine) {
    //: %1 is the review's first line as the file writes it, in quotes.
    return fault(engine::Filled(
        engine::Translated("review::ReviewText", "expected %1, the only version known"),
        {"\"" + std::string(BlockFirstLine) + "\""}));
  }
  BlockReading reading(game);
  for (++at; at < lines.size(); ++at) {
    const std::string_view line = lines[at];
    if (line == BlockLastLine) return std::optional<GameReview>{reading.Done()};
    if (line.substr(0, LinePrefix.size()) != LinePrefix) {
      //: %1 is the review's last line as the file writes it, in quotes.
      return fault(
          engine::Filled(engine::Translated("review::ReviewText", "expected a turn's review or %1"),
                         {"\"" + std::string(BlockLastLine) + "\""}));
    }
    if (auto problem = reading.Turn(Words(line.substr(LinePrefix.size())))) return fault(*problem);
  }
  //: %1 is the review's last line as the file writes it, in quotes.
  return fault(engine::Filled(engine::Translated("review::ReviewText", "the file ends before %1"),
                              {"\"" + std::string(BlockLastLine) + "\""}));
}

record::Checked<ReviewedGame> ReadReviewedGameFile(const std::filesystem::path& path) {
  record::Checked<record::GameRecord> game = record::ReadGameFile(path);
  if (!game) return game.Error();
  // The file has passed the reader, which caps its size; read whole, it is small.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) {
    //: %1 is the file's path.
    return record::RecordError{
        0, engine::Filled(engine::Translated("review::ReviewText", "%1 cannot be read"),
                          {path.string()})};
  }
  record::Checked<std::optional<GameReview>> review = ReadReview(text.str(), game.Value());
  if (!review) return review.Error();
  return ReviewedGame{std::move(game).Value(), review.Value()};
}

}  // namespace review
