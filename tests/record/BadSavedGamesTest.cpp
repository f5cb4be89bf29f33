// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not good games: each is refused with a message naming its line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ios>
#include <random>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "RandomGames.h"
#include "match/record/SavedGameFormat.h"

namespace {

using namespace record;

// The game's defaults (White, Player 1, opens on the modern centre), then White F5 and
// Black F4: lines 1 to 7 the header, 8 blank, 9 and 10 the moves, 11 blank, 12 the result.
const std::string Header =
    "Tavolen saved game, version 1\n"
    "Board: 8x8\n"
    "Opening: modern\n"
    "First: Player 1\n"
    "Player 1 colour: White\n"
    "Player 1: person\n"
    "Player 2: Poor Computer\n"
    "\n";
// The bad files are mostly this text with one thing changed, so the change alone can be the reason
// for a refusal. It must stay below Header, because objects at namespace scope in one file are
// initialised in order.
const std::string Good = Header + "1 White F5\n2 Black F4\n\nResult: unfinished\n";

// Changes only the first match, in a copy, so Good stays as it is. A pattern that is not found
// throws; otherwise a row gone stale would hand the reader the unchanged good game.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no " + from + " in the text");
  return text.replace(at, from.size(), to);
}

// One row of the table: a label for failure output, the whole file, and the whole message
// expected, line number included.
struct BadFile {
  const char* what;
  std::string text;
  std::string message;
};

TEST(BadSavedGames, EachIsRefusedWithItsLine) {
  ASSERT_TRUE(ReadGame(Good).Ok()) << ReadGame(Good).Error().Text();
  const std::string longLine(MaxLineBytes + 1, '#');
  const std::vector<BadFile> files{
      {"empty", "",
       "line 1: the file is empty; a saved game begins with \"Tavolen saved game, version 1\""},
      {"not a game", "Dear diary,\ntoday I won.\n",
       "line 1: not a Tavolen saved game: the first line should be \"Tavolen saved game, "
       "version 1\""},
      {"a later version", Replace(Good, "version 1", "version 2"),
       "line 1: the file is in version 2 of the saved-game format; this Tavolen reads version 1"},
      {"cut in the header", Good.substr(0, Good.find("Player 1 colour")),
       "line 5: the file ends before Player 1's colour"},
      {"cut in the moves", Good.substr(0, Good.find("2 Black")),
       "line 10: the file ends before the game's result, a line \"Result: ...\""},
      {"a header missing", Replace(Good, "Opening: modern\n", ""),
       "line 3: expected the opening, a line \"Opening: ...\""},
      {"board size 13", Replace(Good, "8x8", "13x13"),
       "line 2: the board size: \"13x13\" is not a board of the game (8x8, 10x10, 16x16 or "
       "20x20)"},
      {"a board that is not square", Replace(Good, "8x8", "8x10"),
       "line 2: the board size: \"8x10\" is not a board of the game (8x8, 10x10, 16x16 or "
       "20x20)"},
      {"a centre of three black discs", Replace(Good, "modern", "random BBBW"),
       "line 3: the opening: the centre must hold two black and two white discs"},
      {"an opening of neither kind", Replace(Good, "modern", "classic"),
       "line 3: the opening: expected \"modern\", or \"random\" and the four centre discs "
       "from the upper left in reading order, such as \"random BWBW\""},
      {"no such opener", Replace(Good, "First: Player 1", "First: Player 3"),
       "line 4: who opens: expected \"Player 1\" or \"Player 2\", not \"Player 3\""},
      {"no such colour", Replace(Good, "colour: White", "colour: Red"),
       "line 5: Player 1's colour: expected \"Black\" or \"White\", not \"Red\""},
      {"the computer as Player 1", Replace(Good, "Player 1: person", "Player 1: Master Computer"),
       "line 6: who plays Player 1: expected \"person\" (Player 1 is always a person), not "
       "\"Master Computer\""},
      {"a board size with leading zeros", Replace(Good, "8x8", "08x08"),
       "line 2: the board size: \"08x08\" is not a board of the game (8x8, 10x10, 16x16 or "
       "20x20)"},
      {"a header without its blank", Replace(Good, "Board: 8x8", "Board:8x8"),
       "line 2: the board size: a blank must follow \"Board:\", as in \"Board: ...\""},
      {"the result without its blank", Replace(Good, "Result: unfinished", "Result:unfinished"),
       "line 12: the result: a blank must follow \"Result:\", as in \"Result: ...\""},
      {"a byte-order mark after the start",
       Replace(Good, "Board:",
               "\xEF\xBB\xBF"
               "Board:"),
       "line 2: expected the board size, a line \"Board: ...\""},
      {"no such skill", Replace(Good, "Poor Computer", "Grandmaster"),
       "line 7: who plays Player 2: expected \"person\" or a skill such as \"Poor Computer\", "
       "not \"Grandmaster\""},
      {"an illegal move", Replace(Good, "1 White F5", "1 White E3"),
       "line 9: E3 is not a legal move for White"},
      {"a pass where a move exists", Replace(Good, "2 Black F4", "2 Black pass"),
       "line 10: Black may not pass: it can play F4"},
      {"a square off the board", Replace(Good, "F4", "J4"),
       "line 10: \"J4\" is not a square of the 8x8 board"},
      {"row zero", Replace(Good, "F4", "F0"), "line 10: \"F0\" is not a square of the 8x8 board"},
      {"the wrong colour", Replace(Good, "2 Black", "2 White"),
       "line 10: it is Black's turn, not White's"},
      {"a move skipped in the count", Replace(Good, "2 Black", "3 Black"),
       "line 10: expected move 2, not move 3"},
      {"a move line of two words", Replace(Good, "2 Black F4", "2 F4"),
       "line 10: expected move 2 (its number, \"Black\", and a square or \"pass\") or the "
       "result line"},
      {"a wrong result", Replace(Good, "unfinished", "White wins 4-1"),
       "line 12: the moves give \"Result: unfinished\", not \"Result: White wins 4-1\""},
      {"text after the result", Good + "3 White C3\n",
       "line 13: nothing but comments may follow the result"},
      {"a NUL byte", Replace(Good, "Player 1: person", std::string("Player 1: per\0son", 17)),
       "line 6: the file holds a byte that is not text (0x00)"},
      {"binary",
       "\x7f"
       "ELF\x02\x01\x01",
       "line 1: the file holds a byte that is not text (0x7F)"},
      {"an overlong comment", Replace(Good, "\n\n1 White", "\n" + longLine + "\n1 White"),
       "line 8: the line is longer than 200 characters"},
      {"an overlong line without a line end", Header + std::string(5000, 'x'),
       "line 9: the line is longer than 200 characters"},
  };
  for (const BadFile& file : files) {
    const Checked<GameRecord> read = ReadGame(file.text);
    ASSERT_FALSE(read.Ok()) << file.what;
    EXPECT_EQ(read.Error().Text(), file.message) << file.what;
  }
}

