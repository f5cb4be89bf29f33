// SPDX-License-Identifier: GPL-3.0-or-later
// Reads input lines of bounded length, so no line, however long, costs more than the bound.
#include "BoundedLine.h"

#include <ios>
#include <optional>

namespace analyze {

namespace {

using Traits = std::char_traits<char>;

// The next character, the end, or none when the read failed: a file stream's buffer throws
// when the system's read does.
std::optional<Traits::int_type> NextChar(std::istream& in, std::string& problem) {
  try {
    return in.rdbuf()->sbumpc();
  } catch (const std::ios_base::failure& failure) {
    problem = failure.code().message();
    in.setstate(std::ios::badbit);
    return std::nullopt;
  }
}

}  // namespace

LineRead ReadBoundedLine(std::istream& in, std::string& line, std::string& problem,
                         size_t maxLength) {
  line.clear();
  bool any = false;
  while (true) {
    const std::optional<Traits::int_type> c = NextChar(in, problem);
    if (!c) return LineRead::Error;
    if (Traits::eq_int_type(*c, Traits::eof())) break;
    any = true;
    if (*c == '\n') return LineRead::Line;
    if (line.size() == maxLength) return LineRead::TooLong;
    line.push_back(Traits::to_char_type(*c));
  }
  in.setstate(std::ios::eofbit);
  return any ? LineRead::Line : LineRead::End;
}

LineRead SkipRestOfLine(std::istream& in, std::string& problem) {
  while (true) {
    const std::optional<Traits::int_type> c = NextChar(in, problem);
    if (!c) return LineRead::Error;
    if (Traits::eq_int_type(*c, Traits::eof())) return LineRead::End;
    if (*c == '\n') return LineRead::Line;
  }
}

}  // namespace analyze
