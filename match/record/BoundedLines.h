// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of text from a stream, with caps on their length and the bytes read in all.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>

namespace record {

// The message for a file longer than `maxTotal` bytes.
std::string TooLongProblem(size_t maxTotal);

// Hands out one line at a time, without its line break ("\n" or "\r\n") or trailing blanks,
// holding no more than one line. Stops with an error at a line longer than `maxLine`
// bytes or at a byte that is not text (a control character other than tab, carriage return
// and line feed: NUL, for one, marks a binary file), both the fault of their line; and past
// `maxTotal` bytes or where the stream cannot be read, faults of the file as a whole.
class BoundedLines {
 public:
  BoundedLines(std::istream& in, size_t maxTotal, size_t maxLine)
      : in_(in), maxTotal_(maxTotal), maxLine_(maxLine) {}

  enum class Status { Line, End, Error };
  // The next line into `line`; on Error, Problem() says why.
  Status Next(std::string& line);
  // The number of the line Next last handed out or stopped at, 1-based.
  int LineNumber() const { return lineNumber_; }
  const std::string& Problem() const { return problem_; }
  // The line at fault after an Error, or 0 when the fault is the file's.
  int ProblemLine() const { return problemLine_; }

 private:
  Status Fail(std::string problem, bool lineAtFault);
  // The next byte or the end; none when the stream could not be read (readError_ says why).
  std::optional<std::streambuf::int_type> NextByte(std::streambuf* buffer);

  std::istream& in_;
  size_t maxTotal_;
  size_t maxLine_;
  size_t total_ = 0;
  int lineNumber_ = 0;
  bool ended_ = false;
  std::string problem_;
  int problemLine_ = 0;
  std::string readError_;
};

}  // namespace record
