// SPDX-License-Identifier: GPL-3.0-or-later
// Reads input lines of bounded length, so no line, however long, costs more than the bound.
#include "BoundedLine.h"

#include <limits>

namespace analyze {

LineRead ReadBoundedLine(std::istream& in, std::string& line, size_t maxLength) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  using Traits = std::char_traits<char>;
  bool any = false;
  for (Traits::int_type c = buffer->sbumpc(); !Traits::eq_int_type(c, Traits::eof());
       c = buffer->sbumpc()) {
    any = true;
    if (c == '\n') return LineRead::Line;
    if (line.size() == maxLength) return LineRead::TooLong;
    line.push_back(Traits::to_char_type(c));
  }
  in.setstate(std::ios::eofbit);
  return any ? LineRead::Line : LineRead::End;
}

void SkipRestOfLine(std::istream& in) {
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace analyze