// The end of a finished game with something after it.
TEST(BadSavedGames, NothingButTheResultAfterTheGameIsOver) {
  // The fixed seed gives the same game on every run.
  std::mt19937 random(3);
  // With no turn limit passed, the game runs until two passes in a row or a full board, so it is
  // certainly over.
  const record_test::PlayedGame played =
      record_test::PlayRandomGame(record_test::RandomSettings(8, random), random);
  std::string text = WriteGame(played.game).Value();
  const size_t result = text.find("\n\nResult:");  // the last move's line end
  const size_t turns = played.game.moves.size();
  const std::string extra = std::to_string(turns + 1) + " " +
                            (played.positions.back().toMove == Colour::Black ? "Black" : "White") +
                            " pass\n";
  // The position found is the last move's line end; one further on, the new turn lands directly
  // below that move and above the blank line.
  text.insert(result + 1, extra);
  const Checked<GameRecord> read = ReadGame(text);
  ASSERT_FALSE(read.Ok());
  // Seven header lines, a blank, then one line a turn.
  EXPECT_EQ(read.Error().Text(), "line " + std::to_string(8 + turns + 1) +
                                     ": the game is already over; only the result may follow");
}

// A stream of a game's header and then blank lines without end, counting what it hands out.
class EndlessBlankLines : public std::streambuf {
 public:
  explicit EndlessBlankLines(std::string start) : start_(std::move(start)) {}
  // Counts bytes placed in the buffer, not bytes consumed, so it can run ahead of the reader by
  // the unread rest of a chunk.
  size_t handedOut = 0;

 protected:
  // The stream calls this when its buffer is used up. It must set a new buffer and return the
  // first character without consuming it. It never returns end of file, so only the reader's own
  // limit can end the reading.
  int_type underflow() override {
    // The first call hands out the header straight from start_, which must not be empty because
    // its first character is returned.
    if (!startGiven_) {
      startGiven_ = true;
      setg(start_.data(), start_.data(), start_.data() + start_.size());
      handedOut += start_.size();
      return traits_type::to_int_type(start_.front());
    }
    buffer_.fill('\n');
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    handedOut += buffer_.size();
    return traits_type::to_int_type('\n');
  }

 private:
  std::string start_;
  bool startGiven_ = false;
  std::array<char, 4096> buffer_{};
};

