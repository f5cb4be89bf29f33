// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of text from a stream, with caps on their length and the bytes read in all.
#include "match/record/BoundedLines.h"

#include <array>
#include <cstdio>
#include <ios>
#include <streambuf>
#include <utility>

#include "text/TextCatalog.h"

namespace record {

namespace {

bool IsTextByte(unsigned char byte) {
  return byte >= 0x20 ? byte != 0x7F : (byte == '\t' || byte == '\r' || byte == '\n');
}

std::string Hex(unsigned char byte) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "0x%02X", byte);
  return text.data();
}

std::string LineTooLong(size_t maxLine) {
  //: %1 is a number of characters.
  return engine::Filled(
      engine::Translated("record::BoundedLines", "the line is longer than %1 characters"),
      {std::to_string(maxLine)});
}

}  // namespace

std::string TooLongProblem(size_t maxTotal) {
  //: %1 is a number of bytes.
  return engine::Filled(engine::Translated("record::BoundedLines",
                                           "the file is longer than %1 bytes, far longer than "
                                           "any saved game"),
                        {std::to_string(maxTotal)});
}

BoundedLines::Status BoundedLines::Fail(std::string problem, bool lineAtFault) {
  problem_ = std::move(problem);
  problemLine_ = lineAtFault ? lineNumber_ : 0;
  ended_ = true;
  return Status::Error;
}

std::optional<std::streambuf::int_type> BoundedLines::NextByte(std::streambuf* buffer) {
  using Traits = std::streambuf::traits_type;
  if (buffer == nullptr) return Traits::eof();
  // A file stream's buffer throws when the system's read fails (EIO from a failing disk, a
  // network or FUSE mount): that is a file that cannot be read, not its end.
  try {
    return buffer->sbumpc();
  } catch (const std::ios_base::failure& failure) {
    readError_ = failure.code().message();
    return std::nullopt;
  }
}

BoundedLines::Status BoundedLines::Next(std::string& line) {
  line.clear();
  if (ended_) return Status::End;
  std::streambuf* buffer = in_.rdbuf();
  using Traits = std::streambuf::traits_type;
  ++lineNumber_;
  bool sawAny = false;
  while (true) {
    const std::optional<Traits::int_type> next = NextByte(buffer);
    if (!next) {
      //: %1 is the system's own reason, as "Input/output error".
      return Fail(engine::Filled(
                      engine::Translated("record::BoundedLines", "the file could not be read (%1)"),
                      {readError_}),
                  false);
    }
    const Traits::int_type got = *next;
    if (Traits::eq_int_type(got, Traits::eof())) {
      ended_ = true;
      if (!sawAny) return Status::End;
      break;
    }
    sawAny = true;
    if (++total_ > maxTotal_) {
      // No line is at fault: the file as a whole is too long.
      return Fail(TooLongProblem(maxTotal_), false);
    }
    const auto byte = static_cast<unsigned char>(Traits::to_char_type(got));
    if (byte == '\n') break;
    if (!IsTextByte(byte)) {
      //: %1 is the byte in hexadecimal, as "0x00".
      return Fail(engine::Filled(engine::Translated("record::BoundedLines",
                                                    "the file holds a byte that is not text (%1)"),
                                 {Hex(byte)}),
                  true);
    }
    if (line.size() >= maxLine_ + 1) {  // room for a final '\r'
      return Fail(LineTooLong(maxLine_), true);
    }
    line.push_back(static_cast<char>(byte));
  }
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.pop_back();
  }
  if (line.size() > maxLine_) {
    return Fail(LineTooLong(maxLine_), true);
  }
  return Status::Line;
}

}  // namespace record
