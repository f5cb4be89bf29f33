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
#include "text/TextCatalog.h"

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
  //: %1 is a line's key as the file writes it, as "Board:".
  return engine::Filled(
      engine::Translated("record::GameReader", "a blank must follow \"%1\", as in \"%1 ...\""),
      {std::string(key)});
}

// "what: problem", a header line's fault.
std::string Problem(const std::string& what, const std::string& problem) {
  //: %1 is what a line holds ("the board size"), %2 what is wrong with it.
  return engine::Filled(engine::Translated("record::GameReader", "%1: %2"), {what, problem});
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
  std::string (*what)();  // in the player's language, asked when a message is made
  std::function<std::optional<std::string>(std::string_view, GameSettings&)> read;
};

std::optional<std::string> ReadBoard(std::string_view value, GameSettings& s) {
  const std::vector<std::string_view> sides = [&] {
    const size_t x = value.find('x');
    if (x == std::string_view::npos) return std::vector<std::string_view>{};
    return std::vector<std::string_view>{value.substr(0, x), value.substr(x + 1)};
  }();
  //: %1 is the value read, in quotes; the sizes are as the file writes them.
  const std::string bad = engine::Filled(
      engine::Translated("record::GameReader",
                         "%1 is not a board of the game (8x8, 10x10, 16x16 or 20x20)"),
      {Quoted(value)});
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
    //: The words in quotes are the file's own and stay as they are.
    return engine::Translated(
        "record::GameReader",
        "expected \"modern\", or \"random\" and the four centre discs from the upper "
        "left in reading order, such as \"random BWBW\"");
  }
  s.opening = Opening::Random;
  for (size_t i = 0; i < 4; ++i) s.centre[i] = (*discs)[i] == 'B' ? Colour::Black : Colour::White;
  if (SettingsProblem(s))
    return engine::Translated("record::GameReader",
                              "the centre must hold two black and two white discs");
  return std::nullopt;
}

std::optional<std::string> ReadSide(std::string_view value, Player& side) {
  if (const auto named = SideNamed(value)) {
    side = *named;
    return std::nullopt;
  }
  //: The words in quotes are the file's own; %1 is the value read, in quotes.
  return engine::Filled(
      engine::Translated("record::GameReader", "expected \"Player 1\" or \"Player 2\", not %1"),
      {Quoted(value)});
}

std::optional<std::string> ReadColour(std::string_view value, Colour& colour) {
  if (const auto named = ColourNamed(value)) {
    colour = *named;
    return std::nullopt;
  }
  //: The words in quotes are the file's own; %1 is the value read, in quotes.
  return engine::Filled(
      engine::Translated("record::GameReader", "expected \"Black\" or \"White\", not %1"),
      {Quoted(value)});
}

// Player 1 is always a person: the computer plays Player 2 only.
std::optional<std::string> ReadPlayer1(std::string_view value, Seat& seat) {
  if (value == SeatName(Person)) {
    seat = Person;
    return std::nullopt;
  }
  //: "person" is the file's own word; %1 is the value read, in quotes.
  return engine::Filled(
      engine::Translated("record::GameReader",
                         "expected \"person\" (Player 1 is always a person), not %1"),
      {Quoted(value)});
}

std::optional<std::string> ReadSeat(std::string_view value, Seat& seat) {
  if (const auto s = SeatNamed(value)) {
    seat = *s;
    return std::nullopt;
  }
  //: The words in quotes are the file's own; %1 is the value read, in quotes.
  return engine::Filled(
      engine::Translated("record::GameReader",
                         "expected \"person\" or a skill such as \"Poor Computer\", not %1"),
      {Quoted(value)});
}

