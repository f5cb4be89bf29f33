// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a game file without the window: the same checks and messages as Open Game….
#include "review/GameFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "match/record/MoveList.h"
#include "match/record/RecordText.h"

namespace review {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

record::RecordError CouldNotOpen(const std::filesystem::path& path, const std::string& why) {
  return {0, path.string() + " could not be opened:\n" + why};
}

}  // namespace

// Accepts a single line such as "D3 c4" or "D3C4"; "Black" fails at its second letter, where a
// digit must follow.
bool LooksLikeMoveList(std::string_view start) {
  if (start.substr(0, record::ByteOrderMark.size()) == record::ByteOrderMark) {
    start.remove_prefix(record::ByteOrderMark.size());
  }
  // One line ending is dropped, LF before CR so that CRLF goes whole; a further one fails the
  // letter test below.
  if (start.ends_with('\n')) start.remove_suffix(1);
  if (start.ends_with('\r')) start.remove_suffix(1);
  size_t at = 0;
  bool any = false;
  while (at < start.size() && IsBlank(start[at])) ++at;
  while (at < start.size()) {
    if (!IsLetter(start[at])) return false;
    ++at;
    if (at == start.size() || !IsDigit(start[at])) return false;
    while (at < start.size() && IsDigit(start[at])) ++at;
    while (at < start.size() && IsBlank(start[at])) ++at;
    any = true;
  }
  return any;
}

record::Checked<ReviewedGame> OpenGameFile(const std::filesystem::path& path,
                                           const record::GameSettings& moveListSettings) {
  // Passing `error` keeps is_regular_file from throwing; a missing path just gives false.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return CouldNotOpen(path, "it is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return CouldNotOpen(path, std::strerror(errno));
  // One byte over the limit, so a file too long for a move list is recognised without reading it
  // whole.
  std::string start(record::MaxMoveListBytes + 1, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  // A file shorter than the buffer sets eof and fail but not bad, so only bad() means a read
  // error.
  if (in.bad()) {
    return CouldNotOpen(path,
                        std::string("the file could not be read (") + std::strerror(errno) + ")");
  }
  // Cuts the unread zero bytes, which would fail the letter test.
  start.resize(static_cast<size_t>(in.gcount()));
  if (start.size() <= record::MaxMoveListBytes && LooksLikeMoveList(start)) {
    record::Checked<record::GameRecord> game = record::ReadMoveList(start, moveListSettings);
    if (!game) {
      return record::RecordError{
          0, path.string() + " is not a move list Tavolen can open:\n" + game.Error().Text()};
    }
    return ReviewedGame{std::move(game).Value(), std::nullopt};
  }
  // Read again from the path, since `start` may hold only the beginning of a saved game.
  record::Checked<ReviewedGame> game = ReadReviewedGameFile(path);
  if (!game) {
    const record::RecordError& e = game.Error();
    if (e.line == 0) return CouldNotOpen(path, e.Text());
    return record::RecordError{0, path.string() + " is not a game Tavolen can open:\n" + e.Text()};
  }
  return game;
}

}  // namespace review
