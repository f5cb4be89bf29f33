// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a saved-game file: its header, then every move replayed against the rules.
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "match/record/BoundedLines.h"
#include "match/record/RecordText.h"
#include "match/record/Replay.h"
#include "match/record/SavedGameFormat.h"

namespace record {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The text after `prefix` and the blanks that follow it, when `line` begins with `prefix`.
std::optional<std::string_view> After(std::string_view line, std::string_view prefix) {
  if (line.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = line.substr(prefix.size());
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  return rest;
}

// Whether `line` begins with `key` run together with its value, as "Board:8x8".
bool NoBlankAfter(std::string_view line, std::string_view key) {
  return line.size() > key.size() && line.substr(0, key.size()) == key &&
         !IsBlank(line[key.size()]);
}

// The value of a line `key`, a blank (or more) and the value; "Result:unfinished" is no
// line of the key "Result:".
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
  if (NoBlankAfter(line, key)) return std::nullopt;
  return After(line, key);
}

std::string BlankMissing(std::string_view key) {
  return "a blank must follow \"" + std::string(key) + "\", as in \"" + std::string(key) + " ...\"";
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

bool Skipped(const std::string& line) {
  return line.empty() || line.front() == '#';
}

// One header line: its key, what the line is called in a message, and how its value is read
// into the settings (an error text, or nothing when the value is good).
struct Header {
  std::string_view key;
  std::string_view what;
  std::function<std::optional<std::string>(std::string_view, GameSettings&)> read;
};

std::optional<std::string> ReadBoard(std::string_view value, GameSettings& s) {
  const std::vector<std::string_view> sides = [&] {
    const size_t x = value.find('x');
    if (x == std::string_view::npos) return std::vector<std::string_view>{};
    return std::vector<std::string_view>{value.substr(0, x), value.substr(x + 1)};
  }();
  const std::string bad =
      Quoted(value) + " is not a board of the game (8x8, 10x10, 16x16 or 20x20)";
  // The size as the game writes it: digits without a leading zero ("08x08" is refused).
  if (sides.size() != 2 || sides[0] != sides[1] || sides[0].empty() || sides[0].size() > 2 ||
      sides[0].front() == '0' ||
      sides[0].find_first_not_of("0123456789") != std::string_view::npos) {
    return bad;
  }
  const int size = std::stoi(std::string(sides[0]));
  if (!IsBoardSize(size)) return bad;
  s.boardSize = size;
  return std::nullopt;
}

std::optional<std::string> ReadOpening(std::string_view value, GameSettings& s) {
  if (value == "modern") {
    s.opening = Opening::Modern;
    s.centre = ModernCentre;
    return std::nullopt;
  }
  const auto discs = After(value, "random ");
  if (!discs || discs->size() != 4 || discs->find_first_not_of("BW") != std::string_view::npos) {
    return "expected \"modern\", or \"random\" and the four centre discs from the upper left "
           "in reading order, such as \"random BWBW\"";
  }
  s.opening = Opening::Random;
  for (size_t i = 0; i < 4; ++i) s.centre[i] = (*discs)[i] == 'B' ? Colour::Black : Colour::White;
  if (SettingsProblem(s)) return "the centre must hold two black and two white discs";
  return std::nullopt;
}

std::optional<std::string> ReadSide(std::string_view value, Player& side) {
  if (const auto named = SideNamed(value)) {
    side = *named;
    return std::nullopt;
  }
  return "expected \"Player 1\" or \"Player 2\", not " + Quoted(value);
}

std::optional<std::string> ReadColour(std::string_view value, Colour& colour) {
  if (const auto named = ColourNamed(value)) {
    colour = *named;
    return std::nullopt;
  }
  return "expected \"Black\" or \"White\", not " + Quoted(value);
}

// Player 1 is always a person: the computer plays Player 2 only.
std::optional<std::string> ReadPlayer1(std::string_view value, Seat& seat) {
  if (value == SeatName(Person)) {
    seat = Person;
    return std::nullopt;
  }
  return "expected \"person\" (Player 1 is always a person), not " + Quoted(value);
}

std::optional<std::string> ReadSeat(std::string_view value, Seat& seat) {
  if (const auto s = SeatNamed(value)) {
    seat = *s;
    return std::nullopt;
  }
  return "expected \"person\" or a skill such as \"Poor Computer\", not " + Quoted(value);
}

const std::vector<Header>& Headers() {
  static const std::vector<Header> headers{
      {"Board:", "the board size", ReadBoard},
      {"Opening:", "the opening", ReadOpening},
      {"First:", "who opens", [](auto v, auto& s) { return ReadSide(v, s.firstPlayer); }},
      {"Player 1 colour:", "Player 1's colour",
       [](auto v, auto& s) { return ReadColour(v, s.player1Colour); }},
      {"Player 1:", "who plays Player 1",
       [](auto v, auto& s) { return ReadPlayer1(v, s.player1); }},
      {"Player 2:", "who plays Player 2", [](auto v, auto& s) { return ReadSeat(v, s.player2); }},
  };
  return headers;
}

// The reading of one file, line by line.
class Reading {
 public:
  explicit Reading(std::istream& in) : lines_(in, MaxFileBytes, MaxLineBytes) {}

  Checked<GameRecord> Run() {
    if (auto fault = ReadFirstLine()) return *fault;
    for (const Header& header : Headers()) {
      if (auto fault = ReadHeader(header)) return *fault;
    }
    if (auto fault = ReadMovesAndResult()) return *fault;
    return game_;
  }

 private:
  RecordError At(std::string message) const { return {lines_.LineNumber(), std::move(message)}; }
  // What stopped the lines: a line at fault, or the file as a whole (too long, unreadable).
  RecordError LinesFault() const { return {lines_.ProblemLine(), lines_.Problem()}; }

  // The next line that is not blank or a comment; an error when the file stops there.
  std::optional<RecordError> NextLine(std::string_view expected) {
    while (true) {
      switch (lines_.Next(line_)) {
        case BoundedLines::Status::Error:
          return LinesFault();
        case BoundedLines::Status::End:
          return At("the file ends before " + std::string(expected));
        case BoundedLines::Status::Line:
          if (!Skipped(line_)) return std::nullopt;
      }
    }
  }

  std::optional<RecordError> ReadFirstLine() {
    switch (lines_.Next(line_)) {
      case BoundedLines::Status::Error:
        return LinesFault();
      case BoundedLines::Status::End:
        return At("the file is empty; a saved game begins with " + Quoted(FirstLine));
      case BoundedLines::Status::Line:
        break;
    }
    // Some editors begin every UTF-8 file with a byte-order mark.
    if (std::string_view(line_).substr(0, ByteOrderMark.size()) == ByteOrderMark) {
      line_.erase(0, ByteOrderMark.size());
    }
    if (line_ == FirstLine) return std::nullopt;
    if (const auto version = After(line_, "Tavolen saved game, version ")) {
      return At("the file is in version " + std::string(*version) +
                " of the saved-game format; this Tavolen reads version 1");
    }
    return At("not a Tavolen saved game: the first line should be " + Quoted(FirstLine));
  }

  std::optional<RecordError> ReadHeader(const Header& header) {
    const std::string what(header.what);
    if (auto fault = NextLine(what)) return fault;
    if (NoBlankAfter(line_, header.key)) return At(what + ": " + BlankMissing(header.key));
    const auto value = ValueOf(line_, header.key);
    if (!value)
      return At("expected " + what + ", a line " + Quoted(std::string(header.key) + " ..."));
    if (auto problem = header.read(*value, game_.settings)) return At(what + ": " + *problem);
    return std::nullopt;
  }

  std::optional<RecordError> ReadMovesAndResult() {
    Replayer replayer(game_.settings);
    while (true) {
      if (auto fault = NextLine("the game's result, a line \"Result: ...\"")) return fault;
      if (NoBlankAfter(line_, "Result:")) return At("the result: " + BlankMissing("Result:"));
      if (const auto result = ValueOf(line_, "Result:")) {
        const std::string actual = ResultName(replayer.Result());
        if (*result != actual) {
          return At("the moves give " + Quoted("Result: " + actual) + ", not " +
                    Quoted("Result: " + std::string(*result)));
        }
        return ReadToEnd();
      }
      if (auto fault = ReadMove(replayer)) return fault;
    }
  }

  std::optional<RecordError> ReadMove(Replayer& replayer) {
    const std::vector<std::string_view> words = Words(line_);
    const std::string number = std::to_string(game_.moves.size() + 1);
    const std::string colour = ColourName(replayer.ColourToMove());
    if (words.size() != 3 || words[0].find_first_not_of("0123456789") != std::string_view::npos) {
      return At("expected move " + number + " (its number, " + Quoted(colour) +
                ", and a square or \"pass\") or the result line");
    }
    if (words[0] != number) {
      return At("expected move " + number + ", not move " + std::string(words[0]));
    }
    if (replayer.Over()) return At("the game is already over; only the result may follow");
    if (words[1] != colour) {
      return At("it is " + colour + "'s turn, not " + std::string(words[1]) + "'s");
    }
    Move move = Move::Pass();
    if (words[2] != "pass") {
      const auto square = SquareNamed(words[2], game_.settings.boardSize);
      if (!square) {
        const std::string size = std::to_string(game_.settings.boardSize);
        return At(Quoted(words[2]) + " is not a square of the " + size + "x" + size + " board");
      }
      move = Move::At(square->row, square->col);
    }
    if (auto fault = replayer.Apply(move)) return At(*fault);
    game_.moves.push_back(move);
    return std::nullopt;
  }

  std::optional<RecordError> ReadToEnd() {
    while (true) {
      switch (lines_.Next(line_)) {
        case BoundedLines::Status::Error:
          return LinesFault();
        case BoundedLines::Status::End:
          return std::nullopt;
        case BoundedLines::Status::Line:
          if (!Skipped(line_)) return At("nothing but comments may follow the result");
      }
    }
  }

  BoundedLines lines_;
  std::string line_;
  GameRecord game_;
};

}  // namespace

Checked<GameRecord> ReadGame(std::istream& in) {
  return Reading(in).Run();
}

Checked<GameRecord> ReadGame(std::string_view text) {
  std::istringstream in{std::string(text.substr(0, MaxFileBytes + 1))};
  return ReadGame(in);
}

Checked<GameRecord> ReadGameFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return RecordError{0, path.string() + " is not a file that can be opened as a game"};
  }
  // A file too long is refused before a byte is read; the reader's own cap still holds for a
  // file that grows, and for those whose size the system does not know (/proc).
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > MaxFileBytes) {
    return RecordError{0, TooLongProblem(MaxFileBytes)};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return RecordError{0, path.string() + " cannot be read"};
  return ReadGame(in);
}

}  // namespace record