TEST(BadSavedGames, AHugeFileIsReadOnlyUpToTheCap) {
  // Blank lines are allowed anywhere, so only the cap stops this one, whose 1048577th byte
  // is its line 1048577 - Header.size() + 8 (the header is 8 lines).
  // No line is at fault, so the message names none.
  const std::string text = Header + std::string(2 * MaxFileBytes, '\n');
  const Checked<GameRecord> read = ReadGame(text);
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(),
            (RecordError{0,
                         "the file is longer than 1048576 bytes, far longer than any saved "
                         "game"}));

  // From a stream without end, the reader takes no more than the cap and a buffer's worth.
  EndlessBlankLines endless(Header);
  std::istream in(&endless);
  const Checked<GameRecord> fromStream = ReadGame(in);
  ASSERT_FALSE(fromStream.Ok());
  EXPECT_NE(fromStream.Error().Text().find("the file is longer than"), std::string::npos)
      << fromStream.Error().Text();
  EXPECT_LE(endless.handedOut, MaxFileBytes + 4096);
}

// The squares one past each edge of every board are no squares of it, refused with their
// line; the edge squares themselves are squares, refused only as moves the rules forbid.
TEST(BadSavedGames, SquaresOnePastEachEdgeOfEveryBoard) {
  for (const int size : BoardSizes) {
    const std::string n = std::to_string(size);
    const std::string board = n + "x" + n;
    const std::string text = Replace(Header, "Board: 8x8", "Board: " + board);
    const char last = static_cast<char>('A' + size - 1);
    const char past = static_cast<char>('A' + size);
    struct Square {
      std::string name;
      bool onBoard;
    };
    const std::vector<Square> squares{
        {std::string(1, past) + "1", false},                          // right
        {std::string(1, static_cast<char>(past + 32)) + "1", false},  // right, lower case
        {"A" + std::to_string(size + 1), false},                      // bottom
        {"A0", false},                                                // top
        {"@1", false},                                                // left ('@' comes before 'A')
        {"`1", false},                                                // left ('`' comes before 'a')
        {std::string(1, past) + std::to_string(size + 1), false},     // the corner beyond
        {"A1", true},
        {std::string(1, last) + "1", true},
        {"A" + n, true},
        {std::string(1, last) + n, true},
    };
    for (const Square& square : squares) {
      SCOPED_TRACE(board + " " + square.name);
      const Checked<GameRecord> read =
          ReadGame(text + "1 White " + square.name + "\n\nResult: unfinished\n");
      ASSERT_FALSE(read.Ok());
      const std::string expected =
          square.onBoard ? square.name + " is not a legal move for White"
                         : "\"" + square.name + "\" is not a square of the " + board + " board";
      EXPECT_EQ(read.Error(), (RecordError{9, expected}));
    }
  }
}

// A UTF-8 byte-order mark at the start, as some editors write one, is no part of the text.
TEST(BadSavedGames, AByteOrderMarkAtTheStartIsSkipped) {
  const Checked<GameRecord> plain = ReadGame(Good);
  ASSERT_TRUE(plain.Ok());
  const Checked<GameRecord> marked = ReadGame("\xEF\xBB\xBF" + Good);
  ASSERT_TRUE(marked.Ok()) << marked.Error().Text();
  EXPECT_EQ(marked.Value(), plain.Value());
  // Only at the start: a mark doubled is the first line's own text.
  EXPECT_EQ(ReadGame("\xEF\xBB\xBF\xEF\xBB\xBF" + Good).Error().line, 1);
}

// A stream whose reading fails after `good` bytes, as a file stream's buffer does on EIO.
class FailingStream : public std::streambuf {
 public:
  explicit FailingStream(std::string good) : good_(std::move(good)) {
    setg(good_.data(), good_.data(), good_.data() + good_.size());
  }

 protected:
  int_type underflow() override {
    throw std::ios_base::failure("read error", std::error_code(EIO, std::generic_category()));
  }

 private:
  std::string good_;
};

TEST(BadSavedGames, AReadErrorIsAnErrorOfTheFileNotItsEnd) {
  FailingStream failing(Header + "1 White F5\n");
  std::istream in(&failing);
  const Checked<GameRecord> read = ReadGame(in);
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(), (RecordError{0, "the file could not be read (Input/output error)"}));

  // A file of the system whose read fails with EIO: it opens as a regular file of no size.
  const Checked<GameRecord> memory = ReadGameFile("/proc/self/mem");
  ASSERT_FALSE(memory.Ok());
  EXPECT_EQ(memory.Error(), (RecordError{0, "the file could not be read (Input/output error)"}));
}

TEST(BadSavedGames, AFileTooLongIsRefusedUnreadWithoutALine) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tavolen-long-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(path, std::ios::binary);
    out << Good;
  }
  // 60 MB, most of it a hole that costs no disk.
  std::filesystem::resize_file(path, 60'000'000);
  const Checked<GameRecord> read = ReadGameFile(path);
  std::filesystem::remove(path);
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(),
            (RecordError{0,
                         "the file is longer than 1048576 bytes, far longer than any saved "
                         "game"}));
  EXPECT_EQ(read.Error().Text(), read.Error().message);
}

}  // namespace
