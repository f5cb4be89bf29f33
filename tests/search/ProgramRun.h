// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with given arguments and standard input, and collects what it printed.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace searchtest {

struct ProgramOutput {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
  long peakKiB = 0;  // the program's peak resident memory
};

// Writes a program's standard input, from a thread of its own, and closes it on return.
// `printed` turns true once the program has written a line to standard output.
using InputFeeder = std::function<void(int fd, const std::atomic<bool>& printed)>;

// Starts `program` directly (no shell sees the arguments), feeds it `input` and waits.
ProgramOutput RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input);

// As RunProgram, with the input written by `feed` as the program runs.
ProgramOutput RunProgramFed(const std::string& program, const std::vector<std::string>& args,
                            const InputFeeder& feed);

// `text` cut at each '\n'; a last line without one counts too.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace searchtest