const std::vector<Header>& Headers() {
  static const std::vector<Header> headers{
      //: What a header line holds, named in "expected the board size, a line ...".
      {"Board:", [] { return engine::Translated("record::GameReader", "the board size"); },
       ReadBoard},
      {"Opening:", [] { return engine::Translated("record::GameReader", "the opening"); },
       ReadOpening},
      {"First:", [] { return engine::Translated("record::GameReader", "who opens"); },
       [](auto v, auto& s) { return ReadSide(v, s.firstPlayer); }},
      {"Player 1 colour:",
       [] { return engine::Translated("record::GameReader", "Player 1's colour"); },
       [](auto v, auto& s) { return ReadColour(v, s.player1Colour); }},
      {"Player 1:", [] { return engine::Translated("record::GameReader", "who plays Player 1"); },
       [](auto v, auto& s) { return ReadPlayer1(v, s.player1); }},
      {"Player 2:", [] { return engine::Translated("record::GameReader", "who plays Player 2"); },
       [](auto v, auto& s) { return ReadSeat(v, s.player2); }},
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
          //: %1 is what should have come, as "the board size".
          return At(
              engine::Filled(engine::Translated("record::GameReader", "the file ends before %1"),
                             {std::string(expected)}));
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
        //: %1 is the first line of every saved game, in quotes, as the file writes it.
        return At(
            engine::Filled(engine::Translated("record::GameReader",
                                              "the file is empty; a saved game begins with %1"),
                           {Quoted(FirstLine)}));
      case BoundedLines::Status::Line:
        break;
    }
    // Some editors begin every UTF-8 file with a byte-order mark.
    if (std::string_view(line_).substr(0, ByteOrderMark.size()) == ByteOrderMark) {
      line_.erase(0, ByteOrderMark.size());
    }
    if (line_ == FirstLine) return std::nullopt;
    if (const auto version = After(line_, "Tavolen saved game, version ")) {
      //: %1 is the version the file names.
      return At(engine::Filled(
          engine::Translated(
              "record::GameReader",
              "the file is in version %1 of the saved-game format; this Tavolen reads version 1"),
          {std::string(*version)}));
    }
    //: %1 is the first line of every saved game, in quotes, as the file writes it.
    return At(
        engine::Filled(engine::Translated("record::GameReader",
                                          "not a Tavolen saved game: the first line should be %1"),
                       {Quoted(FirstLine)}));
  }

  std::optional<RecordError> ReadHeader(const Header& header) {
    const std::string what = header.what();
    if (auto fault = NextLine(what)) return fault;
    if (NoBlankAfter(line_, header.key)) return At(Problem(what, BlankMissing(header.key)));
    const auto value = ValueOf(line_, header.key);
    if (!value)
      //: %1 is what the line holds ("the board size"), %2 the line's start, in quotes.
      return At(engine::Filled(engine::Translated("record::GameReader", "expected %1, a line %2"),
                               {what, Quoted(std::string(header.key) + " ...")}));
    if (auto problem = header.read(*value, game_.settings)) return At(Problem(what, *problem));
    return std::nullopt;
  }

  std::optional<RecordError> ReadMovesAndResult() {
    Replayer replayer(game_.settings);
    while (true) {
      //: Named in "the file ends before ..."; "Result: ..." is the file's own.
      if (auto fault = NextLine(engine::Translated("record::GameReader",
                                                   "the game's result, a line \"Result: ...\"")))
        return fault;
      if (NoBlankAfter(line_, "Result:")) {
        return At(Problem(engine::Translated("record::GameReader", "the result"),
                          BlankMissing("Result:")));
      }
      if (const auto result = ValueOf(line_, "Result:")) {
        const std::string actual = ResultName(replayer.Result());
        if (*result != actual) {
          //: %1 is the result line the moves give, %2 the file's, both in quotes.
          return At(engine::Filled(
              engine::Translated("record::GameReader", "the moves give %1, not %2"),
              {Quoted("Result: " + actual), Quoted("Result: " + std::string(*result))}));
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
      //: %1 is the move's number, %2 the colour as the file writes it, in quotes; "pass"
      //: is the file's own word.
      return At(engine::Filled(
          engine::Translated(
              "record::GameReader",
              "expected move %1 (its number, %2, and a square or \"pass\") or the result line"),
          {number, Quoted(colour)}));
    }
    if (words[0] != number) {
      //: %1 is the move's number, %2 the number the file gives.
      return At(
          engine::Filled(engine::Translated("record::GameReader", "expected move %1, not move %2"),
                         {number, std::string(words[0])}));
    }
    if (replayer.Over())
      return At(engine::Translated("record::GameReader",
                                   "the game is already over; only the result may follow"));
    if (words[1] != colour) {
      // Each colour in the player's language; a word that is no colour as the file has it.
      const std::optional<Colour> named = ColourNamed(words[1]);
      //: %1 and %2 are colours ("Black", "White"); %2 may be a word of the file's that is none.
      return At(
          engine::Filled(engine::Translated("record::GameReader", "it is %1's turn, not %2's"),
                         {ColourShown(replayer.ColourToMove()),
                          named ? ColourShown(*named) : std::string(words[1])}));
    }
    Move move = Move::Pass();
    if (words[2] != "pass") {
      const auto square = SquareNamed(words[2], game_.settings.boardSize);
      if (!square) {
        const std::string size = std::to_string(game_.settings.boardSize);
        //: %1 is the text read, in quotes; %2 the board's squares along a side.
        return At(engine::Filled(
            engine::Translated("record::GameReader", "%1 is not a square of the %2x%2 board"),
            {Quoted(words[2]), size}));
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
          if (!Skipped(line_))
            return At(engine::Translated("record::GameReader",
                                         "nothing but comments may follow the result"));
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
    //: %1 is the file's path.
    return RecordError{
        0, engine::Filled(engine::Translated("record::GameReader",
                                             "%1 is not a file that can be opened as a game"),
                          {path.string()})};
  }
  // A file too long is refused before a byte is read; the reader's own cap still holds for a
  // file that grows, and for those whose size the system does not know (/proc).
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > MaxFileBytes) {
    return RecordError{0, TooLongProblem(MaxFileBytes)};
  }
  std::ifstream in(path, std::ios::binary);
  //: %1 is the file's path.
  if (!in)
    return RecordError{0,
                       engine::Filled(engine::Translated("record::GameReader", "%1 cannot be read"),
                                      {path.string()})};
  return ReadGame(in);
}

}  // namespace record
