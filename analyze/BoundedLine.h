// SPDX-License-Identifier: GPL-3.0-or-later
// Reads input lines of bounded length, so no line, however long, costs more than the bound.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace analyze {

// The longest line read: a position on the largest board takes 403 characters, and the
// move lists that may follow it fit easily.
inline constexpr size_t MaxLineLength = 4096;

enum class LineRead {
  Line,     // `line` holds the next line, without its '\n'
  TooLong,  // the line goes on past `maxLength`: call SkipRestOfLine before the next read
  End,      // nothing left
  Error,    // the input could not be read (EIO, a folder given as input): `problem` says why
};

// Reads up to the next '\n' (or the end of the input) into `line`, keeping at most
// `maxLength` characters; a line that goes on is reported as soon as it passes the bound.
// A read that fails is an Error, never taken for the end of the input.
LineRead ReadBoundedLine(std::istream& in, std::string& line, std::string& problem,
                         size_t maxLength = MaxLineLength);

// Drops the rest of the current line, its '\n' included, in constant memory: Line once it is
// dropped, or End or Error as the input stops.
LineRead SkipRestOfLine(std::istream& in, std::string& problem);

}  // namespace analyze
