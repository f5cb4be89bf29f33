// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of text from a stream, with caps on their length and the bytes read in all.
#include "engine/record/BoundedLines.h"

#include <array>
#include <cstdio>
#include <streambuf>
#include <utility>

namespace record {

namespace {

bool IsTextByte(unsigned char byte) {
  // Bytes from 0x80 up are accepted, so UTF-8 text in a comment gets through. DEL (0x7F) is
  // refused along with the control characters.
  return byte >= 0x20 ? byte != 0x7F : (byte == '\t' || byte == '\r' || byte == '\n');
}

std::string Hex(unsigned char byte) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "0x%02X", byte);
  return text.data();
}

}  // namespace

BoundedLines::Status BoundedLines::Fail(std::string problem) {
  problem_ = std::move(problem);
  // Later calls to Next return End, not Error again, so a caller must act on the first Error.
  ended_ = true;
  return Status::Error;
}

BoundedLines::Status BoundedLines::Next(std::string& line) {
  line.clear();
  if (ended_) return Status::End;
  std::streambuf* buffer = in_.rdbuf();
  using Traits = std::streambuf::traits_type;
  // Counted before reading, so an error or an early end names the line being attempted: 1 for an
  // empty file.
  ++lineNumber_;
  bool sawAny = false;
  while (true) {
    const Traits::int_type got = buffer == nullptr ? Traits::eof() : buffer->sbumpc();
    if (Traits::eq_int_type(got, Traits::eof())) {
      ended_ = true;
      // A last line without a line break is still handed out, and End comes on the next call.
      if (!sawAny) return Status::End;
      break;
    }
    sawAny = true;
    if (++total_ > maxTotal_) {
      return Fail("the file is longer than " + std::to_string(maxTotal_) +
                  " bytes, far longer than any saved game");
    }
    const auto byte = static_cast<unsigned char>(Traits::to_char_type(got));
    if (byte == '\n') break;
    if (!IsTextByte(byte)) {
      return Fail("the file holds a byte that is not text (" + Hex(byte) + ")");
    }
    // With maxLine 3, "abc\r\n" fits, while "abcd\n" gets past this check and is refused after the
    // trimming below. This check keeps the buffer bounded while reading.
    if (line.size() >= maxLine_ + 1) {  // room for a final '\r'
      return Fail("the line is longer than " + std::to_string(maxLine_) + " characters");
    }
    line.push_back(static_cast<char>(byte));
  }
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.pop_back();
  }
  if (line.size() > maxLine_) {
    return Fail("the line is longer than " + std::to_string(maxLine_) + " characters");
  }
  return Status::Line;
}

}  // namespace record
